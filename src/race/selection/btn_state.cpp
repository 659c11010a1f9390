/*
 * Keeps a selected flag for a map tile and lets the tile's actions through only while it is set. A
 * click sets the flag and, for a tile that is not a mod's, shows the map's preview; losing the
 * selection clears it. The actions pass the race choice, the bike and the level on to components
 * on the main camera.
 */
#include "mods/mod_manager.h"
#include "platform/scene/describe.h"
#include "platform/ui/events/pointer_target.h"
#include "race/main_camera.h"
#include "race/selection/menu_race_pick.h"
#include "shell/loading/load_un_load.h"
#include "shell/sound/menu_sound_effects.h"

namespace zav {

// The older map tile: one click selects it, and its button's actions only work once it is selected.
class BtnState : public PointerTarget {
 public:
  bool StateB = false;
  bool ModButton = false;
  int PreviewLocal = 0;
  bool SpecialBike = false;
  int Bike_int = 0;

  void State(bool value) { StateB = value; }

  void RaceType(bool value) {
    if (StateB) Menu().SetRace(value);
  }

  void BtnClick(const std::string& level) {
    if (!StateB) return;
    MenuSoundEffects::Play(world(), MenuSoundEffects::kConfirm);
    // The bike has to be picked before the load of the level begins.
    if (SpecialBike) Menu().TakeSpecialBike(Bike_int);
    LoadUnLoad::Main(world())->Load(level, false);
  }

  void BtnClickMod(const std::string& level) {
    if (!StateB) return;
    MenuSoundEffects::Play(world(), MenuSoundEffects::kConfirm);
    OnMainCamera<ModManager>(world())->LoadMapBundleScene(level);
  }

  void OnClick() override {
    StateB = true;
    // PreviewLocal is an index into the menu's own previews, so a mod's tile does not use it.
    if (!ModButton) Menu().LoadPreviewLocalMaps(PreviewLocal, "");
  }
  void OnDeselect() override { StateB = false; }

 private:
  Menu_RacePick& Menu() const { return *OnMainCamera<Menu_RacePick>(world()); }
};

ZAV_COMPONENT(BtnState) {
  ZAV_FIELDS(StateB, ModButton, PreviewLocal, SpecialBike, Bike_int);
  ZAV_ACTIONS(State, RaceType, BtnClick, BtnClickMod);
}

}  // namespace zav

/*
 * Turns a tap on a map tile into the current choice, kept in RideEngine's static fields and in the
 * Menu_RacePick on the main camera. OnClick writes what both kinds of tile share, then SelectMod
 * or SelectBuiltIn fills in the rest through the same menu. Apart from that, activation shows the
 * badge of a map that has a personal best.
 */
#include "race/selection/new_ui_map_preview.h"

#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "race/host/ride_engine.h"
#include "race/main_camera.h"
#include "race/progress.h"
#include "race/selection/menu_race_pick.h"

namespace zav {

ZAV_COMPONENT(NewUIMapPreview) {
  ZAV_FIELDS(Map_To_Load, Mod_Button, Game_Type, Mod_Name, Mod_Id, PreviewLocal, Race, Laps, SpecialBike,
             Bike_int, Preview_Map_Play_Parent, Editor_Map_Name, title, best_lap_badge);
  ZAV_ACTIONS(OnClick);
}

void NewUIMapPreview::OnActivate() {
  if (best_lap_badge && LoadPersonalBest(world(), Map_To_Load)) best_lap_badge->SetActive(true);
}

void NewUIMapPreview::OnClick() {
  // The tap reaches this component directly, so a disabled button has to be respected here.
  if (!Get<Button>()->interactable) return;
  RideEngine::isEditorRequired = Game_Type == "TRACKEDITOR";
  RideEngine::isMultiplayerAllowed = !RideEngine::isEditorRequired;
  RideEngine::isSceneMod = Mod_Button;
  RideEngine::SceneName = Map_To_Load;

  Menu_RacePick& menu = *OnMainCamera<Menu_RacePick>(world());
  menu.Map_to_Play = Map_To_Load;
  menu.Map_to_Play_is_Mod = Mod_Button;
  // A mod tile gets no special bike, even if its own flag is set.
  menu.Special_Bike_To_play = SpecialBike && !Mod_Button;
  menu.Special_Bike_int = Bike_int;
  Mod_Button ? SelectMod(menu) : SelectBuiltIn(menu);
}

void NewUIMapPreview::SelectMod(Menu_RacePick& menu) const {
  RideEngine::SceneModID = Mod_Id;
  RideEngine::SceneModName = Mod_Name;
  menu.Game_Type = Game_Type;
  menu.SetMapNameMod(title->text);
  menu.SetRace(false);
}

// The tile's own Game_Type is passed over here. RideEngine keeps the id and name of the last mod
// tapped, and isSceneMod tells that they do not apply.
void NewUIMapPreview::SelectBuiltIn(Menu_RacePick& menu) const {
  menu.Game_Type = "FREE ROAM";
  menu.LoadPreviewLocalMaps(PreviewLocal, title->text);
  menu.SetPreviewMapUIParent(Preview_Map_Play_Parent);
  menu.SetMapTimeAttack(Map_To_Load);
  menu.SetRace(Race);
  menu.SetLaps(Laps);
}

}  // namespace zav

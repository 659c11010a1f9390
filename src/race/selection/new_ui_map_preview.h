#pragma once

#include "platform/ui/events/pointer_target.h"

namespace zav {

class Menu_RacePick;
class Text;

// A map tile, beside its button: a tap makes its map the one to ride.
class NewUIMapPreview : public PointerTarget {
 public:
  std::string Map_To_Load;  // A scene, an editor map or a mod's text.
  bool Mod_Button = false;  // A mod or an editor map.
  std::string Game_Type = "FREE ROAM";
  std::string Mod_Name;
  std::string Mod_Id;
  int PreviewLocal = 0;  // Index into the menu's previews.
  bool Race = false;
  int Laps = 1;
  bool SpecialBike = false;  // The map is ridden on the catalogue bike Bike_int.
  int Bike_int = 0;
  Ref<Object> Preview_Map_Play_Parent;
  std::string Editor_Map_Name;
  Ref<Text> title;
  Ref<Object> best_lap_badge;

  void OnActivate() override;
  void OnClick() override;

 private:
  void SelectMod(Menu_RacePick& menu) const;
  void SelectBuiltIn(Menu_RacePick& menu) const;
};

}  // namespace zav

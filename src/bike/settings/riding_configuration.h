#pragma once

#include "platform/scene/component.h"

namespace zav {

class Dropdown;
class Ride;
class Toggle;

// How the player's bike rides: keeps the choices, shows them, and hands them to the bike and its camera. One
// without widgets only does the handing over.
class RidingConfiguration : public Component {
 public:
  int Controls = 0;    // The touch layout.
  int GearBox = 0;     // Automatic, semi-manual, manual.
  int tcs_amount = 0;  // Off, mild, strict.
  int fov = 1;         // Of the helmet views, from narrow to wide.
  bool abs = true;
  bool BA = true;  // Brake assist.

  Ref<Dropdown> dropControls, dropGearBox, tcsDrop, FovViewDrop;
  Ref<Toggle> abs_toggle, BA_toggle;
  Ref<Ride> bike;

  void ChangeControls();
  void ChangeGearBox();
  void ChangeTcsAmount();
  void ChangeFOV();
  void ChangeAbs(bool enabled) { Change(abs, enabled); }
  void toggleispress();
  void ChangeBrakeAssist(bool enabled) { Change(BA, enabled); }
  // For this ride only.
  void InGameTCSToggle();

  void OnActivate() override;
  void OnStep() override { FindBike(); }

 private:
  template <class T>
  void Change(T& choice, T value) {
    FindBike();  // No step runs behind the pause menu.
    choice = value;
    DoChanges();
    SaveConfig();
  }
  void LoadConfig();
  void SaveConfig();
  void FindBike();
  void DoChanges();
};

}  // namespace zav

#pragma once

#include <array>

#include "platform/scene/component.h"

namespace zav {

class Ride;
class Sprite;
class Text;
class UiRect;

// The dashboard on the screen: speed, gear, revs, brake, assists and tyre temperatures.
class RaceUI : public Component {
 public:
  bool swapGearKmh = false;    // The big label shows the gear, and the small one the speed.
  bool rotatinggauge = false;  // A needle in place of the rev bar.
  bool SpeedoInMPH = false;
  float UnitConverter = 1;  // From km/h to the unit shown.
  float kmh_b = 0;
  int Gear_b = 0;
  float rpm_b = 0;
  float brake_b = 0;
  std::array<float, 2> TireTemp{};  // Front and rear, in hundreds of degrees.
  float kmhSmooth = 0;
  float RpmSmooth = 0;
  float Rpm_level = 1;  // Scale of the rev bar.

  Ref<Text> kmhLabel, GearLabel, KmhLabelIndicator;
  Ref<Sprite> gauge, Limiter, Brake, Abs_bg, Tcs_bg;
  Ref<Object> GuageRot;
  Ref<UiRect> Gauges;
  std::array<Ref<Sprite>, 2> TireTempSprite;
  std::array<Ref<Text>, 2> TireTempText;
  Ref<Object> Bike;

  void LoadUnitSettings();
  // 0 for km/h, 1 for mph.
  void ChangeUnit_DropDown(int unit);

  void OnActivate() override { LoadUnitSettings(); }
  void OnStep() override;
  void OnFrame() override;

 private:
  void Sample(const Ride& ride);
  void ShowSpeedAndGear();
  void ShowRevs(const Ride& ride);
  void ShowTyres();
};

// Beside the drop-down of units: makes it show the stored one.
class UnitChoice : public Component {
 public:
  void OnActivate() override;
};

}  // namespace zav

#pragma once

#include "platform/scene/component.h"

namespace zav {

class Dropdown;
class Joystick;
class Ride;
class Rider;
class Sprite;
class UiRect;

// The on-screen controls, on the riding scene's object tagged "Canvas". It turns held buttons into the axes
// that the bike reads in touch mode.
class TouchControlls : public Component {
 public:
  enum LayoutKind { kButtons, kJoystick };

  int Layout = kButtons;
  bool EnableTouchUI = false;  // The controls are shown.
  Ref<Object> TouchCanvas;
  List<Ref<Object>> LayoutOBJ;  // One for each layout.
  Ref<Dropdown> LayoutSettings_Selection;
  Ref<Joystick> Analog;    // Steers in the joystick layout.
  Ref<Joystick> Analog_2;  // Picks the trick.
  Ref<Sprite> AcceImageFill;
  Ref<Sprite> BrkImageFill;
  Ref<UiRect> TouchArea;            // Where a floating stick may be put down.
  List<Ref<Sprite>> SlideAnalogUI;  // The steering slider's right and left bars.

  // What the bike reads.
  float accSmooth = 0;  // 0..1, like the next three.
  float brakeSmooth = 0;
  float brakeRearSmooth = 0;
  float ClutchSmooth = 0;
  float steerAxis = 0;   // -1 left, 1 right.
  float playerAxis = 0;  // 1 is weight forward.
  bool Snapin = false;

  float AccAxis = 0;  // 1 while the button is held.
  float BrakeAxis = 0;
  float BrakeRearAxis = 0;
  float ClutchAxis = 0;
  Vec2 trickvalue;
  bool Trick_X0 = false, Trick_X1 = false, Trick_Y0 = false, Trick_Y1 = false;  // Left, right, up, down.
  bool analogsteer_bool = false;  // The floating stick follows the finger.
  bool SliderButtonTouched = false;
  Vec2 startPos;  // Of a drag on the slider, in pixels.

  Ref<Ride> bike_script;
  Ref<Rider> BikeRider_script;

  void AccelerationButton(bool held) { AccAxis = held; }
  void BrakeButton(bool held) { BrakeAxis = held; }
  void BrakeRearButton(bool held) { BrakeRearAxis = held; }
  void ClutchButton(bool held) { ClutchAxis = held; }
  void LeaningUp(bool held) { playerAxis = held; }
  void LeaningDown(bool held) { playerAxis = held ? -1 : 0; }
  void SteeringLeft(bool held) { steerAxis = held ? -1 : 0; }
  void SteeringRight(bool held) { steerAxis = held; }
  void SnapButton(bool held) { Snapin = held; }
  void GearUp(bool pressed);
  void GearDown(bool pressed);
  void SteerEnabledTouchButton(bool held) { analogsteer_bool = held; }
  void SliderTouchB(bool held) { SliderButtonTouched = held; }
  void AnalogSteer();
  void SliderSteer();
  // Also stores the choice.
  void ChangeLayout(int select);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnStep() override;
  void OnFrame() override;

 private:
  void PickTrick();
};

}  // namespace zav

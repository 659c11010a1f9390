/*
 * Turns the on-screen buttons, sticks and slider into the values that the bike and rider use.
 * Button actions set raw axes at once, and OnStep eases the throttle and brakes from them and
 * fills their images. The trick stick takes two stages: PickTrick samples it in a step, OnFrame
 * turns the sample into four direction flags, and a later PickTrick hands the matching trick to
 * the rider.
 */
#include "bike/controls/touch_controlls.h"

#include "bike/controls/touch_layout.h"
#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/joystick.h"

namespace zav {
namespace {

constexpr float kFloatingReach = 55;  // Pixels from the touch area's middle.

// A push of exactly a half changes nothing.
void ReadTrickAxis(float push, bool& positive, bool& negative) {
  if (std::abs(push) == 0.5f) return;
  positive = push > 0.5f;
  negative = push < -0.5f;
}

}  // namespace

ZAV_COMPONENT(TouchControlls) {
  ZAV_FIELDS(Layout, EnableTouchUI, TouchCanvas, LayoutOBJ, LayoutSettings_Selection, Analog, Analog_2,
             AcceImageFill, BrkImageFill, TouchArea, SlideAnalogUI, accSmooth, brakeSmooth, brakeRearSmooth,
             ClutchSmooth, steerAxis, playerAxis, Snapin);
  ZAV_ACTIONS(AccelerationButton, BrakeButton, BrakeRearButton, ClutchButton, LeaningUp, LeaningDown,
              SteeringLeft, SteeringRight, SnapButton, GearUp, GearDown, SteerEnabledTouchButton,
              SliderTouchB, AnalogSteer, SliderSteer, ChangeLayout);
}

// They are hidden behind the pause menu, where the layout can be changed.
void TouchControlls::OnActivate() {
  const Preferences& preferences = Use<Preferences>();
  // A stored number with no layout of its own shows the first one, and that corrected choice is
  // written back.
  ChangeLayout(preferences.GetInt(kTouchLayoutKey, kButtons));
  TouchLayout{*TouchCanvas, LayoutOBJ}.LoadPlaces(preferences);
  TouchCanvas->Get<FadeGroup>()->alpha = preferences.GetFloat(kTouchOpacityKey, kDefaultTouchOpacity);
}

// No release reaches them while they are hidden.
void TouchControlls::OnDeactivate() {
  AccAxis = BrakeAxis = BrakeRearAxis = ClutchAxis = steerAxis = playerAxis = 0;
  Snapin = false;
}

void TouchControlls::ChangeLayout(int select) {
  Layout = TouchLayout{*TouchCanvas, LayoutOBJ}.Show(select);
  // A button hidden by the switch may get no release, which would leave its axis stuck.
  steerAxis = playerAxis = 0;
  if (LayoutSettings_Selection) LayoutSettings_Selection->SetValue(Layout);
  Use<Preferences>().SetInt(kTouchLayoutKey, Layout);
  Use<Preferences>().Save();
}

void TouchControlls::OnStep() {
  // The search is repeated each step until a local ride turns up, and the controls start working
  // on the step after that.
  if (!bike_script) {
    bike_script = FindLocalRide(world());
    if (bike_script) BikeRider_script = bike_script->Rider_Script;
    return;
  }
  // In the other layout the buttons own these axes, and reading the stick there would overwrite
  // them.
  if (Layout == kJoystick) {
    steerAxis = Analog->value().x;
    playerAxis = Analog->value().y;
  }
  PickTrick();
  TouchCanvas->SetActive(EnableTouchUI);

  // Pressing builds up gradually but letting go drops to 0 at once. With rate 4 and a dt of 0.02,
  // a held throttle goes 0, 0.08, 0.154.
  const auto smooth = [&](float value, float held, float rate) {
    return held ? Lerp(value, held, rate * dt()) : 0;
  };
  AcceImageFill->amount = accSmooth = smooth(accSmooth, AccAxis, 4);
  BrkImageFill->amount = brakeSmooth = smooth(brakeSmooth, BrakeAxis, 2);
  brakeRearSmooth = smooth(brakeRearSmooth, BrakeRearAxis, 2);
  ClutchSmooth = ClutchAxis;
}

void TouchControlls::OnFrame() {
  ReadTrickAxis(trickvalue.x, Trick_X1, Trick_X0);
  // The flags are swapped compared with x: Y0 is the positive push, X0 the negative one.
  ReadTrickAxis(trickvalue.y, Trick_Y0, Trick_Y1);
}

void TouchControlls::PickTrick() {
  trickvalue = Analog_2->value();
  if (!BikeRider_script) return;
  Rider& rider = *BikeRider_script;
  rider.externalbuttontrickUi = trickvalue != Vec2(0);
  if (!rider.externalbuttontrickUi) return;
  // Left and right win over up and down on a diagonal. A push too small to set a flag keeps the
  // rider's current trick.
  rider.trickvalue(Trick_X0 ? 0 : Trick_X1 ? 1 : Trick_Y0 ? 2 : Trick_Y1 ? 3 : rider.trick_id);
}

void TouchControlls::GearUp(bool pressed) {
  if (pressed && bike_script) bike_script->GearChange(true);
}

void TouchControlls::GearDown(bool pressed) {
  if (pressed && bike_script) bike_script->GearChange(false);
}

void TouchControlls::AnalogSteer() {
  const std::vector<Touch>& touches = Use<Input>().touches();
  if (touches.empty()) return;
  if (!analogsteer_bool) return Analog->rect().SetScreenPosition({100, 100});
  const Vec2 gap = glm::abs(touches.front().position - TouchArea->ScreenPosition());
  // The limit holds for each axis alone, so a gap of (40, 60) fails. Failing clears the flag, and
  // the next call with a touch sends the stick back to its resting place.
  analogsteer_bool = gap.x < kFloatingReach && gap.y < kFloatingReach;
  if (analogsteer_bool) Analog->rect().SetScreenPosition(touches.front().position);
}

void TouchControlls::SliderSteer() {
  const std::vector<Touch>& touches = Use<Input>().touches();
  if (touches.empty()) return;
  SlideAnalogUI[0]->amount = std::max(steerAxis, 0.0f);
  SlideAnalogUI[1]->amount = std::max(-steerAxis, 0.0f);
  const Touch& touch = touches.front();
  if (touch.position.x >= Use<Device>().screen_size.x / 2) return;
  if (touch.phase == TouchPhase::kBegan) startPos = touch.position;
  if (touch.phase == TouchPhase::kEnded) steerAxis = 0;
  if (touch.phase != TouchPhase::kMoved) return;
  if (std::abs(steerAxis) > 1) {
    Ease(steerAxis, 0, 1, dt());
  } else if (startPos.x != 0) {
    // The drag is measured against the start's distance from the left edge: from 200 to 299 gives
    // 0.5. A start at 0 would divide by zero.
    steerAxis = (1 + touch.position.x - startPos.x) / startPos.x;
  }
}

}  // namespace zav

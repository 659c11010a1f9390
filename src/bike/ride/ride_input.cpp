/*
 * Turns touch, keyboard, pad or computer-rider input into the control fields that the rest of Ride
 * acts on. ReadPlayer first settles whether touch is in use, then lets a pause, a fallen rider or
 * typing cut input down to button releases, and otherwise hands over to one device path. Both
 * device paths share the helpers for throttle, front brake, air stabiliser and steering, which
 * keeps their feel alike. The camera mode, and the muffling that goes with it, are handled here
 * too.
 */
#include "bike/camera/camera_ride.h"
#include "bike/controls/touch_controlls.h"
#include "bike/controls/touch_mode.h"
#include "bike/ride/ride.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/ui.h"

namespace zav {
namespace {

constexpr float kYawFeedback = 22;  // Degrees of steering taken back for each rad/s that the bike is turning.
constexpr PadButton kRearBrakeButton = PadButton::kA;
constexpr PadButton kShiftUpButton = PadButton::kB;
constexpr PadButton kShiftDownButton = PadButton::kX;
constexpr PadButton kClutchButton = PadButton::kLeftShoulder;
constexpr PadButton kCameraButton = PadButton::kRightShoulder;

}  // namespace

// Player_Control 1 turns "Steering_Player" into "Steering_Player1", so the input set-up needs an
// axis under that full name.
float Ride::Axis(const char* name) const { return Use<Input>().Axis(name + std::to_string(Player_Control)); }

void Ride::ReadPlayer() {
  // The mode is forced off without a touch script, which is what lets ReadTouch dereference the
  // script unchecked.
  TouchControlls_Bool = NextTouchMode(Use<Input>(), TouchControlls_Bool) && Touch_Controlls_Script;
  if (Touch_Controlls_Script) Touch_Controlls_Script->EnableTouchUI = TouchControlls_Bool;
  // A pause keeps the present throttle and brake, whereas a fallen rider or typing zeroes both.
  // The pause is therefore tested first.
  if (Paused()) return ReadReleases();
  // Letters typed into a text field, such as the room's chat, do not ride the bike.
  if (RiderDown() || Use<Ui>().typing()) {
    brake = acceleration = 0;
    return ReadReleases();
  }
  TouchControlls_Bool ? ReadTouch() : ReadKeysAndPad();
}

void Ride::ReadKeysAndPad() {
  if (Axis("DPad_Up_Player") > 0.5f) lights = !lights;

  const float throttle = Axis("Acceleration_Player");
  if (Accelerate && !Simulation && acceleration > 0.1f) AskAirStabilizer(true);
  if (!Accelerate) {
    acceleration = 0;
  } else if (Wheelie_help) {
    // The wheelie help bypasses the easing and holds the throttle at 0.1 at most.
    acceleration = throttle > 0.1f ? 0.1f : 0;
  } else {
    EaseThrottle(throttle + (Simulation ? 0 : extra_Acc));
  }
  SqueezeFrontBrake(Axis("Braking_Player"), !Simulation);

  const float steering = Axis("Steering_Player");
  if (Simulation) {
    const float lean = Axis("LeaningBike_Player");
    SteerAngle = steering * MaxSteeringAngle + lean * 4;
    Ease(ExtraBikeLeanAmount, 2 * lean, 1, dt());
    BikeAngle.y = Axis("Vertical_Player") / 1.3f - 0.25f * Axis("LeaningBike_Vertical_Player");
  } else {
    SteerAngle = SteeringFor(steering, !Airborne());
    ExtraBikeLeanAmount = 2 * steering;
    BikeAngle.y = Axis("Vertical_Player");
  }
  const float side = steering + ExtraBikeLeanAmount;
  // Outside Simulation the extra lean is twice the steering, so half steering gives a side of 1.5:
  // -3.9 on the ground with the default BikeLeanAmount, -7.5 in the air.
  BikeAngle.x = -side * (AnyWheelTouchesGround() ? BikeLeanAmount : 5);
  if (!AnyWheelTouchesGround()) BikeAngle.z = side;
  ReadButtons();
}

void Ride::ReadButtons() {
  const Input& input = Use<Input>();
  if (input.Pressed(Key::kV) || input.Pressed(kCameraButton)) CameraChanges();
  // Fully manual, a pad shift button pulls the clutch when pressed, and the gear changes on
  // release.
  if (!semimanual && (input.Pressed(kShiftUpButton) || input.Pressed(kShiftDownButton))) clutch = 1;
  if (input.Released(Key::kLeftShift) || input.Released(kShiftUpButton)) GearChange(true);
  if (input.Released(Key::kLeftCtrl) || input.Released(kShiftDownButton)) GearChange(false);
  if (input.Pressed(Key::kC) || input.Pressed(kClutchButton)) clutch = 1;
  ReadReleases();
  // Read after the releases, so a press and a release in the same frame leave the brake on. For
  // the clutch above it is the other way round.
  if (input.Pressed(Key::kSpace) || input.Pressed(kRearBrakeButton)) frontbraking = true;
}

// These are heard even while nothing else is, or the brake or clutch would stay held.
void Ride::ReadReleases() {
  const Input& input = Use<Input>();
  if (input.Released(Key::kSpace) || input.Released(kRearBrakeButton)) frontbraking = false;
  if (input.Released(Key::kC) || input.Released(kClutchButton)) clutch = 0;
}

void Ride::ReadTouch() {
  const TouchControlls& touch = *Touch_Controlls_Script;
  if (Accelerate) {
    EaseThrottle(touch.accSmooth);
    if (acceleration > 0.1f) AskAirStabilizer(true);
  } else {
    acceleration = 0;
  }
  SqueezeFrontBrake(touch.brakeSmooth, true);
  frontbraking = touch.brakeRearSmooth > 0.1f;
  if (frontbraking) AskAirStabilizer(false);
  clutch = touch.ClutchSmooth;

  SteerAngle = SteeringFor(touch.steerAxis, !Airborne());
  ExtraBikeLeanAmount = 2 * touch.steerAxis;
  // The same lean as the keys give on the ground, since steering plus twice the steering is three
  // times the steering.
  BikeAngle.x = -3 * BikeLeanAmount * touch.steerAxis;
  BikeAngle.y = touch.playerAxis;
  SnapTransf = touch.Snapin;
}

// The driver writes throttle, brakes and clutch itself.
void Ride::ReadComputerRider() {
  Engine_Switch = Automatic = true;
  semimanual = false;
  Body_Bike->frozen_position = {};
  // Only roll is locked, so physics cannot tip a computer rider's bike sideways while it still
  // turns and pitches.
  Body_Bike->frozen_rotation = {.z = true};
  SteerAngle = SteeringFor(AI_Steering, true);
  Ease(ExtraBikeLeanAmount, 2 * AI_Steering, 1, dt());
  BikeAngle.x = -BikeLeanAmount * (AI_SideLeaning + ExtraBikeLeanAmount);
  BikeAngle.y = 0;
}

// Opening the throttle past 0.1 is also what switches the engine on, for touch as well as keys and
// pad.
void Ride::EaseThrottle(float target) {
  Ease(acceleration, target, AccelerationFloat_Speed, dt());
  if (acceleration > 0.1f) Engine_Switch = true;
}

void Ride::SqueezeFrontBrake(float lever, bool stabilize) {
  const bool squeezed = lever > 0.4f;
  if (squeezed && stabilize) AskAirStabilizer(false);
  brake = squeezed ? Lerp(brake, Brake_Setting, dt()) : 0;
}

// Throttle and brake share one request, and the later call wins. Both device paths ask for the
// brake after the throttle, so braking in the air puts the nose down.
void Ride::AskAirStabilizer(bool nose_up) {
  if (AnyWheelTouchesGround()) return;
  AccDecInAirStabilize = true;
  AccDecdirection = nose_up;
}

float Ride::SteeringFor(float input, bool steady) const {
  // Half input with a 50 degree lock asks for 22.5; turning at 0.5 rad/s takes back 11 and leaves
  // 11.5.
  return input * MaxSteeringAngle * 0.9f - (steady ? kYawFeedback * Body_Bike->angular_velocity().y : 0);
}

// The right stick swings the chase camera round the rider.
void Ride::AimCamera() {
  if (!CameraRide_Script) return;
  CameraRide& camera = *CameraRide_Script;
  cockpit = camera.InHelmetView() && !camera.photomode;
  if (Simulation || camera.cameraint != CameraRide::kChase) return;
  const float aside = Axis("LeaningBike_Player") * 7;
  camera.LookOffset[0].x = aside;
  // A centred stick leaves the camera 5.35 behind. Pushing it fully aside adds 7 at a standstill
  // and 14 at 50 u/s.
  camera.LookOffset[0].z = std::abs(aside * (speed() / 50 + 1)) - 5.35f;
}

void Ride::CameraChanges() {
  if (!CameraRide_Script) return;
  const int next = CameraRide_Script->cameraint + 1;
  // The last entry of LookOffset is not part of the cycle: with five entries the modes run from 0
  // to 3, then back to 0.
  CameraChangeTo(next <= CameraRide_Script->LookOffset.Count() - 2 ? next : 0);
}

void Ride::CameraChangeTo(int mode) {
  if (!CameraRide_Script) return;
  CameraRide_Script->cameraint = CameraRide_Script->TempCameraInt = mode;
  CameraRide_Script->SetTextureHlt();
  ChangeAudioClips(mode == CameraRide::kHelmet);
}

}  // namespace zav

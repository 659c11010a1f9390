/*
 * Wires a bike to its parts at creation, then drives it on two clocks. OnStep handles forces,
 * engine, steering and sound for each physics step, and OnFrame handles input, brakes, gearbox and
 * wheel placement for each drawn frame. Fields such as acceleration, brakePower and Ride_Enabled
 * carry state from one to the other. A bike that is not simulated here leaves both early and only
 * follows the values streamed through its binding.
 */
#include "bike/ride/ride.h"

#include "bike/camera/camera_ride.h"
#include "bike/controls/touch_controlls.h"
#include "bike/local_bike.h"
#include "bike/ride/bike_in_air_check.h"
#include "bike/rider/rider.h"
#include "bike/tags.h"
#include "bike/tyres/tire_whear.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/animation/animator.h"
#include "platform/assets/text.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui.h"

namespace zav {
namespace {

// 600 rpm gives about 99.5 km/h.
constexpr float kKmhPerWheelRpm = 88 * 0.001885f;
constexpr float kParkingBrake = 100000;
constexpr float kStreamRate = 12;  // At which a copy follows its owner's engine.

// The scene in which bikes are lit for pictures.
bool InStudio(World& world) { return world.scenes().active().IsNamed("HDR"); }

std::string TagUnder(const Wheel& wheel) {
  return wheel.ground().collider ? wheel.ground().collider->object().tag() : "";
}

}  // namespace

void Ride::OnCreate() {
  // A spawned copy must still match by model, so "TM(Clone)" becomes "TM".
  const std::string model = ReplaceAll(object().name(), "(Clone)", "");
  if (model == "Dirtbike" || model == "TM") bar_mount_ = model == "TM" ? 90 : -90;
  binding_ = Get<PlayerBeh>();
  Body_Bike = Get<RigidBody>();
  TirePhysics_Script = Get<TireWhear_test>();
  Aprox_AirCheck = OnAirCol->Get<BikeInAirCheck>();
  Rider_Script = Rider->Get<zav::Rider>();
  Front_wheelPhys = FrontWheel->Get<Wheel>();
  // Both names refer to one wheel, so a torque set through either is seen through the other.
  Wheel_f = Back_wheelPhys = BackWheel->Get<Wheel>();
  def_backwheel_pivot_pos = BackWheel->parent()->local_position();
  def_frontwheel_pivot_pos = FrontWheel->parent()->parent()->local_position();
}

void Ride::OnFirstFrame() {
  // Other bikes stay unprepared until someone calls init_bike().
  if (AI) init_bike();
}

void Ride::init_bike() {
  BikeLeanAmount = IsSnowMobile() ? 1.6f : 2.6f;
  if (TireEffectParticle) TireEffectParticle->object().SetActive(false);
  for (const Ref<Object>& dummy : WheelDummy) dummy->SetActive(false);
  Front_wheelPhys->SetEnabled(true);
  // A computer rider's bike keeps its Ride_Enabled and never looks for the camera or canvas here.
  if (AI) return;
  Ride_Enabled = false;
  Accelerate = true;
  FindCameraAndCanvas();
  ChangeAudioClips(cockpit);
}

// Each lookup runs only while its reference is empty, so calling this every frame picks up objects
// that appear late.
void Ride::FindCameraAndCanvas() {
  if (!cam) cam = world().FindWithTag("MainCamera");
  if (cam && !CameraRide_Script) CameraRide_Script = cam->Get<CameraRide>();
  if (!TouchControllScript) TouchControllScript = world().FindWithTag("Canvas");
  if (TouchControllScript && !Touch_Controlls_Script)
    Touch_Controlls_Script = TouchControllScript->Get<TouchControlls>();
}

void Ride::OnDestroy() {
  if (CameraRide_Script) CameraRide_Script->StepOff(object());
}

void Ride::OnStep() {
  if (!Simulated()) return StepRemoteCopy();
  LiftInAir();
  PushOffRamp();
  DampLanding();
  StepEngine();
  StepSteering();
  if (AI) {
    SoundComputerBike();
  } else {
    Strokes == 2 ? SoundTwoStroke() : SoundFourStroke();
    SoundSurroundings();
    ShowLights();
    ShakeCamera();
  }
  if (Ride_Enabled) SoftenLanding();
  DampSlide();
  Engine_Rpm_static = Engine_Rpm;
  StabilizeInAir();
  BikeRawAngle = object().euler();
  // Comes after the pushes above that read physicsForces, so those work from what earlier steps
  // recorded.
  RecordForces(object().rotation(), Body_Bike->velocity(), Body_Bike->angular_velocity(), clock().time, dt());
  // OnDirt() therefore turns true in the air, whatever the bike took off from.
  if (!AnyWheelTouchesGround()) TirePhysics_Script->Dirt = true;
}

void Ride::StepRemoteCopy() {
  const float streamed = binding_->Engine_RPM;
  // A NaN let into Engine_Rpm would stay, since each blend starts from the last value. With a 0.02
  // s step the blend covers 24% of the gap: 5000 toward 6000 gives 5240.
  Engine_Rpm = std::isfinite(streamed) ? Lerp(Engine_Rpm, streamed, kStreamRate * dt()) : 0;
  Ease(acceleration, binding_->Acceleration_MP, kStreamRate, dt());
  SoundRemoteCopy();
  Front_wheelPhys->steer_angle = Rider->Parameter("Steering_Lean_Steering") * MaxSteeringAngle;
  TurnBars(Front_wheelPhys->steer_angle);
}

void Ride::OnFrame() {
  if (!Simulated()) return PlaceRearWheel(false);
  if (!AI) ServePlayer();
  if (Ride_Enabled) {
    RunRiderAids();
    WearTyres();
    RunGearbox();
    ProbeGround();
    ApplyBrakes();
  } else {
    // Must come before StayParked(), which puts the rear brake back on.
    for (const Ref<Wheel>& wheel : {Front_wheelPhys, Back_wheelPhys})
      wheel->brake_torque = wheel->motor_torque = 0;
  }
  PlaceRearWheel(true);
  PlaceFrontWheel();
  Ride_Enabled ? TakeInput() : RiderDown() ? LieFallen() : StayParked();
  // Set last, so the brakes and aids above worked with the previous frame's speed.
  kmh = Front_wheelPhys->rpm() * kKmhPerWheelRpm;
}

void Ride::ServePlayer() {
  if (Use<Input>().Pressed(Key::kR) && !Paused() && !Use<Ui>().typing()) Reset();
  FindCameraAndCanvas();
  // Repeated every frame, so a ride switched on elsewhere does not last in these scenes.
  if (InGarage(world()) || InStudio(world())) Ride_Enabled = Engine_Switch = false;
  if (!Ride_Enabled) ReadReleases();
}

void Ride::TakeInput() {
  if (AI) {
    // With a frameskip of 3 the rider is read on frames 0, 3 and 6; the floor of 1 avoids a modulo
    // by zero.
    if (clock().frame % std::max(frameskip, 1) == 0) ReadComputerRider();
    return;
  }
  ReadPlayer();
  AimCamera();
  if (!AnyWheelTouchesGround()) return;
  Body_Bike->frozen_position = {};
  // Replaces locks left by the studio. Physics may not roll the bike over; its lean is worked out
  // in StepAttitude().
  Body_Bike->frozen_rotation = {.z = true};
}

void Ride::LieFallen() {
  Body_Bike->frozen_position = Body_Bike->frozen_rotation = {};
  acceleration = 0;
  // Repeated each frame while the rider is down. With no marker passed yet, the bike lies wherever
  // physics leaves it.
  if (RespawnAt) object().SetPose(RespawnAt->position(), RespawnAt->rotation());
}

void Ride::StayParked() {
  acceleration = 0;
  SteerAngle = 0;
  Body_Bike->Stop();
  // Being stopped from outside is no crash: the rider must not feel it once the ride goes on.
  ForgetForces();
  Back_wheelPhys->brake_torque = 100;
  // ApplyBrakes() does not run while parked, so these do not reach the wheels. DampSlide() does
  // read them, and adds 900 to its damping.
  brakePower = FbrakePower = kParkingBrake;
  const bool posing = InStudio(world());
  Rider->object().SetActive(!posing);
  if (posing) Body_Bike->frozen_position = Body_Bike->frozen_rotation = Axes::All();
}

void Ride::OnTriggerEnter(Collider& other) {
  if (other.trigger && IsRespawnMarker(other.object())) RespawnAt = other.object();
}

void Ride::Reset() {
  Gear = 0;
  // Detached first, so that moving the bike afterwards does not drag the camera along.
  if (cam) cam->SetParent(nullptr);
  Halt();
  if (!InGarage(world())) lights = false;
}

void Ride::Halt() {
  Body_Bike->Stop();
  Front_wheelPhys->StopSpinning();
  Back_wheelPhys->StopSpinning();
  ForgetForces();
  // Or a bike that is set down just above the ground would swing round to its old heading.
  Temprot = FinalRotation = SnapRot = Quat::None();
}

// A bike without a binding has no owner elsewhere and counts as local.
bool Ride::Simulated() const { return !binding_ || binding_->Local; }

// A step of 0.01 s takes the first value, one of 0.02 s the second.
float Ride::ByStep(float at_fine_step, float at_coarse_step) const {
  return clock().step < 0.015f ? at_fine_step : at_coarse_step;
}

// An interval that rounds to 0 is raised to 1, which makes every frame count.
bool Ride::OnIntervalFrame() const { return clock().frame % std::max(RoundToInt(interval), 1) == 0; }

float Ride::normalizedX() const {
  const float pitch = object().rotation().Pitch();
  // 350 becomes -10, which is nose up; 20 stays 20.
  return pitch > 270 ? pitch - 360 : pitch;
}

float Ride::roll() const { return SignedDegrees(object().euler().z); }
float Ride::speed() const { return Body_Bike->speed(); }
bool Ride::FrontWheelTouchGround() const { return Front_wheelPhys->grounded(); }
bool Ride::RearWheelTouchGround() const { return Back_wheelPhys->grounded(); }
std::string Ride::FrontWheelTouchObject() const { return TagUnder(*Front_wheelPhys); }
std::string Ride::RearWheelTouchObject() const { return TagUnder(*Back_wheelPhys); }
bool Ride::Airborne() const { return Aprox_AirCheck && Aprox_AirCheck->OnAir; }
bool Ride::OnDirt() const { return TirePhysics_Script->Dirt; }
bool Ride::RiderDown() const { return Rider_Script->FallOf; }
// Positive when the wheel outruns the bike, negative when it lags: locked at 15 u/s it gives -15.
float Ride::RearSlip() const { return Back_wheelPhys->rpm() / WheelSize - speed(); }
// The absolute value keeps a wheel that rolls backwards from looking like a locked one.
float Ride::FrontSlip() const { return std::abs(Front_wheelPhys->rpm()) / WheelSize - speed(); }

}  // namespace zav

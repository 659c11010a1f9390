/*
 * Rides a rival's bike by feeding its throttle, brake, clutch and lean inputs. Each frame works
 * these out from the current target and then picks the target for the next frame, while each
 * physics step turns the bike toward it and pushes it along. HeadFor names the gate ahead, from
 * which the targets follow. Until the static RaceBegin is set, riders that are not on a free ride
 * are held with the clutch in. A rider that strays or gets stuck is put down at its target.
 */
#include "race/rivals/ai_c.h"

#include "bike/ride/bike_in_air_check.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "platform/device/device.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/ribbons.h"
#include "platform/scene/describe.h"
#include "race/gate_race/rail.h"

namespace zav {
namespace {

// Doubles as a signal: ChooseBrake knows a sharp turn by Acc being exactly this value.
constexpr float kHalfThrottle = 0.5f;
constexpr float kJumpPush = 130;
constexpr float kMostLean = 3;

}  // namespace

ZAV_COMPONENT(AI_C) {
  ZAV_FIELDS(RaceBegin, rail, Rider_Script, interval, freeride, Freestyle, GoToRange, turning_force,
             extra_speed_mult, slowDownDistance, turnAngleThreshold, maxLeanAngle, leanDamping,
             brake_If_Faster_Than, OffRangeDistance, stuckRadius, stuckTimeThreshold, Acc, Clutch, Brake,
             GoTo, SegIndexTransform, Race_Lap, rescues, lap_times);
}

void AI_C::OnFirstFrame() {
  object().SetParent(nullptr);
  ride_ = Get<Ride>();
  body_ = Get<RigidBody>();
  Aprox_AirCheck = object().GetInChildren<BikeInAirCheck>();
  if (!Rider_Script) Rider_Script = ride_->Rider_Script;
  lastPosition = object().position();
}

// The index wraps around the rail: with 12 gates, gate 12 is index 0.
void AI_C::HeadFor(int gate) {
  SegIndexTransform = gate % rail->CheckPoints.Count();
  NextSegTransform = rail->Gate(gate + 1);
}

// Calls that do not raise the lap are ignored. Entering lap 1 only starts the timer: lap 1 at 5
// seconds and lap 2 at 65 store one time of 60.
void AI_C::CountLaps(int lap) {
  if (lap <= Race_Lap) return;
  const double began = std::exchange(lap_began_, clock().time);
  if (std::exchange(Race_Lap, lap) > 0) lap_times.push_back(static_cast<float>(clock().time - began));
}

bool AI_C::OnAir() const { return Aprox_AirCheck->OnAir; }
// Needs a target, and one with a checkpoint on it, so callers check GoTo first.
const GateMarks& AI_C::Marks() const { return *GoTo->Get<checkpoint>(); }

void AI_C::OnFrame() {
  // An interval of 0 would divide by zero, so 1 is the least.
  if (clock().frame % std::max(interval, 1) == 0) CheckLostOrStuck();
  ChooseThrottle();
  // Must follow ChooseThrottle, whose result it reads and may set to 0, and come before Acc is
  // passed to the ride.
  ChooseBrake();
  ride_->acceleration = Acc;
  ride_->frontbraking = Brake;
  Steer();
  ride_->clutch = Clutch;
  ChooseTarget();
  Clutch = Held() ? 1 : 0;
  ride_->PrepearedForRace = Held();  // Or the automatic clutch would let go.
  if (Use<Device>().developer) ShowTargetLine();
}

void AI_C::OnStep() {
  CurrentSegTransform = rail->Gate(SegIndexTransform);
  if (!GoTo || OnAir() || Held()) return;
  // Covers a share of the remaining turn in each step: with a turning_force of 0.5 and steps of
  // 0.02 seconds, one hundredth.
  object().SetRotation(Slerp(object().rotation(), Quat::Look(ToTarget()), turning_force * dt()));
  body_->AddForce(Normalized(ToTarget()) * extra_speed_mult);
}

void AI_C::ChooseThrottle() {
  Acc = 0;
  if (!GoTo) return;
  if (OnAir()) {
    if (Freestyle && Marks().FreeStyle_Jump) Rider_Script->DoAITrick(1);
    return;
  }
  // Forces add up until the next step, and none runs while the game is paused.
  if (Marks().FreeStyle_Jump && dt() > 0) body_->AddForce(Normalized(ToTarget()) * kJumpPush);
  Acc = Marks().Max_Throttle ? 1 : SpeedRule();
}

// Half throttle needs both a near target and a sharp turn. At a speed of 2 and a slowDownDistance
// of 65, near means within 130 units.
float AI_C::SpeedRule() const {
  const bool near = Length(ToTarget()) < slowDownDistance * body_->speed();
  return near && Angle(object().forward(), ToTarget()) > turnAngleThreshold ? kHalfThrottle : 1;
}

// Without a target the bike brakes to a stand. Otherwise it brakes only in a sharp turn taken too
// fast, and the throttle is then cut.
void AI_C::ChooseBrake() {
  Brake = !GoTo || (Acc == kHalfThrottle && body_->speed() > brake_If_Faster_Than);
  if (Brake) Acc = 0;
}

void AI_C::Steer() {
  ride_->AI_Steering = OnAir() ? 0 : StepLean() / 5;
  ride_->AI_SideLeaning = OnAir() ? 0 : StepLean();
}

// Being 30 degrees off course with a maxLeanAngle of 15 asks for a lean of 2. At 60 degrees the 4
// is cut to 3, which Steer turns into a steering of 0.6.
float AI_C::StepLean() {
  if (!GoTo) return 0;
  const float off_course = SignedAngle(object().forward(), ToTarget(), object().up());
  return leanOg = Lerp(leanOg, Clamp(off_course / maxLeanAngle, -kMostLean, kMostLean), leanDamping);
}

// Aiming for the gate after the next as soon as it is in range rounds off the corner. A bike that
// is not ridden has no target, which makes ChooseBrake stop it.
void AI_C::ChooseTarget() {
  const bool next_is_near =
      NextSegTransform && Distance(NextSegTransform->position(), object().position()) <= GoToRange;
  GoTo = !ride_->Ride_Enabled ? nullptr : next_is_near ? NextSegTransform : CurrentSegTransform;
}

void AI_C::CheckLostOrStuck() {
  if (GoTo && Length(ToTarget()) > OffRangeDistance) Rescue();
  // However long the player takes to start the race, waiting for it is not being stuck.
  if (Held() || Distance(object().position(), lastPosition) >= stuckRadius) {
    lastPosition = object().position();
    timeInRadius = 0;
  } else if ((timeInRadius += dt()) >= stuckTimeThreshold && GoTo) {
    LogInfo("Player is stuck, moving to GoTo position.");
    Rescue();
  }
}

// Moving lastPosition along with the bike restarts the stuck check from the new place.
void AI_C::Rescue() {
  object().SetPosition(lastPosition = GoTo->position());
  timeInRadius = 0;
  ++rescues;
}

void AI_C::ShowTargetLine() {
  const Ref<LineRenderer> line = Get<LineRenderer>();
  if (line) line->points = GoTo ? List<Vec3>{object().position(), GoTo->position()} : List<Vec3>();
}

}  // namespace zav

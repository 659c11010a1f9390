/*
 * Turns the wanted SteerAngle into the front wheel's angle, the visible angle of the bars and the
 * smoothed lean values. StepSteering fixes the order: SteeringSoft and Directional must be up to
 * date before TurnFrontWheel adds them. ShakeBars runs before the wheel is turned, so the shaken
 * bars show the wheel's angle from the step before. The values are eased from their own last
 * result, so an extra call in a step would speed them up.
 */
#include "bike/ride/euler.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel.h"

namespace zav {
namespace {

// In 0..1.
float Wander(double x) { return 0.5f + 0.5f * Noise(static_cast<float>(x), 0.5f); }

}  // namespace

void Ride::StepSteering() {
  MaxSteeringAngle = IsSnowMobile() ? 25 : 50;
  EaseSteering();
  KeepNoseDown();
  Ease(LeaningSoft, BikeAngle.y, 5, dt());
  ShakeBars();
  // Computer riders get no direction term, so their front wheel does not countersteer by itself.
  Directional = AI ? 0 : Lerp(Directional, DirectionAngle(), 10 * dt());
  TurnFrontWheel();
  TurnBars(bar_mount_ ? Front_wheelPhys->steer_angle : steeringandshaking);
  EaseSideLean();
  JudgeWheelie();
  ShiftWeight();
  FollowGroundAngles();
  if (!RiderDown()) StepAttitude();
}

// The faster the bike, the less the wheel turns; braking gives some of that back.
void Ride::EaseSteering() {
  const float pace = speed();
  if (pace < 20) {
    Ease(extraslowsteering, SteerAngle * ByStep(0.1f, 0.25f), 3, dt());
  } else if (brakePower > 10) {
    Ease(extraslowsteering, SteerAngle * ByStep(0.25f, 0.5f), 3, dt());
  } else {
    Ease(extraslowsteering, SteerAngle / ByStep(17, 10), 6, dt());
  }

  // A SteerAngle of 45 at 50 u/s is divided by about 1.94, leaving some 23 degrees before the
  // extra term.
  const float at_speed = SteerAngle / (pace * 1.7f / 90 + 1) + extraslowsteering;
  if (!RearWheelTouchGround()) {
    Body_Bike->AddLocalForce(kRight * (SteerAngle * ByStep(8, 4)));
    Ease(SteeringSoft, at_speed / 2, steering_speed, dt());
  } else if (!SideSlipping) {
    // While the bike slips sideways on the ground, SteeringSoft is deliberately not touched and
    // holds its last value.
    Ease(SteeringSoft, pace > 10 ? at_speed : SteerAngle / 1.4f, steering_speed, dt());
  }
}

// Only for the eye: the bars dance more on rough, loose ground and in turns.
void Ride::ShakeBars() {
  Ease(smoothedGroundTilt, SignedAngles(Instant_SnapRot.EulerAngles()), 5, dt());
  const float tilt = std::abs(smoothedGroundTilt.x) + std::abs(smoothedGroundTilt.z);
  // The peak follows a rougher patch at once and fades slowly, so tilt / peak below stays within
  // 0..1 and measures roughness against the recent ground.
  peakUnevenness = tilt > peakUnevenness ? tilt : Lerp(peakUnevenness, tilt, peakDecaySpeed * dt());

  if (FrontWheelTouchGround() && kmh > 2) {
    // Kept in double so that the fast wave stays smooth after a long time, when a float would be
    // too coarse.
    const double time = clock().time;
    const float pace = Clamp01(kmh / 60);
    const double quick_time = pace * 7 * time;
    const float slow = Wander(time * 2.1) - 0.5f + 0.1f * static_cast<float>(std::sin(9 * time));
    const float quick = Wander(quick_time) - 0.5f + 0.1f * static_cast<float>(std::sin(quick_time));
    const float roughness = (OnDirt() ? 1.2f : 0.5f) * 2 * tilt / std::max(peakUnevenness, 0.0001f);
    Ease(shaking, pace * roughness * (20 * Clamp01(std::abs(SteeringSoft / 20)) * slow + 10 * quick), 10,
         dt());
  } else {
    Ease(shaking, 0, 5, dt());
  }
  steeringandshaking = Front_wheelPhys->steer_angle + shaking;
}

float Ride::DirectionAngle() const {
  // At crawling pace the velocity's direction is mostly noise, so it counts as straight ahead.
  // Flattening both vectors keeps slopes out of the angle.
  return kmh <= 4 ? 0 : SignedAngle(Flattened(object().forward()), Flattened(Body_Bike->velocity()), kUp);
}

// The wheel is steered from the direction of travel, so it countersteers by itself in a slide.
void Ride::TurnFrontWheel() {
  float& angle = Front_wheelPhys->steer_angle;
  const float wanted = Directional + SteeringSoft;
  const bool within_lock = std::abs(wanted) < MaxSteeringAngle;
  if (AnyWheelTouchesGround()) {
    // Beyond the lock the wheel keeps its angle rather than being clamped to the limit.
    if (within_lock) Ease(angle, wanted, 8, dt());
  } else if (cockpit) {
    if (std::abs(Directional) < MaxSteeringAngle) Ease(angle, Directional, 5, dt());
  } else if (!within_lock) {
    Ease(angle, 0, 1, dt());
  } else {
    angle = Rider_Script->trick ? 0 : Lerp(angle, wanted, 5 * dt());
  }
}

void Ride::TurnBars(float degrees) {
  if (Steer.Count() < 2) return;
  const Quat rotation =
      bar_mount_ ? Quat::Euler(-61.5f, -180, degrees + *bar_mount_) : Quat::Euler(-114, -0.47f, degrees - 90);
  Steer[0]->SetLocalRotation(rotation);
  Steer[1]->SetLocalRotation(rotation);
}

void Ride::EaseSideLean() {
  Ease(BikeAngle_x_smooth, AnyWheelTouchesGround() ? BikeAngle.x : 0, steering_leaning_speed, dt());
  // Easing the eased value again makes the lean start gently instead of jumping with the input.
  Ease(smoothleaninginput, BikeAngle_x_smooth, steering_leaning_speed, dt());
  const float lean = object().local_euler().z;
  // Euler angles wrap at 360, so a roll of 350 is read as -10 and gives -0.125.
  LeaningSideToAnim = (lean > 90 ? lean - 360 : lean) / 80;
}

}  // namespace zav

/*
 * Builds the bike's rotation in stages. ProbeGround() runs each frame while the bike is ridden,
 * and finds the rotation that would fit the ground below, along with how long the bike has been on
 * the ground or in the air. StepAttitude() then shapes Temprot, the target, lets FinalRotation
 * trail it, and turns the body toward FinalRotation. The ground and air branches share these two,
 * so each starts from what the other left.
 */
#include "bike/ride/euler.h"
#include "bike/ride/ride.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

// The bike is not balanced by forces. Each step works out a rotation for it and turns the body toward that.
namespace zav {
namespace {

constexpr float kProbeLength = 23;
constexpr float kSlideToCatch = 43;  // Degrees.

}  // namespace

void Ride::ProbeGround() {
  limit_snap = AdvancedFree ? 12 : 2;
  reset_and_snap = AdvancedFree ? 2 : 0.5f;
  const bool grounded = AnyWheelTouchesGround();
  // Only one timer runs; the other is zeroed, so every take-off and touchdown starts its count
  // afresh.
  float& running = grounded ? timertosnap_ground : timertosnap;
  if (running < limit_snap) running += dt();
  (grounded ? timertosnap : timertosnap_ground) = 0;

  const Vec3 up = object().up();
  // Starts above the bike's origin and skips its own body, or the ray could hit the bike itself.
  // Without a hit the last snap rotations stay.
  const auto hit =
      Use<Physics>().Raycast({object().position() + 0.75f * up, -kUp},
                             {.max_distance = kProbeLength, .layers = {}, .ignore = Body_Bike.get()});
  if (!hit) return;
  // The shortest turn that brings the bike's up onto the ground normal, applied to its present
  // rotation.
  Instant_SnapRot = Quat::FromTo(up, hit->normal) * object().rotation();
  // The air timer is 0 on the ground, so this is a real target only after 0.5 s of flight, or 2 s
  // with AdvancedFree.
  SnapRot = timertosnap > reset_and_snap ? Instant_SnapRot : Quat::None();
}

void Ride::FollowGroundAngles() {
  const Vec3 ground = Instant_SnapRot.EulerAngles();
  SnapRotEuler = LerpAngles(SnapRotEuler, SnapRot.EulerAngles(), dt());
  Instant_SnapRotEuler = LerpAngles(Instant_SnapRotEuler, ground, dt());
  // Above 15 u/s it follows the slope; slower, it sinks back to level.
  Bike_Riding_Snap = speed() > 15 ? LerpAngles(Bike_Riding_Snap, ground, 0.8f * dt())
                                  : LerpAngles(Bike_Riding_Snap, Vec3(0), 1.5f * dt());
}

void Ride::StepAttitude() {
  AnyWheelTouchesGround() ? AimOnGround() : AimInAir();
  TurnBody();
}

void Ride::AimOnGround() {
  const Vec3 angles = object().euler();
  // The speed factor is full from about 11.8 u/s, where an input of 1 leans 5.5 degrees. At 5 u/s
  // it is 0.425, giving about 2.3.
  const float lean = std::min(speed() * 1.7f, 20.0f) / 20 * smoothleaninginput * 5.5f;
  Vec3 target{angles.x + SnapRotEuler.x, angles.y, lean};
  if (!FrontWheelTouchGround()) {
    if (std::abs(LeaningSoft) <= 0.5f && kmh < 20) Body_Bike->AddLocalTorque(kRight * 300.0f);
  } else if (SnapTransf) {
    target.x = SnapRotEuler.x;
  } else {
    dir_correction_slip =
        std::abs(Directional) > kSlideToCatch ? Lerp(dir_correction_slip, Directional, 3 * dt()) : 0;
    // At the fine step the pitch is left as it is and the slope's roll is added; at the coarse
    // step it is the other way round.
    target = {ByStep(angles.x, target.x), angles.y + dir_correction_slip,
              lean + ByStep(Bike_Riding_Snap.z, 0)};
  }
  Temprot = Quat::Euler(LerpAngles(object().local_euler(), target, 8 * dt()));
  isWhipping = false;
  // At a 0.01 s step the factor is 1, so the target is taken over whole. The 1.5 used in the air
  // covers just 1.5% of the gap.
  FinalRotation = Lerp(FinalRotation, Temprot, 100 * dt());
}

void Ride::AimInAir() {
  // A broken snap rotation would otherwise spread into Temprot and remain there.
  if (std::isfinite(SnapRot.w)) Temprot = Lerp(Temprot, SnapRot, ByStep(3, 1) * dt());
  TurnTarget(0.5f, kRight);
  if (!AsistedAirControl) return;
  if (speed() > 0.1f) acceleration > 0.5f ? AimUnderThrottle() : Whip();
  FinalRotation = Lerp(FinalRotation, Temprot, 1.5f * dt());
}

// Steering throws the bike sideways; without it, the throttle lines the bike up with its flight, nose high.
void Ride::AimUnderThrottle() {
  if (std::abs(SteerAngle) > 0.5f) {
    const float side = SteerAngle > 1 ? 1 : -1;
    TurnTarget(ByStep(1, 1.6f), -kForward * side * WhipTwist());
    TurnTarget(ByStep(1.4f, 2.8f), kUp * side);
  } else if (!Temprot.IsNone()) {
    const Quat along_flight =
        Quat::Look(Body_Bike->velocity()) * Quat::AngleAxis(Clamp01(acceleration) * 10, -kRight);
    // Higher revs line it up faster: half of Engine_MaxRpm at a 0.02 s step moves 2% of the way.
    Temprot = Slerp(Temprot, along_flight, Clamp01(Engine_Rpm / Engine_MaxRpm) * 2 * dt());
  }
  TurnTarget(ByStep(0.5f, 2), -kRight);
  isWhipping = false;
}

void Ride::Whip() {
  const bool steering = std::abs(SteerAngle) > 1;
  const float side = Sign(SteerAngle);
  const auto whip = [&](float roll_direction, float pitch_direction) {
    TurnTarget(ByStep(live_whip_edit_lean, 2.4f), -kForward * roll_direction);
    TurnTarget(ByStep(live_whip_edit_rotate, 2.8f), kUp * side);
    TurnTarget(ByStep(live_whip_edit_drop, 0.5f), kRight * pitch_direction);
  };
  // Leaning wins over steering and sets both roll and pitch; the timed twist applies only to
  // steering alone.
  if (std::abs(LeaningSoft) > 0.3f) {
    if (steering) whip(Sign(LeaningSoft), Sign(LeaningSoft));
  } else if (steering) {
    // The first step of a whip restarts the timer at one step's length; later ones add to it.
    whipTimer = (std::exchange(isWhipping, true) ? whipTimer : 0) + dt();
    whip(side * WhipTwist(), 1);
  } else {
    isWhipping = false;
  }

  if (BikeAngle.y < -0.1f) {
    TurnTarget(ByStep(1, 1.5f), -kRight);
  } else if (BikeAngle.y > 0.1f || brake > 0.5f) {
    TurnTarget(ByStep(1, 1.5f), kRight);
  }
}

// From 1 to -1 as a long whip comes back.
float Ride::WhipTwist() const { return 1 - 2 * Clamp01((whipTimer - whipFlipDelay) / whipFlipBlendTime); }

// Multiplying on the right turns about the target's own axis, not the world's.
void Ride::TurnTarget(float degrees, Vec3 axis) { Temprot = Temprot * Quat::AngleAxis(degrees, axis); }

// Its hold on the bike grows with the time spent on the ground, or in the air.
void Ride::TurnBody() {
  // A single NaN component makes this product NaN, so one test covers the whole quaternion.
  if (std::isnan(Dot(FinalRotation, FinalRotation))) {
    Temprot = FinalRotation = Quat::None();
    return object().SetLocalRotation({});
  }
  const bool grounded = AnyWheelTouchesGround();
  if (!grounded && !AsistedAirControl) return;
  const Quat rotation = object().rotation();
  // After 0.5 s on the ground it may turn 50 degrees a second, in the air 200. Right after a
  // touchdown it is near 0, which avoids a jerk.
  const float most = (grounded ? 100 * timertosnap_ground : 400 * timertosnap) * dt();
  // Opposite signs describe the same rotation, hence the absolute value.
  const bool there = std::abs(Dot(rotation, FinalRotation)) > 0.999999f;
  Body_Bike->MoveRotation(there ? FinalRotation : RotateTowards(rotation, FinalRotation, most));
}

}  // namespace zav

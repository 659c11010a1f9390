#include "bike/ride/ride.h"
#include "platform/physics/rigid_body.h"

// The small pushes that make jumps, landings and wheelies forgiving. A torque about x presses the nose down.
namespace zav {

// Leaning back at the lip pops the bike up.
void Ride::LiftInAir() {
  if (LeaningSoft < -0.3f && !AnyWheelTouchesGround() && !SpringJumpForce) {
    Body_Bike->AddForce(kUp * (-LeaningSoft * 3235));
  }
}

void Ride::PushOffRamp() {
  if (AnyWheelTouchesGround()) {
    SpringJumpForce = false;
    return;
  }
  if (!Ride_Enabled || SpringJumpForce) return;
  const float rising = physicsForces.Realtime_Force_Smooth.y;
  // A dead engine gives no push, and leaves it for when the engine catches.
  if (std::isnan(rising) || Engine_Rpm <= 100) return;
  SpringJumpForce = true;
  const float push = -rising * Engine_Rpm / Engine_limiter * ByStep(1, 0.25f);
  Body_Bike->AddForce(kUp * (300 * push));
  Body_Bike->AddLocalForce(kForward * (100 * push));
}

// Takes the rebound out of a landing.
void Ride::DampLanding() {
  if (!fallstabilize || physicsForces.Realtime_Force.y <= 2 || Airborne()) return;
  Vec3 velocity = Body_Bike->velocity();
  Ease(velocity.y, 0, fallstabilize_amount, dt());
  Body_Bike->SetVelocity(velocity);
}

void Ride::KeepNoseDown() {
  const bool launching = acceleration > 0.5f && speed() < 20 && LeaningSoft > -0.5f;
  if (launching && FrontWheelTouchGround() && RearWheelTouchGround())
    Body_Bike->AddLocalTorque(kRight * 500.0f);
}

void Ride::JudgeWheelie() {
  const bool nose_up = normalizedX() <= -15;
  tempwheelie = BikeAngle.y * (nose_up ? 600 : 840);
  if (!nose_up) {
    if (!OnDirt()) Wheelie_help = false;
  } else if (OnDirt()) {
    Wheelie_help = false;
  } else if (BikeAngle.y > -1) {
    Wheelie_help = !FrontWheelTouchGround();
  }
}

void Ride::ShiftWeight() {
  Body_Bike->AddLocalForce(kUp * (std::abs(BikeAngle.y) * ByStep(100, 50)));
  if (Airborne()) return Body_Bike->AddForce(-kUp * (400 * (1 - 0.5f * Clamp01(kmh / 100))));

  if (SpringToAnim > 0.3f && BikeAngle.y > -1) {
    Body_Bike->AddLocalTorque(kRight * (1800 / (std::max(kmh, 0.0f) / (OnDirt() ? 4.0f : 7.0f) + 1)));
  }
  if (Wheelie_help) {
    if (OnIntervalFrame()) Body_Bike->AddLocalTorque({600, BikeAngle.x * -50, 0});
  } else if (tempwheelie > 0 && !(tcs && normalizedX() < -10)) {
    Body_Bike->AddLocalTorque({tempwheelie * 0.5f, BikeAngle.x * -20, 0});
  }
}

// Turns some of a hard landing into speed.
void Ride::SoftenLanding() {
  if (!std::exchange(SmoothFall_Bool, false)) return;
  const float rising = Clamp(physicsForces.Realtime_Force_Smooth.y, -100, 100);
  const float revs = Engine_Rpm / Engine_limiter;
  if (!std::isfinite(rising + revs)) return;
  Body_Bike->AddForce(kUp * (std::abs(rising) * ByStep(500, 125)));
  Body_Bike->AddLocalForce(kForward * (-rising * revs * ByStep(700, 0)));
}

// In the air the throttle lifts the nose and the brake drops it.
void Ride::StabilizeInAir() {
  if (!std::exchange(AccDecInAirStabilize, false) || std::abs(normalizedX()) >= 30 || !OnIntervalFrame())
    return;
  Body_Bike->AddLocalTorque(kRight * (AccDecdirection ? -600.0f : 1050.0f));
}

}  // namespace zav

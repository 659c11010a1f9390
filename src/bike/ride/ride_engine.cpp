/*
 * Runs the engine once per physics step. With the driveline open the revs follow the throttle;
 * otherwise the rear wheel pulls them along through the gear ratio. Visual_Rpm is a second reading
 * that can stand still at the limiter while Engine_Rpm bounces.
 */
#include "bike/ride/ride.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/wheel.h"

namespace zav {
namespace {

constexpr float kLimiterDrop = 600;    // rpm
constexpr float kIdleRecovery = 2000;  // Below idle the engine pulls toward this much more.
constexpr float kStallKmh = 10;

}  // namespace

// A ratio of 0 turns nothing.
bool Ride::DriveLineOpen() const { return netrual == 1 || GearDiameter == 0; }

// The order matters: the torque applied now is the one worked out last step.
void Ride::StepEngine() {
  RunStarter();
  if (!Engine_Switch || EngineSwitchsound) {
    // Visual_Rpm keeps the last revs for one step and reads 0 from the next.
    Visual_Rpm = std::exchange(Engine_Rpm, 0);
    Wheel_f->motor_torque = 0;
  } else {
    WarmUp();
    if (Engine_Rpm <= -1) {
      Engine_Rpm = 0;
    } else {
      DriveLineOpen() ? RevFreely() : FollowRearWheel();
      ApplyMotorTorque();
    }
  }
  PrepareNextTorque();
}

void Ride::RunStarter() {
  if (AI) {
    EngineSwitchsound = false;
  } else if (!Engine_Switch) {
    // With Automatic the engine is back on at once. Otherwise EngineSwitchsound holds the revs at
    // 0 until it is cleared.
    Engine_Switch = Automatic;
    EngineSwitchsound = !Automatic;
    Sound_Engine->Stop();
  }
}

void Ride::WarmUp() {
  if (Warming >= 10) return Ease(extra_Acc, 0, 0.2f, dt());
  if (Gear == 0) extra_Acc = 0.15f;
  // Aims past 10, since an ease toward 10 itself might never reach it.
  Ease(Warming, 11, 0.2f, dt());
}

void Ride::RevFreely() {
  if (Engine_Rpm < Engine_IdleRpm) Ease(Engine_Rpm, Engine_IdleRpm + kIdleRecovery, 2, dt());
  Visual_Rpm = Engine_Rpm;
  if (Engine_Rpm > Engine_limiter) {
    if (Engine_limiter_Speed == 0) Visual_Rpm = Engine_limiter;
    // Dropping below the limiter lets the throttle pull the revs up again, which makes them
    // bounce.
    Engine_Rpm -= kLimiterDrop;
  } else {
    Ease(Engine_Rpm, acceleration * Engine_MaxRpm, 12 * Engine_Hp / 112, dt());
  }
}

void Ride::FollowRearWheel() {
  if (Engine_Rpm > Engine_MaxRpm) {
    Engine_Rpm = Engine_MaxRpm - kLimiterDrop;
    return;
  }
  if (Engine_Rpm < Engine_IdleRpm) {
    // Only the player can stall. The next step's RunStarter() then deals with the restart.
    if (kmh < kStallKmh && !AI) Engine_Switch = false;
    Ease(Engine_Rpm, Engine_IdleRpm + kIdleRecovery, 2, dt());
  }
  Visual_Rpm = Engine_Rpm;
  if (Engine_Rpm <= Engine_limiter) {
    const float unloaded = RearWheelTouchGround() ? 0 : acceleration * Engine_MaxRpm;
    // 600 wheel rpm at a GearDiameter of 1 aims for 6000. The ratio cannot be 0 here, as
    // DriveLineOpen() has caught that.
    Ease(Engine_Rpm, Wheel_f->rpm() * 10 / GearDiameter + unloaded, 2, dt());
  } else if (Engine_limiter_Speed == 0) {
    Engine_Rpm = Visual_Rpm = Engine_limiter;
  } else {
    Engine_Rpm -= kLimiterDrop;
  }
}

void Ride::ApplyMotorTorque() {
  const bool at_limiter = Engine_Rpm / Engine_limiter > 0.99f;
  // Traction control cuts the drive entirely; near the limiter the torque turns negative and holds
  // the wheel back.
  Wheel_f->motor_torque = tcs_help ? 0 : at_limiter ? -1.5f * Engine_brake : Engine_Power;
}

void Ride::PrepareNextTorque() {
  if (Engine_Switch) {
    // The pull fades evenly to nothing as the wheel nears Engine_Max_Power_RPM.
    const float left = 1 - Clamp01(Wheel_f->rpm() / Engine_Max_Power_RPM);
    const float pull =
        powerCurve.Evaluate(Engine_Rpm / Engine_limiter) * PowerMultiply * Engine_Hp / 10 * left;
    const float engine_braking = -1.3f * Engine_Rpm * dt();
    Engine_Power = DriveLineOpen() ? 0 : acceleration > 0.2f ? pull : engine_braking;
  }
  const float share = Engine_Rpm > Engine_limiter - kLimiterDrop ? 0.25f : acceleration < 0.5f ? 0.125f : 0;
  Engine_brake = !DriveLineOpen() && Wheel_f->rpm() > 100 ? share * Engine_Rpm : 0;
}

}  // namespace zav

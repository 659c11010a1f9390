/*
 * Turns wheel slip into rider aids, tyre wear, smoke and heat, and brake input into torque.
 * RunRiderAids() must come first in a frame, because WearTyres() and ApplyBrakes() read its flags,
 * as does the engine for tcs_help. FbrakePower acts on the rear wheel and brakePower on the front
 * one. DampSlide() belongs to the physics step and uses the brake values the last frame left.
 */
#include "bike/ride/ride.h"
#include "bike/tyres/tire_whear.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel.h"
#include "platform/render/particle_emitter.h"

namespace zav {
namespace {

constexpr float kOverspin = 9;  // Slip, in u/s.
constexpr float kSmokingSlip = 13;
constexpr float kAssistKmh = 15;
constexpr float kColdTyre = 30;  // Degrees.
constexpr int kFront = TireWhear_test::kFront;
constexpr int kRear = TireWhear_test::kRear;

}  // namespace

void Ride::RunRiderAids() {
  const float slip = std::abs(RearSlip());
  tcs_help = tcs && slip > tcs_deadzone && acceleration > 0.2f;
  abs_help = abs && FrontSlip() < -abs_deadzone;
  wheeloverspin = slip > kOverspin && RearWheelTouchGround();
  TirePhysics_Script->tireoverspin = wheeloverspin ? slip : 0;
}

void Ride::WearTyres() {
  TireWhear_test& tyres = *TirePhysics_Script;
  // The added 1 keeps a standstill from dividing by zero. At 442 rpm and 9 u/s: |20 - 9| / 10 =
  // 1.1.
  const float wear = std::abs(Back_wheelPhys->rpm() / 22.1f - speed()) / (speed() + 1);
  if (wheeloverspin && tyres.Dirt) tyres.Dirt_amount -= wear / 3000;
  if (wheeloverspin && !tyres.Dirt) tyres.amount += wear * 3 / 100000;
  if (TireEffectParticle) TireEffectParticle->emitting = false;

  const float rear_slip = std::abs(RearSlip());
  Wheel_Spin = rear_slip > 5 && RearWheelTouchGround() && acceleration == 1;
  const auto smoke = [&](int tyre, bool grounded, bool slipping, float slip) {
    // Without slip the old amount stays; on dirt a tyre emits at every contact.
    if (grounded && slipping) tyres.EmitAmount[tyre] = slip;
    tyres.TireEmit[tyre] = grounded && (slipping || tyres.Dirt);
  };
  smoke(kRear, RearWheelTouchGround(), rear_slip > kSmokingSlip, rear_slip);
  smoke(kFront, FrontWheelTouchGround(), FrontSlip() < -kSmokingSlip, FrontSlip());
  // Heat is added per frame without dt, so a paused game would go on heating the tyres.
  if (dt() > 0) HeatTyres(wear);
}

void Ride::HeatTyres(float wear) {
  const float heat = wear / 1000;
  float& front = TirePhysics_Script->TireTemp[kFront];
  if (FrontSlip() < -1 && FrontWheelTouchGround()) {
    front += heat / 5;
  } else {
    Ease(front, kColdTyre, 1.0f / 300, dt());
  }
  float& rear = TirePhysics_Script->TireTemp[kRear];
  if (std::abs(RearSlip()) > 12 && RearWheelTouchGround()) {
    // Above 85 the tyre heats 15 times slower, which flattens the climb.
    rear += rear > 85 ? heat / 5 : heat * 3;
  } else {
    // Cools three times faster above 70 than below.
    Ease(rear, kColdTyre, rear > 70 ? 1.0f / 100 : 1.0f / 300, dt());
  }
}

void Ride::ApplyBrakes() {
  const bool assisted = BrakeAssist && kmh > kAssistKmh && AnyWheelTouchesGround();
  const float assist = assisted ? ByStep(1, 0.5f) : 0;
  // Builds up gradually while held, but lets go at once.
  FbrakePower = frontbraking ? Lerp(FbrakePower, Front_Brake_Setting, dt()) : 0;
  Back_wheelPhys->brake_torque = FbrakePower;
  PushEachFrame(-kForward * (assist * FbrakePower / 3));

  const bool squeezed = brakePower > 1;
  if (squeezed && kmh < 1) {  // The rider paddles backwards.
    Front_wheelPhys->brake_torque = 0;
    Front_wheelPhys->motor_torque = -50;
    return PushEachFrame(Vec3(0, 160, -100) * ByStep(1, 0.5f));
  }
  if (squeezed) PushEachFrame(-kForward * (assist * 2 * brakePower));
  // Unbraked backward rolling gets a light hold of 100. While abs_help is set the wheel is freed
  // entirely, so it can spin up again.
  Front_wheelPhys->brake_torque = !squeezed && kmh < 0 ? 100 : abs_help ? 0 : brakePower;
  Front_wheelPhys->motor_torque = 0;
}

// Not while the game stands still: the pushes of all those frames would land in the first step afterwards.
void Ride::PushEachFrame(Vec3 local_force) {
  if (dt() > 0) Body_Bike->AddLocalForce(local_force);
}

void Ride::DampSlide() {
  const float yaw_rate = Body_Bike->angular_velocity().y;
  SideSlipping = std::abs(yaw_rate) > 1.4f;
  float damping = 0;
  // More throttle means less damping, leaving room for a power slide: 400 at half throttle, 200 at
  // full.
  if (SideSlipping) damping += acceleration > 0.1f ? 400 * (1.5f - acceleration) : 400;
  if (FbrakePower > 100) damping += 400;
  if (brakePower > 50) damping += 500;
  if (std::abs(yaw_rate) > 1) damping += 400;
  if (FrontWheelTouchGround() && !RearWheelTouchGround()) damping += 700;
  // Opposes the yaw. At a rate of 1.5 with full throttle, both wheels down and no brakes, the
  // damping is 200 + 400 = 600 and the torque -900.
  Body_Bike->AddTorque(kUp * (-damping * yaw_rate));
}

}  // namespace zav

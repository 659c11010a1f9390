#include "bike/controls/touch_controlls.h"
#include "bike/ride/ride.h"
#include "bike/rider/cockpit_animators.h"
#include "bike/rider/rider.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

constexpr std::array kArmParameters{"Physics_Bump_Y", "Steering_Lean_Steering_Legs",
                                    "Steering_Lean_Steering"};

}  // namespace

ZAV_COMPONENT(cockpitanimators) { ZAV_FIELDS(L_Hand, R_Hand); }

// From inside the helmet the body would block the view, so only its shadow is left.
void Rider::ShowBodyOrArms() {
  const bool inside = BikeRideScript->cockpit && !AI;
  SetShadows(inside ? ShadowMode::kOnly : ShadowMode::kOn);
  if (AI || !CockpitPlayer) return;
  Animator& arms = *CockpitPlayer->Get<Animator>();
  if (!inside) {
    needtoresetAnimation = true;
    if (!FallOf) arms.SetEnabled(true);
  } else if (needtoresetAnimation) {
    arms.SetWeight(kResetLayer, 1);
    if (!settling_arms_.running()) settling_arms_ = Start(SettleArms());
  }
}

// Once the arms have had a frame to reach their rest pose, they are left to the pins on their bones.
Routine Rider::SettleArms() {
  co_await NextFrame{};
  if (!CockpitPlayer) co_return;
  Animator& arms = *CockpitPlayer->Get<Animator>();
  if (!std::ranges::all_of(kArmParameters, [&](const char* name) { return arms.Parameter(name) == 0; }))
    co_return;
  arms.SetEnabled(false);
  needtoresetAnimation = false;
}

void Rider::WorkCockpitLevers() {
  if (!CockpitPlayer) return;
  Animator& arms = *CockpitPlayer->Get<Animator>();
  arms.SetWeight(kResetLayer, 1);
  for (const char* name : kArmParameters) arms.SetParameter(name, 0);
  WorkClutchLever();
  WorkBrakeLever();
  Ease(AccAnimationFloat, BikeRideScript->acceleration, 17, dt());

  const cockpitanimators& hands = *CockpitPlayer->Get<cockpitanimators>();
  hands.L_Hand->SetWeight(cockpitanimators::kClutchLayer, ClutchAnimationFloat);
  hands.R_Hand->SetWeight(cockpitanimators::kBrakeLayer, BrakeAnimationFloat);
  hands.R_Hand->SetWeight(cockpitanimators::kThrottleLayer, AccAnimationFloat);
}

// A weight of 1 has the fingers stretched out on the lever; less is a squeeze or, at 0, the grip.
void Rider::WorkClutchLever() {
  const Ride& ride = *BikeRideScript;
  const bool covered = ride.clutch > 0.1f || ride.Engine_Rpm > ride.Engine_MaxRpm - 4000 ||
                       ride.Engine_Rpm < ride.Engine_IdleRpm + 3000;
  if (!covered) return LetGoOfLever(ClutchAnimationFloat, Release_L_Leaver_Anim, 20);
  Ease(ClutchAnimationFloat, Release_L_Leaver_Anim ? Clamp01(1 - ride.clutch) + 0.4f : 1, 14, dt());
  if (ClutchAnimationFloat > 0.9f) Release_L_Leaver_Anim = true;
}

void Rider::WorkBrakeLever() {
  const Ref<TouchControlls> touch =
      TouchControllScript ? TouchControllScript->Get<TouchControlls>() : nullptr;
  const float by_touch = touch ? touch->brakeSmooth : 0;
  const float by_axis = Use<Input>().Axis("Braking_Player0");
  if (by_axis <= 0.1f && by_touch <= 0.1f) {
    leaver_R_delay = 0;
    return LetGoOfLever(BrakeAnimationFloat, Release_R_Leaver_Anim, 10);
  }
  leaver_R_delay += dt();
  Ease(BrakeAnimationFloat, leaver_R_delay <= 0.15f ? 1.4f : 1.2f - by_axis - by_touch, 14, dt());
  Release_R_Leaver_Anim = true;
}

// The fingers open first, and then go back to the grip.
void Rider::LetGoOfLever(float& weight, bool& fingers_on, float rate_to_rest) {
  if (!fingers_on) return Ease(weight, 0, rate_to_rest, dt());
  Ease(weight, 1, 10, dt());
  fingers_on = weight <= 0.9f;
}

}  // namespace zav

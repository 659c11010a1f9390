/*
 * Poses the rider from the bike's lean, steering and wheel contact by holding clips at a computed
 * point and easing layer weights. Steer copies the bike's values, picks a ground or air stance,
 * then has LeadIntoTurn update the lead, and only then works out the turn pose, so the pose uses
 * this call's results. The stances share steer_type, which runs from sitting towards standing, and
 * steer_type_lerp, the sideways steer.
 */
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"

namespace zav {

void Rider::Steer() {
  const Ride& ride = *BikeRideScript;
  Animator& animator = *thisStateMachine;
  animator.PlayAt("Leaning", kLeanLayer, 0.5f - LeaningFloat);
  LeansidewaysFloat = ride.LeaningSideToAnim;
  SteeringFloat = ride.steeringandshaking / 100;
  ride.FrontWheelTouchGround() && ride.RearWheelTouchGround() ? ChooseStanceOnGround() : ChooseStanceInAir();
  LeadIntoTurn();

  // The middle of the clip is straight ahead. A steer of 0.2 with a lead of 0.1 gives 0.2, and a
  // sum beyond 0.5 either way is held at the clip's end.
  const float turn = Clamp01(0.5f - (steer_type_lerp + anim_SteeringLeaningController));
  animator.PlayAt("Steering", kUpperBodyLayer, turn);
  animator.PlayAt("Steering", kLegsLayer, turn);
  animator.SetParameter("SteeringType", steer_type);
  Ease(footout_weight, 1, ride.AnyWheelTouchesGround() ? 1 : 4, dt());
  Ease(steer_weight, 1, !ride.cockpit && ride.Airborne() ? 5 : 1, dt());
  animator.SetWeight(kFootDownLayer, changefootweight);
  animator.SetWeight(kLegsLayer, footout_weight);
  animator.SetWeight(kUpperBodyLayer, steer_weight);
}

// He sits through turns and just after a landing, and stands on fast dirt.
void Rider::ChooseStanceOnGround() {
  const Ride& ride = *BikeRideScript;
  // ChooseStanceInAir refills this to 1, so once both wheels are down it stays above 0 for half a
  // second.
  if (GroundHitSit > -1) GroundHitSit -= 2 * dt();
  const bool slow = bikespeed <= 8;
  Ease(steer_type_lerp, slow ? SteeringFloat : -LeansidewaysFloat, 15, dt());
  const float crouch = Clamp(Physics_Bump_Y_Float, -1, 0);
  if (slow || std::abs(LeansidewaysFloat) > 0.15f || ride.kmh < 70) {
    Ease(steer_type, 0.5f * SpringForceRider, slow ? 1 : 4, dt());
  } else if (GroundHitSit > 0) {
    Ease(steer_type, 0, 7, dt());
  } else if (!dirt) {
    Ease(steer_type, crouch, 4, dt());
  } else {
    ride.IsSnowMobile() ? Ease(steer_type, 0, 4, dt()) : Ease(steer_type, crouch + 1, 1, dt());
  }
}

void Rider::ChooseStanceInAir() {
  const Ride& ride = *BikeRideScript;
  GroundHitSit = 1;
  Ease(steer_type_lerp, -LeansidewaysFloat, 15, dt());
  if (ride.RearWheelTouchGround()) {
    dirt&& ride.IsSnowMobile() ? Ease(steer_type, 0, 5, dt())
                               : Ease(steer_type, 1 - SpringForceRider, 1, dt());
  } else if (std::abs(steer_type_lerp) <= 0.2f) {
    Ease(steer_type, 2, 0.5f, dt());
  } else if (ride.Airborne()) {
    Ease(steer_type, 2, 3, dt());
  }
}

// As a turn begins he moves once with the input, into it at speed and against it below, and then settles.
void Rider::LeadIntoTurn() {
  const Ride& ride = *BikeRideScript;
  const auto ease = [&](float target, float rate) {
    Ease(anim_SteeringLeaningController, target, rate, dt());
    Ease(anim_SteeringLeaningController_Legs, target, rate, dt());
  };
  if (!ride.FrontWheelTouchGround() || !ride.RearWheelTouchGround())
    return ease(0, steer_type > 1.3f ? 1 : 6);
  const float input = Use<Input>().Axis("Steering_Player0");
  bool& led = anim_SteeringLeaningController_bool;
  if (led) {
    ease(0, 2);
    led = std::abs(input) >= 0.1f;
  } else {
    // A full input of 1 aims for 0.4 above 80 km/h and about -0.67 below. Passing 0.2 sets the
    // latch, which sends the lead back to 0 until the input drops under 0.1, so a held turn leads
    // only once.
    ease(input / (ride.kmh > 80 ? 2.5f : -1.5f), 0.5f);
    led = std::abs(anim_SteeringLeaningController) > 0.2f;
  }
}

}  // namespace zav

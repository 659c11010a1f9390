/*
 * Turns what the bike does into the pose of a rider who is ridden on this device. In each step
 * StepOwnPose first copies the bike's forces and speed into the rider's fields, then eases leans
 * and stances from them, and last hands the results to the animator as layer weights, play
 * positions and parameters. Most values are eased fields that carry over from step to step, so the
 * order of the calls decides whether a method sees this step's value or the last one's. The garage
 * takes an early way out with a fixed pose.
 */
#include "bike/camera/camera_ride.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "bike/tyres/tire_whear.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "race/main_camera.h"

namespace zav {

void Rider::StepOwnPose() {
  const Ride& ride = *BikeRideScript;
  Ease(trickweight, trick, 3, dt());
  // Must run before the leans are eased, as they read the dirt, speed and spring values that it
  // sets.
  FeelForces();
  FeelContacts();
  if (ride.Ride_Enabled) TestJolts();
  ResetFalling();
  if (RiderClothes) RiderClothes->SetFloat("DirtAmount", ride.TirePhysics_Script->Cleanliness());
  EaseLeans();
  ChooseLeaningType();
  EaseStanding();
  // Leaves before the levers, head and steering, which would set weights against the garage pose.
  if (Garage) return PoseInGarage();

  // Not during a fall: he then has no parent, and a zero local pose would move him to the world's
  // origin.
  if (!FallOf && (object().local_position() != Vec3(0) || object().local_rotation() != Quat{})) {
    object().SetLocalPose(Vec3(0), {});
  }
  thisStateMachine->SetWeight(kTrickLayer, trickweight);
  WorkLevers();
  TurnHead();
  ShowBodyOrArms();
  // While a trick plays on the lean layer, steering and the landing test are left out so that they
  // don't disturb it.
  if (!thisStateMachine->IsIn("Tricks", kLeanLayer)) {
    TestLanding();
    Steer();
  }
  Idle();
  AbsorbBumps();
  if (ride.cockpit && !AI) WorkCockpitLevers();
  SendPose();
}

void Rider::FeelForces() {
  const Ride& ride = *BikeRideScript;
  Bike_Forces = ride.physicsForces.Realtime_Force;
  Bike_RotationForces = ride.physicsForces.Rotation_Force;
  // PhysicsAmount scales only the smoothed copies; the raw forces also go into the lean and
  // SendPose unscaled.
  Ease(SmoothPhysics_Bike_Forces, Bike_Forces * PhysicsAmount, 1, dt());
  Ease(SmoothPhysics_Bike_RotationForces, Bike_RotationForces * PhysicsAmount, 1, dt());
  SpringForceRider = ride.Airborne() ? 0 : ride.SpringToAnim + 0.17f;
  dirt = ride.OnDirt();
  bikespeed = ride.speed();
}

void Rider::EaseLeans() {
  const Ride& ride = *BikeRideScript;
  // Builds up slowly and fades quickly: an acceleration of 1 aims at 0.2 with rate 0.25, and
  // letting go aims at 0 with rate 2.
  ride.acceleration > 0.1f ? Ease(AccelerationSmooth, ride.acceleration / 5, 0.25f, dt())
                           : Ease(AccelerationSmooth, 0, 2, dt());
  ride.brakePower > 0.1f ? Ease(BrakeSmooth, 0.1f, 1, dt()) : Ease(BrakeSmooth, 0, 2, dt());

  if (!ride.AnyWheelTouchesGround()) {
    // In the air he leans against the bike's roll. On the rear wheel alone he straightens up, and
    // with the front wheel down he leans only once the roll passes 0.3.
    Ease(SmoothSteerLean, -LeansidewaysFloat, 3, dt());
  } else if (!ride.FrontWheelTouchGround()) {
    Ease(SmoothSteerLean, 0, 1, dt());
  } else if (std::abs(LeansidewaysFloat) > 0.3f) {
    // A LeaningSideToAnim of 0.2 gives 0.6; from a third upward the lean is full.
    Ease(SmoothSteerLean, Clamp(ride.LeaningSideToAnim * 3, -1, 1), 1, dt());
  } else {
    Ease(SmoothSteerLean, 0, 4, dt());
  }
  Steering_Lean_Steering_Legs = SmoothSteerLean;

  if (std::abs(SteeringFloat) < 0.1f) {
    // With the bars nearly straight only the bike's pitch counts. A LeaningSoft of 0.7 gives -0.35
    // without automatic; with it, -0.5 while the rear wheel is down and 0.35 when it is not.
    LeaningFloat = ride.LeaningSoft * (!automatic ? -0.5f : ride.RearWheelTouchGround() ? -1 / 1.4f : 0.5f);
  } else {
    Ease(AccelerationSmooth, 0, 5, dt());
    Ease(BrakeSmooth, 0, 5, dt());
    // The call still reads the LeaningFloat of the step before, because the assignment comes after
    // it.
    LeaningFloat = ride.LeaningSoft / -1.4f * 0.5f - normalizedNonControlableLeaning();
  }
}

float Rider::normalizedNonControlableLeaning() const {
  // Once he is this far back nothing more is added, which limits the feedback through
  // LeaningFloat.
  if (LeaningFloat > 0.4f) return 0;
  const float sway = (SmoothPhysics_Bike_Forces.z + SmoothPhysics_Bike_Forces.y) / 6;
  const float rear_bump = (0.7f - BikeRideScript->TirePhysics_Script->RandomNum[0]) * -0.5f;
  // The caller subtracts this sum, so braking moves him forward. At rest with RandomNum[0] at 0.5,
  // the bump's -0.1 and the constant 0.1 cancel out.
  return BrakeSmooth + sway - SpringForceRider + rear_bump + Bike_RotationForces.x / 5 + 0.1f;
}

void Rider::ChooseLeaningType() {
  const bool grounded = BikeRideScript->AnyWheelTouchesGround();
  if (!dirt) {
    Ease(LeaningType, grounded ? 0 : 0.5f, 0.5f, dt());
  } else if (ForcefullHit) {
    // A hard landing on dirt goes before speed and lean, and its rate of 10 makes it show at once
    // where the others drift.
    Ease(LeaningType, 0.75f, 10, dt());
  } else if (bikespeed > 10 && std::abs(SmoothSteerLean) < 0.1f) {
    Ease(LeaningType, 0.25f, 0.5f, dt());
  } else {
    Ease(LeaningType, grounded ? 0 : 0.25f, 1, dt());
  }
}

// At a standstill he puts a foot down, unless it is on the brake.
void Rider::EaseStanding() {
  // The comparisons serve as targets of 0 or 1.
  Ease(steertoidlefloat, bikespeed <= 2, 6, dt());
  Ease(changefootweight, bikespeed < 2 && !BikeRideScript->frontbraking, 2, dt());
  Ease(SideLeanType, 1, 1, dt());
  Animator& animator = *thisStateMachine;
  animator.SetParameter("Bike_Speed", bikespeed);
  animator.SetParameter("LeaningType", LeaningType);
  animator.SetParameter("SideLeanType", SideLeanType);
  animator.SetParameter("SteerToIdle", steertoidlefloat);
}

// Also called from OnStep for a rider without a bike, so nothing here may touch BikeRideScript.
void Rider::PoseInGarage() {
  Animator& animator = *thisStateMachine;
  object().SetLocalPose(GaragePos, Quat::Euler(GarageRot));
  // 0.5 is the middle of the clip: a SteeringFloat of 0.2 plays it at 0.3.
  animator.PlayAt("Steering", kUpperBodyLayer, 0.5f - SteeringFloat);
  animator.PlayAt("SteerLean", kLegsLayer, SmoothSteerLean + 0.5f);
  for (const int layer :
       {kUpperBodyLayer, kLegsLayer, kFootDownLayer, kHandsLayer, kGearFootLayer, kResetLayer}) {
    animator.SetWeight(layer, 0);
  }
  animator.SetWeight(kTrickLayer, 1);
}

void Rider::WorkLevers() {
  const Ride& ride = *BikeRideScript;
  Animator& animator = *thisStateMachine;
  Ease(Hand_Weight, ChangeGearAuto, 15, dt());
  Ease(Foot_Weight, ChangeGearAuto, 5, dt());
  if (ChangeGearAuto || ride.clutch > 0) animator.Play("Clutch", kHandsLayer);
  if (ride.brakePower > 0) animator.Play("Brake", kHandsLayer);
  // An automatic shift lasts until the foot has visibly moved; clearing the flag then lets hand
  // and foot sink back.
  if (Foot_Weight > 0.9f) ChangeGearAuto = false;

  const bool squeezing = ride.clutch > 0 || ride.brakePower > 0 || ChangeGearAuto;
  // Aiming past 1 brings the hand to full weight sooner.
  squeezing ? Ease(Hand_Weight, 1.8f, 15, dt()) : Ease(Hand_Weight, 0, 5, dt());
  animator.SetWeight(kHandsLayer, Hand_Weight);

  const Input& input = Use<Input>();
  Ease(Foot_Weight, ChangeGearAuto || input.Held(Key::kLeftShift) || input.Held(Key::kLeftCtrl), 5, dt());
  // The gear foot gives way as soon as the foot-down weight reaches 0.3, so that two layers don't
  // pull at the legs together.
  animator.SetWeight(kGearFootLayer, changefootweight < 0.3f ? Foot_Weight : 0);
}

// He keeps his eyes on the track.
void Rider::TurnHead() {
  Ease(HeadX_Smooth, -SteeringFloat, 3, dt());
  if (AI) return;
  const Ride& ride = *BikeRideScript;
  // The helmet view doesn't turn the head sideways, and in the air it turns half as far as on the
  // ground.
  const float turn = ride.cockpit ? 0 : ride.AnyWheelTouchesGround() ? 4 : 2;
  thisStateMachine->SetParameter("HeadMotion_X", HeadX_Smooth * turn);
  thisStateMachine->SetParameter("HeadMotion_Y", ride.normalizedX() / (ride.cockpit ? 150.0f : 100.0f));
}

void Rider::Idle() {
  Animator& animator = *thisStateMachine;
  // Cam is looked up only for local human riders, so a computer rider asks for the main camera
  // himself.
  const Ref<CameraRide> camera = AI ? OnMainCamera<CameraRide>(world()) : Cam;
  const bool on_parade = AI && camera && camera->RaceIntro;
  if (BikeRideScript->Ride_Enabled && !on_parade) return animator.SetWeight(kRidingLayer, 1);

  // Runs after the trick weight was set in this step, and overrides it.
  animator.SetWeight(kTrickLayer, 1);
  animator.SetWeight(kRidingLayer, 0);
  animator.SetWeight(kHandsLayer, 0);
  if (on_parade) {
    // Each starts somewhere else, or the whole grid would fidget in step.
    if (!animator.IsIn("Idle_Race_AI", kTrickLayer)) {
      // Only on entering the state; otherwise he would jump to another random point in each step.
      animator.PlayAt("Idle_Race_AI", kTrickLayer, random().Range(0, animator.StateLength(kLeanLayer)));
    }
  } else if (camera) {
    const bool racing = camera->RaceIntro || camera->CameraIsAnimated;
    animator.Play(!racing ? "Idle" : AI ? "Idle_Race_AI" : "Idle_Race", kTrickLayer);
  }
}

void Rider::AbsorbBumps() {
  const Ride& ride = *BikeRideScript;
  // Compares the last eased value with the one before it and stores it in the same go. He sinks at
  // rate 7 but comes back up at 3, like a damped spring.
  const bool rebounding = Bump_forces_Y > std::exchange(Bump_forces_Y_old, Bump_forces_Y);
  Ease(Bump_forces_Y, ride.SpringToAnim * -1.3f, rebounding ? 3 : 7, dt());
  const bool tyre_rising = TireBumpingForce > std::exchange(TireBumpingForce_old, TireBumpingForce);
  // A BumpingForce of 0.4 aims at -0.13, or at -0.1 while the value is rising.
  Ease(TireBumpingForce, (ride.TirePhysics_Script->BumpingForce - (tyre_rising ? 0.1f : 0)) / -3, 8, dt());

  const float cornering = std::abs(SmoothSteerLean);
  // Divided by -7 below, so at speed dirt lowers him by 0.1 and a straight road raises him by
  // about 0.07.
  const float tuck = !ride.FrontWheelTouchGround() ? 0 : dirt ? 0.7f : cornering > 0.3f ? 0 : -0.5f;
  ride.kmh > 60 ? Ease(SpeedForce, tuck, 1, dt()) : Ease(SpeedForce, 0, 3, dt());
  const float stance = ride.RearWheelTouchGround() ? (cornering > 0.25f ? -0.4f : 0.4f)
                                                   : (cornering > 0.25f ? -0.5f : 0) + ride.acceleration;
  Ease(LeaningFloatLerp, 2 * LeaningFloat + stance, 3, dt());

  const float height = ride.normalizedX() / 50 + 0.1f + TireBumpingForce +
                       Clamp(Bump_forces_Y, -0.6f, 0.15f) - SpeedForce / 7 + LeaningFloatLerp;
  if (ride.cockpit) {
    // Taken without easing in the helmet view; the other branches smooth it.
    Physics_Bump_Y_Float = height;
  } else if (steer_type > 1.3f) {
    Ease(Physics_Bump_Y_Float, Clamp(height, -1, 0.1f), 6, dt());
  } else if (ride.kmh < 15 && AccelerationSmooth > 0.01f) {
    // Pulling away from below 15 km/h puts him into the deepest crouch.
    Ease(Physics_Bump_Y_Float, -1, 3, dt());
  } else {
    // An AccelerationSmooth of 0.2 lowers him by 0.4.
    Ease(Physics_Bump_Y_Float, height - 2 * AccelerationSmooth, 6, dt());
  }
}

void Rider::SendPose() {
  Animator& animator = *thisStateMachine;
  // Uses the raw force, so a jolt shows here sooner than in the smoothed leans.
  Ease(RiderPos_Steering_3D.y, BikeRideScript->LeaningSoft + Bike_Forces.z / -1.7f, 3, dt());
  animator.SetWeight(kResetLayer, 0);
  animator.SetParameter("Physics_Bump_Y", Physics_Bump_Y_Float);
  animator.SetParameter("Steering_Lean_Steering_Legs", Steering_Lean_Steering_Legs);
  animator.SetParameter("Steering_Lean_Steering", 1.6f * SteeringFloat);
  animator.SetParameter("RacePos_Steering_X", RiderPos_Steering_3D.x);
  animator.SetParameter("RacePos_Steering_Y", RiderPos_Steering_3D.y);
}

}  // namespace zav

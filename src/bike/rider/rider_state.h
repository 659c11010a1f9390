#pragma once

#include <string>

#include "platform/scene/component.h"

// The fields of Rider, by concern.
namespace zav {

// The layers of the rider's state machine.
enum RiderLayer {
  kLeanLayer,
  kUpperBodyLayer,
  kLegsLayer,
  kFootDownLayer,
  kSpareLayer,
  kTrickLayer,  // Also flinches, idling and the garage's poses.
  kHandsLayer,
  kGearFootLayer,
  kRidingLayer,
  kResetLayer,
};

// The pose of a rider who is ridden elsewhere or replayed. Whoever receives it writes the first of each pair,
// and the rider eases the second toward it.
struct StreamedPose {
  float Final_Leaning_Sync = 0, Final_Leaning_Sync_LERP = 0;  // Play positions of the first three layers.
  float Final_Steering_Up_Sync = 0, Final_Steering_Up_Sync_LERP = 0;
  float Final_Steering_Down_Sync = 0, Final_Steering_Down_Sync_LERP = 0;
  float Final_idle_Layer = 0, Final_idle_Layer_LERP = 0;      // Weight of the foot-down layer.
  float Final_SteeringType = 0, Final_SteeringType_LERP = 0;  // The rest are the parameters of these names.
  float Final_LeaningType = 0, Final_LeaningType_LERP = 0;
  float Final_HeadMotion_X = 0, Final_HeadMotion_X_LERP = 0;
  float Final_HeadMotion_Y = 0, Final_HeadMotion_Y_LERP = 0;
  float Final_RacePos_Steering_X = 0, Final_RacePos_Steering_X_LERP = 0;
  float Final_Physics_Bump_Y = 0, Final_Physics_Bump_Y_LERP = 0;
  float Final_Steering_Lean_Steering = 0, Final_Steering_Lean_Steering_LERP = 0;
  bool Mp_Falling = false;   // Set by a local rider's own falls too, for sending.
  bool Mp_FallOnce = false;  // That fall has been acted out.
};

// What a local rider works his pose out from, and the eased steps on the way.
struct RiderPose {
  bool automatic = false;   // He leans further, and against the bike in the air.
  float PhysicsAmount = 1;  // How much he sways with jolts.
  bool dirt = false;
  float bikespeed = 0;  // u/s
  Vec3 Bike_Forces;     // This step's jolts, in the bike's axes.
  Vec3 Bike_RotationForces;
  Vec3 SmoothPhysics_Bike_Forces;
  Vec3 SmoothPhysics_Bike_RotationForces;
  float SpringForceRider = 0;  // How far the rear is compressed.
  float AccelerationSmooth = 0;
  float BrakeSmooth = 0;

  float LeaningFloat = 0;  // Positive is back.
  float LeaningFloatLerp = 0;
  float LeaningType = 0;
  float SideLeanType = 0;
  float LeansidewaysFloat = 0;  // The bike's roll; positive is left.
  float SmoothSteerLean = 0;    // His own.
  float Steering_Lean_Steering_Legs = 0;
  float SteeringFloat = 0;                   // The bars' angle / 100.
  float steer_type = 0;                      // 0 sits, 1 stands, 2 flies.
  float steer_type_lerp = 0;                 // How far he turns with the bike.
  float anim_SteeringLeaningController = 0;  // His lead into a turn,
  float anim_SteeringLeaningController_Legs = 0;
  bool anim_SteeringLeaningController_bool = false;  // and whether he has made it.
  float HeadX_Smooth = 0;
  Vec2 RiderPos_Steering_3D;

  float Physics_Bump_Y_Float = 0;  // -1 is a deep crouch.
  float Bump_forces_Y = 0;         // From the suspension.
  float Bump_forces_Y_old = -1;
  float TireBumpingForce = 0;
  float TireBumpingForce_old = -1;
  float SpeedForce = 0;
  float GroundHitSit = 0;  // Falls from 1 to -1 in the second after a landing.

  float steertoidlefloat = 0;  // 1 at a standstill.
  float changefootweight = 0;  // These six are layer weights.
  float trickweight = 0;
  float Hand_Weight = 0;
  float Foot_Weight = 0;
  float footout_weight = 0;
  float steer_weight = 0;
  bool ChangeGearAuto = false;  // The gearbox has shifted, and he should seem to have done it.
};

// The arms that the helmet views show in place of the body.
struct RiderCockpit {
  Ref<Object> CockpitPlayer;
  bool needtoresetAnimation = false;
  float ClutchAnimationFloat = 0;  // Weights of the hands' layers.
  float BrakeAnimationFloat = 0;
  float AccAnimationFloat = 0;
  bool Release_L_Leaver_Anim = false;  // The fingers are on the lever.
  bool Release_R_Leaver_Anim = false;
  float leaver_R_delay = 0;  // Seconds that the brake has been held.
};

struct RiderStunts {
  List<std::string> tricks_Anim;       // States of the trick layer; in the garage, poses.
  int trick_id = 0;                    // The player's next trick.
  bool trick = false;                  // A trick or a flinch is playing.
  bool externalbuttontrickUi = false;  // The trick stick is pushed.
  bool TrickHasSet = false;            // A computer rider has chosen
  int setTrick = 0;                    // this one.

  bool FallOf = false;            // He is a ragdoll.
  float time = 0;                 // Seconds since he fell.
  float ForceFallMultiplier = 1;  // Scales the jolts that he can take.
  bool ragdollforces = true;      // The next fall throws him.
  bool ForcefullHit = false;      // He has just taken a hard landing,
  float ForcefullPart = 0;        // this many seconds ago.
  bool SideHittingCollision_left = false;
  bool SideHittingCollision_right = false;
  bool HeadHittingCollision = false;
};

}  // namespace zav

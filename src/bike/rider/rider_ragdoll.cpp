/*
 * Throws the rider off as a ragdoll and seats him again. Ragdoll is the gate for both directions,
 * and Fall and Return do the switch between animator and physics. ResetFalling, called in each
 * step, counts the seconds on the ground and ends in Remount, which halts the bike and goes back
 * through Ragdoll. FallOf tells which of the two states he is in.
 */
#include "bike/camera/camera_ride.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "race/display/fall_ui.h"
#include "race/main_camera.h"
#include "race/replay/replay_system.h"

namespace zav {
namespace {

constexpr float kSecondsDown = 5;
constexpr float kThrow = 3000;  // Force for each u/s that the bike had before the crash.

}  // namespace

void Rider::Ragdoll(bool rben) {
  if (!MayFallOrReturn()) return;
  // Set before the AI test, so a computer rider's flag changes although his body never goes limp.
  if (Local) Mp_Falling = rben;
  if (AI) return;
  if (!Local) BikeRideScript->Ride_Enabled = false;
  // Asking for the state he is already in does nothing, so a second hit on the ground can't throw
  // him again.
  if (rben != FallOf) rben ? Fall() : Return();
}

bool Rider::MayFallOrReturn() const {
  if (!BikeRideScript || ReplaySystem::InPlayback()) return false;
  // A copy obeys without further tests, since its owner has already made them.
  if (!Local) return true;
  const Ref<CameraRide> camera = AI ? nullptr : OnMainCamera<CameraRide>(world());
  return BikeRideScript->Ride_Enabled && !(camera && camera->RaceIntro);
}

void Rider::Fall() {
  // The animator must stop first, or it would go on posing the bones that physics now moves.
  thisStateMachine->SetEnabled(false);
  SetLimp(true);
  if (std::exchange(ragdollforces, false) && RiderBase_Body) {
    // Needs the limbs limp already, as a kinematic body ignores forces. A Delayed_Force of 2 gives
    // 6000.
    RiderBase_Body->AddForce(BikeRideScript->physicsForces.Delayed_Force * kThrow);
  }
  object().SetParent(nullptr);
  FallOf = true;
}

void Rider::Return() {
  if (!PivotTransform) return object().Destroy();
  SetLimp(false);
  for (const Limb& limb : limbs_) limb.body->object().SetLocalPose(limb.rest_position, limb.rest_rotation);
  object().SetParent(PivotTransform);
  object().SetLocalPose(Vec3(0), {});
  // Only after SetParent is the root that of the bike, which is thereby set upright; before it, he
  // would be his own root.
  object().root().SetRotation({});
  thisStateMachine->SetEnabled(true);
  thisStateMachine->Reset();
  ragdollforces = true;
  FallOf = trick = false;
  // What he touched where he lay must not throw him off again.
  SideHittingCollision_left = SideHittingCollision_right = HeadHittingCollision = false;
}

void Rider::SetLimp(bool limp) {
  for (const Limb& limb : limbs_) {
    limb.body->kinematic = !limp;
    // While he rides, only the upper arms feel contacts, through their box sensors; in a fall all
    // limbs collide and the sensors are off.
    limb.body->detect_collisions = limp || limb.senses;
    if (const Ref<BoxCollider> sensor = limb.body->Get<BoxCollider>(); sensor && limb.senses)
      sensor->SetEnabled(!limp);
  }
}

void Rider::ResetFalling() {
  if (!FallOf) return;
  const Ref<Object> camera = world().FindWithTag("MainCamera");
  // Without a main camera the timer stands still and he stays down.
  if (!camera) return;
  if (Local && !BikeRideScript->AI) ShowCrash(*camera);
  if (time >= kSecondsDown) return Remount();
  time += dt();
}

void Rider::Remount() {
  Ride& ride = *BikeRideScript;
  time = 0;
  ride.Halt();
  thisStateMachine->SetWeight(kResetLayer, 1);
  // Makes the cockpit arms settle into their rest pose again.
  needtoresetAnimation = true;
  Ragdoll(false);
  Mp_FallOnce = false;
  if (const Ref<CameraRide> view = OnMainCamera<CameraRide>(world()))
    ride.CameraChangeTo(view->TempCameraInt);
}

void Rider::ShowCrash(Object& camera) {
  if (const Ref<FallUI> overlay = camera.Get<FallUI>()) {
    overlay->Cockpit = BikeRideScript->cockpit;
    overlay->Falling();
  }
  const Ref<CameraRide> view = camera.Get<CameraRide>();
  if (!view) return;
  // Asked before cameraint is overwritten below. The body is hidden in a helmet view and has to
  // show for the chase camera.
  if (view->InHelmetView()) {
    SetPlayerVisibilityForCockPit(true);
    view->justSwitchedToCrashCam = true;
  }
  view->cameraint = CameraRide::kChase;
}

}  // namespace zav

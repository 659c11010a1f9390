/*
 * Sets a rider up and decides in each step where his pose comes from. OnCreate gathers his parts
 * and the rest pose of his limbs, and OnFirstFrame settles whose he is and which helmet he wears.
 * After that OnStep picks one path: the garage pose for a rider without a Ride, eased streamed
 * values for a copy or a replay, and otherwise a pose worked out from the bike. The helmet, shadow
 * and layer helpers at the end work on the objects that hang from him.
 */
#include "bike/rider/rider.h"

#include "bike/camera/camera_ride.h"
#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "race/main_camera.h"
#include "race/replay/replay_system.h"

namespace zav {
namespace {

// Times the step's length this is the share of the gap that is closed: with a step of 0.02 s, 17 *
// 0.02 = 0.34 of it.
constexpr float kStreamRate = 17;

// Helmets 4 and 6 have shapes of their own; the others are paint jobs.
int HelmetModel(int helmet) { return helmet == 6 ? 3 : helmet == 4 ? 1 : 0; }

}  // namespace

ZAV_COMPONENT(Rider) {
  ZAV_FIELDS(Bike, AI, Local, Garage, GaragePos, GarageRot, garagePose, Rig_Root_Transform, RiderBase_Body,
             Helmet, HelmetMesh, RiderClothes, HideWithAlphaClipingMaterials, CockpitPlayer, automatic,
             PhysicsAmount, RiderPos_Steering_3D, tricks_Anim, trick_id, trick, FallOf, time,
             ForceFallMultiplier, Mp_Falling);
  ZAV_ACTIONS(SelectHelmet, GarageAnimationsTrigger, trickvalue, DoTrick, Ragdoll);
}

void Rider::OnCreate() {
  PivotTransform = object().parent();
  thisStateMachine = Get<Animator>();
  // Lets OnStep tell a bike that has gone from one that was never there; only the first removes
  // the rider.
  had_bike_ = static_cast<bool>(Bike);
  if (Bike) {
    BikeRideScript = Bike->Get<Ride>();
    BikeBody = Bike->Get<RigidBody>();
  }
  // The rest poses must be taken before the first fall moves the bones, since Return puts them
  // back. SetLimp walks this list, so it has to be filled first.
  for (const Ref<RigidBody>& body : object().GetAllInChildren<RigidBody>()) {
    const Object& bone = body->object();
    limbs_.push_back(
        {body, bone.local_position(), bone.local_rotation(), bone.name().starts_with("DEF-upper_arm.")});
  }
  SetLimp(false);
}

void Rider::OnFirstFrame() {
  const Ref<PlayerBeh> binding = Bike ? Bike->Get<PlayerBeh>() : nullptr;
  // Without a bike or a binding nobody else can own him, so he counts as local.
  Local = !binding || binding->owned;
  if (Local) SelectHelmet(AI ? 0 : Use<Preferences>().GetInt("Rider_Helmet", 0), false);
  if (!Garage) return;
  trick_id = 0;
  GarageAnimationsTrigger(true);
}

void Rider::OnFrame() {
  if (Local && !AI) {
    // Both lookups are repeated in each frame until they succeed, and then cost nothing more.
    if (!Cam) Cam = OnMainCamera<CameraRide>(world());
    if (!TouchControllScript) TouchControllScript = world().FindWithTag("Canvas");
  }
  if (BikeRideScript) ReadTrickKeys();
}

void Rider::OnStep() {
  // Has to come first: further down, a missing Ride would be taken for the garage.
  if (had_bike_ && !Bike) {
    if (Cam) Cam->StepOff(object());
    return object().Destroy();
  }
  Garage = InGarage(world()) || !BikeRideScript;
  // Local is only raised here; leaving the garage does not lower it again.
  if (Garage) Local = true;
  if (!BikeRideScript) return PoseInGarage();
  const bool replayed = ReplaySystem::InPlayback();
  !Local || replayed ? FollowStream() : StepOwnPose();
}

void Rider::FollowStream() {
  Animator& animator = *thisStateMachine;
  // Stores the eased value as well as returning it, so the next step goes on from what the
  // animator was last given.
  const auto follow = [&](float& eased, float streamed) {
    return eased = Lerp(eased, streamed, kStreamRate * dt());
  };
  for (const int layer : {kUpperBodyLayer, kLegsLayer, kRidingLayer}) animator.SetWeight(layer, 1);
  // Tricks, levers and the gear foot have no streamed values, so their layers stay silent on a
  // copy.
  for (const int layer : {kSpareLayer, kTrickLayer, kHandsLayer, kGearFootLayer, kResetLayer})
    animator.SetWeight(layer, 0);
  animator.SetWeight(kFootDownLayer, follow(Final_idle_Layer_LERP, Final_idle_Layer));
  animator.SetParameter("SteeringType", follow(Final_SteeringType_LERP, Final_SteeringType));
  animator.SetParameter("LeaningType", follow(Final_LeaningType_LERP, Final_LeaningType));
  animator.SetParameter("RacePos_Steering_X",
                        follow(Final_RacePos_Steering_X_LERP, Final_RacePos_Steering_X));
  animator.SetParameter("Physics_Bump_Y", follow(Final_Physics_Bump_Y_LERP, Final_Physics_Bump_Y));
  animator.SetParameter("Steering_Lean_Steering",
                        follow(Final_Steering_Lean_Steering_LERP, Final_Steering_Lean_Steering));
  animator.SetParameter("HeadMotion_X", follow(Final_HeadMotion_X_LERP, Final_HeadMotion_X));
  animator.SetParameter("HeadMotion_Y", follow(Final_HeadMotion_Y_LERP, Final_HeadMotion_Y));
  // What is streamed is the owner's play position itself, so the copy leans as its owner does.
  animator.PlayAt("Leaning", kLeanLayer, follow(Final_Leaning_Sync_LERP, Final_Leaning_Sync));
  animator.PlayAt("Steering", kUpperBodyLayer,
                  Clamp01(follow(Final_Steering_Up_Sync_LERP, Final_Steering_Up_Sync)));
  animator.PlayAt("Steering", kLegsLayer,
                  Clamp01(follow(Final_Steering_Down_Sync_LERP, Final_Steering_Down_Sync)));
  SetShadows(ShadowMode::kOn);

  // Mp_Falling is tested first, so Mp_FallOnce is raised only by a fall, and the ragdoll starts
  // once however long the flag stays up. Remount lowers it for the next fall.
  if (Mp_Falling && !std::exchange(Mp_FallOnce, true)) Ragdoll(true);
  if (!Mp_Falling && !FallOf) object().SetLocalRotation({});
  ResetFalling();
}

void Rider::SelectHelmet(int helmet, bool isgarage) {
  if (isgarage) {
    LogInfo("Spawning helmet{} {}", helmet, object().root().name());
    Helmet->DestroyChildren();
  }
  if (worn_) {
    worn_->SetParent(nullptr);  // Whoever looks for the new one in this frame must not find the old.
    worn_->SetActive(false);
    worn_->Destroy();
  }
  worn_helmet_ = helmet;
  // Helmet 6 takes entry 3, helmet 4 takes entry 1 and the others entry 0, so HelmetMesh needs at
  // least four entries.
  worn_ = world().Instantiate(*HelmetMesh[HelmetModel(helmet)], {.parent = Helmet});
  worn_->SetLocalPose(Vec3(0), {});
  worn_->SetLocalScale(Vec3(1));
  SetChildrenLayer(*Helmet, 0);
  // The new meshes have not been given the current mode. Forgetting it makes the next SetShadows
  // go through instead of stopping at an unchanged mode.
  shadows_.reset();
}

void Rider::GarageAnimationsTrigger(bool instant) { PlayTrick(trick_id, instant); }

void Rider::SetPlayerVisibilityForCockPit(bool isvisible) {
  for (const Asset<Material>& material : HideWithAlphaClipingMaterials) {
    // The cutoff is the same both ways; the switch alone decides whether it counts.
    material->SetFloat("_AlphaClip", isvisible ? 0 : 1);
    material->SetFloat("_Cutoff", 1);
  }
}

// The body's meshes hang from the rider's second child.
void Rider::SetShadows(ShadowMode mode) {
  // The meshes are searched only when the mode changes. Before the first call shadows_ is empty,
  // which equals no mode, so that call goes through.
  if (std::exchange(shadows_, mode) == mode) return;
  SetChildShadowCastingMode(object().Child(1), mode);
  SetChildShadowCastingMode(*Helmet, mode);
}

void Rider::SetChildShadowCastingMode(const Object& parent, ShadowMode mode) {
  for (const Ref<MeshRenderer>& mesh : parent.GetAllInChildren<MeshRenderer>(Search::kHiddenToo))
    mesh->shadows = mode;
}

void Rider::SetChildrenLayer(const Object& parent, int layer) {
  for (Object* child : parent.children()) {
    // Goes down the whole tree below the parent, which itself keeps its layer.
    child->SetLayer(layer);
    SetChildrenLayer(*child, layer);
  }
}

}  // namespace zav

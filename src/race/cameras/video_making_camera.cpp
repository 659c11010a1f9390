#include "race/cameras/video_making_camera.h"

#include "bike/camera/keep_in_sight.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "race/cameras/pointer_motion.h"
#include "shell/interface/find_child_with_name.h"

namespace zav {

ZAV_COMPONENT(VideoMakingCamera) {
  ZAV_FIELDS(Follow, FollowObj, Player_Obj, NPCLook_Obj, PosOffset, RotOffset, Vertical);
  ZAV_ACTIONS(FollowLockToggle, ChangeToVertical, Lock_To_Bike, Lock_To_Head, FocusOnTap, ChangeLookAt);
  type.Order(10);  // After the replay has moved the bike.
}

void VideoMakingCamera::OnFrame() {
  if (!Follow) {
    Nudge();
  } else if (FollowObj) {
    const Ref<RigidBody> followed = FollowObj->GetInParents<RigidBody>();
    object().SetPosition(KeepInSight(Use<Physics>(), FollowObj->position(), FollowObj->position() + PosOffset,
                                     followed.get()));
    object().LookAt(FollowObj->position());
  }
  object().Rotate(RotOffset);
}

void VideoMakingCamera::Nudge() {
  constexpr float kReach = 10;
  const Input& input = Use<Input>();
  const Vec3 push(input.Pressed(Key::kLeft) - input.Pressed(Key::kRight), 0,
                  input.Pressed(Key::kUp) - input.Pressed(Key::kDown));
  // Flown by hand, it stops short of props and the crowns of trees rather than entering them.
  object().SetPosition(KeepInSight(Use<Physics>(), object().position(),
                                   object().position() + push * kReach * Clamp01(clock().unscaled_delta),
                                   nullptr));
}

void VideoMakingCamera::FollowLockToggle() {
  Follow = !Follow;
  UpdateCameraRotationVertical();
}

void VideoMakingCamera::ChangeToVertical() {
  Vertical = !Vertical;
  UpdateCameraRotationVertical();
}

void VideoMakingCamera::UpdateCameraRotationVertical() {
  const float roll = Vertical ? 0 : -90;
  RotOffset.z = Follow ? roll : 0;
  if (!Follow) object().SetEuler({object().euler().x, object().euler().y, roll});
}

void VideoMakingCamera::SetFollowObjToNPCLook() {
  if (!FollowObj) return;
  NPCLook_Obj = FindChildWithName(*FollowObj, "NPC_LookAt");
  if (const Ref<Object> frame = FindChildWithName(*FollowObj, "Bike_c")) FollowObj = Player_Obj = frame;
}

void VideoMakingCamera::Lock_To_Bike() {
  FollowObj = Player_Obj;
  Follow = true;
}

void VideoMakingCamera::Lock_To_Head() {
  if (NPCLook_Obj) FollowObj = NPCLook_Obj;
  Follow = true;
}

void VideoMakingCamera::FocusOnTap() {
  const Input& input = Use<Input>();
  if (!PrimaryPressed(input)) return;
  const std::optional<RayHit> hit =
      Use<Physics>().Raycast(Get<Camera>()->ScreenToRay(PointerPosition(input)));
  if (!hit) return;
  Object& tapped = hit->collider->object();
  // The ground, the map's edge and its fixed scenery are each one body for the whole map, placed at its
  // corner or centre: a tap on them, as on the sky before the edge, is a tap on nothing to look at.
  if (tapped.name() == "Terrain_LOD0" || tapped.name() == "Terrain_LOD1" || tapped.root().name() == "Map")
    return;
  LogInfo("Tapped on object: {0}, Position: {1}, Rotation: {2}", tapped.name(), Print(tapped.position()),
          Print(tapped.rotation()));
  ChangeLookAt(tapped);
}

}  // namespace zav

/*
 * Two cameras that take their place from a target: one copies its pose with an offset, the other
 * watches it from where it stands or moves after it. Without a target both stay put.
 */
#include "race/cameras/follow_cameras.h"

#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(RacingObjectFCamera) { ZAV_FIELDS(Bike, offset); }
ZAV_COMPONENT(Cameraspectator) {
  ZAV_FIELDS(follow, LockAt, Offset, smooth_follow, follow_y, smooth_value, speedfollow);
}

void RacingObjectFCamera::OnFrame() {
  if (Bike) object().SetPose(Bike->position() + offset, Bike->rotation());
}

void Cameraspectator::OnLateFrame() {
  if (!LockAt) return;
  if (!follow) return object().LookAt(LockAt->position());
  constexpr float kSnap = 9999;
  speedfollow = smooth_follow ? smooth_value : kSnap;
  Vec3 target = LockAt->position() + Offset;
  // Takes the camera's own height in place of the sum, which also discards Offset.y.
  if (!follow_y) target.y = object().position().y;
  object().SetPosition(Lerp(object().position(), target, dt() * speedfollow));
}

}  // namespace zav

#pragma once

#include "platform/scene/component.h"

namespace zav {

// The replay's camera: it follows an object, or stands free and is nudged with the arrow keys.
class VideoMakingCamera : public Component {
 public:
  bool Follow = false;
  Ref<Object> FollowObj;
  Ref<Object> Player_Obj;   // The bike's frame.
  Ref<Object> NPCLook_Obj;  // The rider's head.
  Vec3 PosOffset;           // Along the world's axes.
  Vec3 RotOffset;           // Degrees, on top of the look direction.
  bool Vertical = true;     // Upright; otherwise it is rolled on its side.

  void FollowLockToggle();
  void SetFollowObjToNPCLook();
  void ChangeToVertical();
  void UpdateCameraRotationVertical();
  void Lock_To_Bike();
  void Lock_To_Head();
  void FocusOnTap();
  void ChangeLookAt(Ref<Object> target) { FollowObj = target; }

  void OnFrame() override;

 private:
  void Nudge();
};

}  // namespace zav

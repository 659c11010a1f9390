#pragma once

#include "platform/scene/object.h"

namespace zav {

// Smooths an object that is moved in physics steps, as physics does for the bodies that it is seen beside. It
// lets go as soon as anything else moves the object.
class StepBlend {
 public:
  void BeginStep(Object& object) {
    if (Holds(object)) object.SetLocalPose(to_.position, to_.rotation);
    from_ = Pose::Of(object);
    version_ = object.local_version();
  }

  void EndStep(const Object& object) {
    to_ = Pose::Of(object);
    blending_ = object.local_version() != version_ && to_.parent == from_.parent;
    version_ = object.local_version();
  }

  void Show(Object& object, float blend) {
    if (!Holds(object)) return;
    object.SetLocalPose(Lerp(from_.position, to_.position, blend), Lerp(from_.rotation, to_.rotation, blend));
    version_ = object.local_version();
  }

 private:
  struct Pose {
    static Pose Of(const Object& object) {
      return {object.parent(), object.local_position(), object.local_rotation()};
    }
    Ref<Object> parent;
    Vec3 position;
    Quat rotation;
  };

  bool Holds(const Object& object) const { return blending_ && object.local_version() == version_; }

  Pose from_, to_;
  uint32_t version_ = 0;
  bool blending_ = false;
};

}  // namespace zav

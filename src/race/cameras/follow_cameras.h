#pragma once

#include "platform/scene/component.h"

namespace zav {

// Rides along with a bike, turned as it is.
class RacingObjectFCamera : public Component {
 public:
  Ref<Object> Bike;
  Vec3 offset;  // Along the world's axes.

  void OnFrame() override;
};

// Either stands and watches its target, or travels with it without turning.
class Cameraspectator : public Component {
 public:
  bool follow = false;
  Ref<Object> LockAt;
  Vec3 Offset;
  bool smooth_follow = false;
  bool follow_y = false;  // Otherwise it keeps its own height.
  float smooth_value = 1;
  float speedfollow = 0;  // The rate in use.

  void OnLateFrame() override;
};

}  // namespace zav

#pragma once

#include <array>

#include "platform/scene/component.h"

namespace zav {

// On a hand or foot below an Animator. After each pose it bends the two bones above it so that it lands on a
// target, such as a grip or a peg. A clip lets go by moving `weight`.
class LimbReach : public Component {
 public:
  Ref<Object> target;
  Ref<Object>
      hint;  // The elbow or knee points toward it; unset, it keeps the direction that the pose gave it.
  float weight = 1;
  bool turn = true;  // It takes the target's rotation too.

  // The upper arm or thigh.
  Ref<Object> upper() const;
  void Reach();
  // Undoes the last Reach.
  void Release();

 private:
  std::array<Object*, 3> Bones() const;

  std::array<Quat, 3> posed_;
  bool reaching_ = false;
};

}  // namespace zav

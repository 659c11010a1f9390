#pragma once

#include "platform/scene/component.h"

namespace zav {

class Animator;

// On the cockpit arms: the state machines of their two hands.
class cockpitanimators : public Component {
 public:
  static constexpr int kClutchLayer = 1;    // Of the left hand.
  static constexpr int kThrottleLayer = 1;  // Of the right.
  static constexpr int kBrakeLayer = 2;

  Ref<Animator> L_Hand;
  Ref<Animator> R_Hand;
};

}  // namespace zav

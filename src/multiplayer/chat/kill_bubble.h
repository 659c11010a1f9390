#pragma once

#include "platform/scene/component.h"

namespace zav {

class Animator;

// A message bubble that goes by itself. A timed one lives `sec` seconds of real time; an animated one plays
// its way in, holds near the end of its animation until tapped, and then plays the rest before it goes.
class KillBubble : public Component {
 public:
  static constexpr const char* kState = "BaseRaceMPMessenge";
  static constexpr float kHoldAt = 0.9f;  // Of the animation.

  bool use_timer = false;
  int sec = 7;
  float timepp = 0;  // Real seconds lived.
  Ref<Animator> animator;
  bool isKilling = false, hasPaused = false;

  // The bubble's tap.
  void KillMe();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine Closing();
};

}  // namespace zav

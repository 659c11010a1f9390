/*
 * Ends a bubble in one of two ways: a timed one counts unscaled time and destroys its object,
 * while an animated one is frozen by OnFrame and finished by KillMe.
 */
#include "multiplayer/chat/kill_bubble.h"

#include "platform/animation/animator.h"
#include "platform/scene/describe.h"
#include "platform/scene/routine.h"

namespace zav {

ZAV_COMPONENT(KillBubble) {
  ZAV_FIELDS(use_timer, sec, timepp, animator, isKilling, hasPaused);
  ZAV_ACTIONS(KillMe);
}

void KillBubble::OnCreate() { animator = Get<Animator>(); }

void KillBubble::OnFirstFrame() {
  if (use_timer || !animator) return;
  animator->speed = 1;
  animator->Restart(kState);
}

void KillBubble::OnFrame() {
  if (use_timer) {
    timepp += clock().unscaled_delta;
    if (timepp > static_cast<float>(sec)) object().Destroy();
    return;
  }
  // A tap may come before the hold. Without the isKilling test the animation would still freeze,
  // and Closing would wait for its end forever.
  if (isKilling || hasPaused || !animator || animator->StateTime() < kHoldAt) return;
  animator->speed = 0;
  hasPaused = true;
}

void KillBubble::KillMe() {
  if (std::exchange(isKilling, true)) return;
  if (!animator) return object().Destroy();
  animator->speed = 1;
  Start(Closing());
}

Routine KillBubble::Closing() {
  while (animator && animator->StateTime() < 1) co_await NextFrame{};
  object().Destroy();
}

}  // namespace zav

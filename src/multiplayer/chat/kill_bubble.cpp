#include "platform/scene/describe.h"

namespace zav {

// A message bubble that removes itself.
class KillBubble : public Component {
 public:
  bool use_timer = true;
  float sec = 7;  // Real seconds.

  void KillMe() { object().Destroy(); }

  void OnFrame() override {
    if (use_timer && (age_ += clock().unscaled_delta) > sec) KillMe();
  }

 private:
  float age_ = 0;
};
ZAV_COMPONENT(KillBubble) {
  ZAV_FIELDS(use_timer, sec);
  ZAV_ACTIONS(KillMe);
}

}  // namespace zav

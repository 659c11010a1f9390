#include "platform/device/frame_rate_counter.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"

namespace zav {

// Shows its sprite and a notice while the frame rate is very low.
class LagLoading : public Component {
 public:
  Ref<Object> FPSObject;  // Has the frame-rate counter.
  Ref<Object> UIELEMENTS;

  void OnFrame() override {
    const bool lagging = FPSObject->Get<FrameRateCounter>()->fps() <= 9;
    Get<Sprite>()->SetEnabled(lagging);
    UIELEMENTS->SetActive(lagging);
  }
};
ZAV_COMPONENT(LagLoading) { ZAV_FIELDS(FPSObject, UIELEMENTS); }

}  // namespace zav

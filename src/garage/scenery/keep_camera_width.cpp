#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"

namespace zav {

// The garages' shots are framed for a wide screen. On a narrower one this opens the lens until the same width
// fits.
class KeepCameraWidth : public Component {
 public:
  static constexpr float kFramedAspect = 16.0f / 9;

  void OnCreate() override { framed_degrees_ = Get<Camera>()->field_of_view; }

  void OnLateFrame() override {
    const Vec2 screen = Use<Device>().screen_size;
    const float narrowing = std::max(1.0f, kFramedAspect * screen.y / std::max(screen.x, 1.0f));
    Get<Camera>()->field_of_view = 2 * Degrees(std::atan(std::tan(Radians(framed_degrees_ / 2)) * narrowing));
  }

 private:
  float framed_degrees_ = 0;
};

ZAV_COMPONENT(KeepCameraWidth) {}

}  // namespace zav

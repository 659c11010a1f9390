#include "garage/scenery/camera_transform_script.h"
#include "garage/tuning/tuning_menu_handler.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/ui/ui.h"

namespace zav {

// On the tuning garage's camera: swipes and a pad's shoulder buttons turn the view, a swipe up leaves a page,
// and the right mouse button orbits.
class FreeCam : public Component {
 public:
  static constexpr float kUnitsPerPixel = 0.1f;

  float speed = 2;     // Degrees for a unit of pointer movement.
  float deadzone = 8;  // The shortest swipe, in those units.
  Ref<Object> Orbit;
  bool freecam = false;

  void OnFrame() override {
    const Input& input = Use<Input>();
    if (input.Pressed(MouseButton::kLeft)) BeginSwipe(input.mouse_position());
    if (input.Released(MouseButton::kLeft)) EndSwipe(input.mouse_position());
    if (!input.touches().empty()) {
      const Touch& touch = input.touches().front();
      if (touch.phase == TouchPhase::kBegan) BeginSwipe(touch.position);
      if (touch.phase == TouchPhase::kEnded) EndSwipe(touch.position);
    }

    const bool left = input.Pressed(PadButton::kLeftShoulder);
    if (Menu() && (left || input.Pressed(PadButton::kRightShoulder)))
      Get<CameraTransformScript>()->keyspress(left);

    freecam = input.Held(MouseButton::kRight);
    if (!freecam) return;
    Get<CameraTransformScript>()->camera_def = nullptr;
    object().RotateAround(Orbit->position(), kUp, input.mouse_delta().x * kUnitsPerPixel * speed);
  }

 private:
  // Unset while there is no bike to tune.
  Ref<TuningMenuHandler> Menu() const {
    const Ref<TuningMenuHandler> menu = Get<TuningMenuHandler>();
    return menu && menu->enabled() ? menu : nullptr;
  }

  // Dragging a slider or a list is no swipe.
  void BeginSwipe(Vec2 point) {
    swipe_start_ = Use<Ui>().IsOverInterface(point) ? std::nullopt : std::optional(point);
  }

  void EndSwipe(Vec2 point) {
    const Ref<TuningMenuHandler> menu = Menu();
    const std::optional<Vec2> start = std::exchange(swipe_start_, std::nullopt);
    if (!start || !menu) return;
    const Vec2 swipe = (point - *start) * kUnitsPerPixel;
    if (menu->MenuTun != 0) {
      if (swipe.y > deadzone) menu->changeMenu(0);
    } else if (std::abs(swipe.x) > deadzone) {
      Get<CameraTransformScript>()->ScreenButtonPress(swipe.x > 0);
      menu->OnScreenButton();
    }
  }

  std::optional<Vec2> swipe_start_;
};

ZAV_COMPONENT(FreeCam) { ZAV_FIELDS(speed, deadzone, Orbit, freecam); }

}  // namespace zav

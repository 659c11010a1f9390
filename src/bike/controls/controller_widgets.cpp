#include "bike/controls/touch_mode.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui.h"

namespace zav {

// Shows one set of controls or hints for a touch screen, and another for keys and gamepads.
class ControllerToTouchUISwap : public Component {
 public:
  bool TouchControlls_Bool = false;
  Ref<Object> TouchButtons;
  Ref<Object> ControllerButtons;

  void OnFrame() override {
    TouchControlls_Bool = NextTouchMode(Use<Input>(), TouchControlls_Bool);
    TouchButtons->SetActive(TouchControlls_Bool);
    ControllerButtons->SetActive(!TouchControlls_Bool);
  }
};

ZAV_COMPONENT(ControllerToTouchUISwap) { ZAV_FIELDS(TouchControlls_Bool, TouchButtons, ControllerButtons); }

// Gives the focus back to the control that had it last, so that a gamepad is never left without one.
class ControllerRefocus : public Component {
 public:
  Ref<Object> lastselect;

  void OnFrame() override {
    Ui& ui = Use<Ui>();
    if (const Ref<Object> selected = ui.Selected()) {
      lastselect = selected;
    } else {
      ui.Select(lastselect);
    }
  }
};

ZAV_COMPONENT(ControllerRefocus) { ZAV_FIELDS(lastselect); }

// A live picture of the first player's gamepad.
class ControllerView : public Component {
 public:
  Ref<Sprite> LeftAnalog, RightAnalog, LeftTrigger, RightTrigger, AButton, XButton, BButton;

  void OnFrame() override {
    const Input& input = Use<Input>();
    const auto tilt = [](const Sprite& stick, Vec2 push) { stick.rect().pivot = Vec2(0.5f) - push / 3.0f; };
    tilt(*LeftAnalog, {input.Axis("Steering_Player0"), input.Axis("Vertical_Player0")});
    tilt(*RightAnalog, {input.Axis("LeaningBike_Player0"), -input.Axis("LeaningBike_Vertical_Player0")});
    const auto light = [](Sprite& sprite, bool on) { sprite.color = kWhite.WithAlpha(on); };
    light(*LeftTrigger, input.Axis("Braking_Player0") == 1);
    light(*RightTrigger, input.Axis("Acceleration_Player0") == 1);
    light(*AButton, input.Held(PadButton::kA));
    light(*BButton, input.Held(PadButton::kB));
    light(*XButton, input.Held(PadButton::kX));
  }
};

ZAV_COMPONENT(ControllerView) {
  ZAV_FIELDS(LeftAnalog, RightAnalog, LeftTrigger, RightTrigger, AButton, XButton, BButton);
}

// Writes whatever is pressed or pushed on a gamepad to the log.
class ControllerDebugger : public Component {
 public:
  void OnFrame() override {
    const Input& input = Use<Input>();
    for (size_t button = 0; button < kPadButtonCount; ++button) {
      if (input.Held(static_cast<PadButton>(button))) LogInfo("Button {} pressed", button);
    }
    for (size_t axis = 0; axis < kPadAxisCount; ++axis) {
      const float value = input.Axis(static_cast<PadAxis>(axis));
      if (std::abs(value) > 0.1f) LogInfo("Axis {}: {}", axis, value);
    }
  }
};

ZAV_COMPONENT(ControllerDebugger) {}

}  // namespace zav

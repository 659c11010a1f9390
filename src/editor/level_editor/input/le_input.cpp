/*
 * Turns the state of the keyboard, the mouse and the touch screen into calls on one
 * LE_IInputHandler. LE_Input updates the three devices in that order, and each one speaks to the
 * handler directly. The mouse states the cursor action on every update unless a recent touch
 * silences it, which leaves the finger's press to the touch device. Destroy has to run while the
 * owner and its world still exist, because it takes the gesture listener away.
 */
#include "editor/level_editor/input/le_input.h"

#include "editor/level_editor/input/tg_touch_gestures.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace zav {
namespace {

constexpr float kKeyStep = 6;  // Screen pixels of camera motion a frame.
constexpr float kShiftFactor = 5;
constexpr float kWheelToAxis = 0.1f;  // The share of the zoom axis that one notch of the wheel gives.
constexpr float kAxisStep = 200;
constexpr float kPinchStep = 1500;
constexpr double kMouseQuietAfterTouch = 1;

}  // namespace

void LE_InputDeviceKeyboard::Update() {
  const Input& input = m_owner.Use<Input>();
  // Letters typed into a text field must not move the camera.
  if (m_owner.Use<Ui>().typing()) return;
  Vec3 move{0};
  if (input.Held(Key::kA) || input.Held(Key::kLeft)) move -= kRight;
  if (input.Held(Key::kD) || input.Held(Key::kRight)) move += kRight;
  if (input.Held(Key::kS) || input.Held(Key::kDown)) move -= kForward;
  if (input.Held(Key::kW) || input.Held(Key::kUp)) move += kForward;
  if (input.Held(Key::kQ)) move -= kUp;
  if (input.Held(Key::kE)) move += kUp;
  move *= kKeyStep;
  // Opposite keys cancel out, so A with D sends nothing.
  if (move == Vec3(0)) return;
  // W alone gives 6 pixels forward, and 30 with Shift.
  if (input.Held(Key::kLeftShift) || input.Held(Key::kRightShift)) move *= kShiftFactor;
  m_inputHandler.MoveCamera(Vec3(0), move);
}

void LE_InputDeviceMouse::Update() {
  const Input& input = m_owner.Use<Input>();
  const bool alt = input.Held(Key::kLeftAlt) || input.Held(Key::kRightAlt);
  const Vec3 mouse(input.mouse_position(), 0);
  const double now = m_owner.clock().unscaled_time;
  if (!input.touches().empty()) m_lastTouchTime = now;
  // The position is still recorded while the mouse is quiet, so its first motion afterwards is not
  // a jump.
  if (now - m_lastTouchTime <= kMouseQuietAfterTouch) {
    m_lastMousePosition = mouse;
    return;
  }
  const Vec3 moved = mouse - m_lastMousePosition;
  m_lastMousePosition = mouse;
  // A resting mouse sends no position, so it does not overwrite one set from elsewhere.
  if (glm::dot(moved, moved) >= 1e-10f) m_inputHandler.SetCursorPosition(mouse);
  const bool left = input.Held(MouseButton::kLeft);
  m_inputHandler.SetIsCursorAction(left && !alt);
  if (input.Held(MouseButton::kRight) || (alt && left)) {
    // The first frame of a look drag only records where it starts; turning needs a second
    // position.
    if (m_mouseLookStart == Vec3(0)) {
      m_mouseLookStart = mouse;
    } else if (glm::distance(mouse, m_mouseLookStart) > 0.0001f) {
      if (alt)
        m_inputHandler.RotateCameraAroundPivot(mouse, m_mouseLookStart);
      else
        m_inputHandler.RotateCamera(mouse, m_mouseLookStart);
      // The start moves along, so each call carries just the motion since the last one.
      m_mouseLookStart = mouse;
    }
  } else {
    m_mouseLookStart = Vec3(0);
  }
  // The zoom axis: the wheel drives it here, since the arrow keys already move the camera.
  if (!m_owner.Use<Ui>().IsOverInterface(input.mouse_position())) {
    const float value = input.wheel().y * kWheelToAxis;
    // A wheel value of 1 gives 0.1 * 200 = 20 forward.
    if (value != 0) m_inputHandler.MoveCamera(Vec3(0), kForward * value * kAxisStep);
  }
}

LE_InputDeviceTouchscreen::LE_InputDeviceTouchscreen(Component& p_owner, LE_IInputHandler& p_inputHandler)
    : LE_InputDeviceBase(p_owner, p_inputHandler) {
  const Ref<TG_TouchGestures> gestures = TG_TouchGestures::Instance(p_owner.world());
  for (const TG_ETouchGestureType type :
       {TG_ETouchGestureType::PRESS_1_FINGER, TG_ETouchGestureType::PRESS_2_FINGER,
        TG_ETouchGestureType::PRESS_3_FINGER, TG_ETouchGestureType::ZOOM})
    gestures->EnableGesture(type);
  // The listener captures this device and is registered under the owner, so Destroy must come
  // before the device is freed.
  gestures->OnGestureDetected.Listen(p_owner,
                                     [this](const TG_TouchGestureEventArgs& args) { OnGesture(args); });
}

void LE_InputDeviceTouchscreen::Destroy() {
  // Looks the component up without Instance, which would create one during the teardown.
  if (const Ref<TG_TouchGestures> gestures = m_owner.world().FindFirst<TG_TouchGestures>())
    gestures->OnGestureDetected.Forget(m_owner);
}

void LE_InputDeviceTouchscreen::Update() {
  // Gestures come first, because OnGesture stamps the frame that the test below reads. After a
  // last press in frame 10, frame 11 releases the cursor action, and frame 12 sends nothing.
  if (const Ref<TG_TouchGestures> gestures = m_owner.world().FindFirst<TG_TouchGestures>())
    gestures->UpdateOnce();
  // The finger's press ends in the first frame that it is not reported; the mouse has its own say.
  if (m_lastCursorActivationFrame == m_owner.clock().frame - 1) m_inputHandler.SetIsCursorAction(false);
}

void LE_InputDeviceTouchscreen::OnGesture(const TG_TouchGestureEventArgs& p_args) {
  const Vec3 at(p_args.m_position, 0), delta(p_args.m_delta, 0);
  switch (p_args.m_type) {
    case TG_ETouchGestureType::PRESS_1_FINGER:
      m_inputHandler.SetCursorPosition(at);
      m_inputHandler.SetIsCursorAction(true);
      m_lastCursorActivationFrame = m_owner.clock().frame;
      break;
    case TG_ETouchGestureType::PRESS_2_FINGER: m_inputHandler.RotateCamera(at, at + delta); break;
    // The delta is subtracted, so the camera moves against the fingers.
    case TG_ETouchGestureType::PRESS_3_FINGER: m_inputHandler.MoveCamera(at, at - delta); break;
    case TG_ETouchGestureType::ZOOM:
      // The delta is a share of the screen's shorter side: spreading the fingers by 0.02 moves 30
      // forward, and closing them moves back.
      m_inputHandler.MoveCamera(Vec3(0), kForward * p_args.m_delta.x * kPinchStep);
      break;
    default: break;
  }
}

LE_Input::LE_Input(Component& p_owner, LE_IInputHandler& p_inputHandler)
    : m_inputDevices{std::make_unique<LE_InputDeviceKeyboard>(p_owner, p_inputHandler),
                     std::make_unique<LE_InputDeviceMouse>(p_owner, p_inputHandler),
                     std::make_unique<LE_InputDeviceTouchscreen>(p_owner, p_inputHandler)} {}

void LE_Input::Update() {
  for (const auto& device : m_inputDevices) device->Update();
}

void LE_Input::Destroy() {
  for (const auto& device : m_inputDevices) device->Destroy();
}

}  // namespace zav

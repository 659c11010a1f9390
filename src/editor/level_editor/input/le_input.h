#pragma once

#include <array>
#include <memory>

#include "platform/math/vector.h"

namespace zav {

class Component;
struct TG_TouchGestureEventArgs;

// What the editor's input devices ask of the editor: where the cursor is, whether it acts, and how the
// camera moves and turns. Positions are screen pixels from the bottom left, with z 0.
class LE_IInputHandler {
 public:
  virtual ~LE_IInputHandler() = default;
  virtual void SetCursorPosition(Vec3 p_cursorScreenCoords) = 0;
  virtual void SetIsCursorAction(bool p_isCursorAction) = 0;
  virtual void MoveCamera(Vec3 p_fromScreenCoords, Vec3 p_toScreenCoords) = 0;
  virtual void RotateCamera(Vec3 p_fromScreenCoords, Vec3 p_toScreenCoords) = 0;
  virtual void RotateCameraAroundPivot(Vec3 p_fromScreenCoords, Vec3 p_toScreenCoords) = 0;
};

class LE_InputDeviceBase {
 public:
  LE_InputDeviceBase(Component& p_owner, LE_IInputHandler& p_inputHandler)
      : m_owner(p_owner), m_inputHandler(p_inputHandler) {}
  virtual ~LE_InputDeviceBase() = default;
  virtual void Update() = 0;
  virtual void Destroy() {}

 protected:
  Component& m_owner;
  LE_IInputHandler& m_inputHandler;
};

// WASD or the arrows move the camera, Q and E lower and raise it; Shift goes five times as fast.
class LE_InputDeviceKeyboard : public LE_InputDeviceBase {
 public:
  using LE_InputDeviceBase::LE_InputDeviceBase;
  void Update() override;
};

// The left button acts; the right one turns the camera in place, and with Alt the left one turns it round
// the pivot. The wheel moves it ahead. A mouse that a touch screen drives as well keeps still for a second
// after the last touch.
class LE_InputDeviceMouse : public LE_InputDeviceBase {
 public:
  using LE_InputDeviceBase::LE_InputDeviceBase;
  void Update() override;

 private:
  Vec3 m_mouseLookStart{0};  // Zero when no look drag is going on.
  Vec3 m_lastMousePosition{0};
  double m_lastTouchTime = -100;
};

// One finger acts, two turn the camera, three move it, and a pinch moves it ahead or back.
class LE_InputDeviceTouchscreen : public LE_InputDeviceBase {
 public:
  LE_InputDeviceTouchscreen(Component& p_owner, LE_IInputHandler& p_inputHandler);
  void Update() override;
  void Destroy() override;

 private:
  void OnGesture(const TG_TouchGestureEventArgs& p_args);

  int64_t m_lastCursorActivationFrame = -100;
};

// The keyboard, the mouse and the touch screen, all telling one handler.
class LE_Input {
 public:
  LE_Input(Component& p_owner, LE_IInputHandler& p_inputHandler);
  void Update();
  void Destroy();

 private:
  std::array<std::unique_ptr<LE_InputDeviceBase>, 3> m_inputDevices;
};

}  // namespace zav

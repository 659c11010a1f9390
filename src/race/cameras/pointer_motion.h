#pragma once

#include "platform/input/input.h"

namespace zav {

// The first finger stands for the mouse here.
inline bool PrimaryHeld(const Input& input) {
  return input.Held(MouseButton::kLeft) || !input.touches().empty();
}
inline bool PrimaryPressed(const Input& input) {
  return input.Pressed(MouseButton::kLeft) ||
         (!input.touches().empty() && input.touches()[0].phase == TouchPhase::kBegan);
}
inline Vec2 PointerPosition(const Input& input) {
  return input.touches().empty() ? input.mouse_position() : input.touches()[0].position;
}
// The axes "Mouse X" and "Mouse Y": a tenth of the pixels moved in this frame.
inline Vec2 PointerMotion(const Input& input) {
  return 0.1f * (input.touches().empty() ? input.mouse_delta() : input.touches()[0].delta);
}

}  // namespace zav

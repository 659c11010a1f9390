#pragma once

#include "platform/input/input.h"

namespace zav {

// Any touch switches to the touch controls; any key or pad button switches back, unless it comes with a
// click.
inline bool NextTouchMode(const Input& input, bool touch_mode) {
  if ((input.AnyKeyPressed() || input.AnyPadButtonPressed()) && !input.AnyMouseButtonPressed()) return false;
  return touch_mode || !input.touches().empty();
}

}  // namespace zav

/*
 * Turns the pointer's place in the rectangle into a stick value, and moves the handle to match.
 */
#include "platform/ui/widgets/joystick.h"

#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(Joystick) { ZAV_FIELDS(handle, value); }

void Joystick::OnDrag(const Pointer& pointer) {
  const Vec2 local = rect().ScreenToLocal(pointer.position);
  // At least 1, to keep the division below from meeting a zero size.
  const Vec2 half = glm::max(rect().placed().size() / 2.0f, Vec2(1));
  // In a 200 by 200 box, a pointer at (150, 100) gives (0.5, 0). Beyond the rim only the direction
  // counts.
  Move(ClampLength((local - half) / half, 1));
}

void Joystick::Move(Vec2 value) {
  value_ = value;
  // The handle's own size is taken off, so at full push its edge meets the rim: 200 wide with a
  // handle of 80 gives 60.
  if (handle) handle->at = value * (rect().placed().size() - handle->size) / 2.0f;
}

}  // namespace zav

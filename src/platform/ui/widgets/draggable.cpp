/*
 * Records whether a pointer holds the widget and where it is, for others to read.
 */
#include "platform/ui/widgets/draggable.h"

#include <cmath>

#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(Draggable) {
  type.Base<Widget>();
  ZAV_FIELDS(down);
}

void Draggable::OnPointerDown(const Pointer& pointer) {
  pointer_ = pointer.position;
  // Set before the handlers run, so that they already find dragging() true and the pointer in
  // place.
  dragging_ = true;
  down.Run();
  on_down.Raise();
}

void Draggable::OnPointerUp(const Pointer& pointer) {
  // The place of release stays readable after the drag has ended.
  pointer_ = pointer.position;
  dragging_ = false;
}

// A tie counts as sideways: (3, -3) is taken, (2, -3) is not.
bool Draggable::TakesDrag(Vec2 direction) { return std::abs(direction.x) >= std::abs(direction.y); }

}  // namespace zav

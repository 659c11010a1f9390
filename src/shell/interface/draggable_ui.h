#pragma once

#include "platform/ui/events/pointer_target.h"

namespace zav {

// An element whose pivot follows the pointer that drags it.
class DraggableUI : public PointerTarget {
 public:
  bool isDragging = false;

  void OnPointerDown(const Pointer&) override { SetDragging(true); }
  void OnPointerUp(const Pointer&) override { SetDragging(false); }
  bool TakesDrag(Vec2) override { return isDragging; }
  void OnDrag(const Pointer& pointer) override;

 private:
  void SetDragging(bool dragging);
};

}  // namespace zav

#pragma once

#include "platform/ui/widgets/widget.h"

namespace zav {

// A picture that can be pulled out of its panel, sideways, as a thing to drop elsewhere. Its `down` runs when
// it is pressed; whoever takes the drop asks `dragging()` and the pointer.
class Draggable : public Widget {
 public:
  ActionList down;
  Event<> on_down;

  bool dragging() const { return dragging_; }
  Vec2 pointer() const { return pointer_; }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  // Sideways pulls are its; an upward or downward one scrolls the list around it.
  bool TakesDrag(Vec2 direction) override;
  void OnDrag(const Pointer& pointer) override { pointer_ = pointer.position; }
  void OnDeactivate() override { dragging_ = false; }

 private:
  bool dragging_ = false;
  Vec2 pointer_;
};

}  // namespace zav

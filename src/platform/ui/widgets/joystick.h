#pragma once

#include "platform/ui/events/pointer_target.h"

namespace zav {

// An on-screen stick: its handle follows the pointer that holds it, and springs back.
class Joystick : public PointerTarget {
 public:
  Ref<UiRect> handle;

  // Right and up; its length is at most 1.
  Vec2 value() const { return value_; }

  void OnDeactivate() override { Move({}); }
  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  void OnPointerUp(const Pointer&) override { Move({}); }
  bool TakesDrag(Vec2) override { return true; }
  void OnDrag(const Pointer& pointer) override;

 private:
  void Move(Vec2 value);

  Vec2 value_;
};

}  // namespace zav

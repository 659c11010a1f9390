#pragma once

#include "platform/scene/action_list.h"
#include "platform/ui/layout/ui_rect.h"

namespace zav {

struct Pointer {
  static constexpr int kMouse = -1;

  int id = kMouse;  // Or that of a touch.
  Vec2 position;    // Pixels from the bottom left.
  Vec2 delta;       // Since the last frame.
  Vec2 pressed_at;
};

// Hears the mouse and touches on its rectangle or, outside any canvas, on the colliders at and below its
// object. Events go to every target on the nearest object that has one.
class PointerTarget : public UiComponent {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown(const Pointer&) {}
  // Follows every press, wherever it ends.
  virtual void OnPointerUp(const Pointer&) {}
  // Pressed and released on it; or the confirm key or button while its object has the focus.
  virtual void OnClick() {}
  // The confirm key or button goes down and comes up.
  virtual void OnKeyDown() {}
  virtual void OnKeyUp() {}
  // A drag that no target on the object takes goes to those above it, and is then no click.
  virtual bool TakesDrag(Vec2 /*direction*/) { return false; }
  virtual void OnDrag(const Pointer&) {}
  // Gives whether it used the wheel's notches; if not, they go to the targets above it.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }
  // Its object has gained or lost the focus.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

// Binds actions to the pointer: hold buttons, and things in the world that can be clicked. Beside a Button,
// holding the confirm key or button counts as a press.
class PointerEvents : public PointerTarget {
 public:
  ActionList enter, exit, down, up, click, drag, select;

  bool held() const { return held_; }

  void OnDeactivate() override;
  void OnPointerEnter() override { enter.Run(); }
  void OnPointerExit() override { exit.Run(); }
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;
  void OnClick() override { click.Run(); }
  void OnKeyDown() override { OnPointerDown({}); }
  void OnKeyUp() override { OnPointerUp({}); }
  bool TakesDrag(Vec2) override { return !drag.empty(); }
  void OnDrag(const Pointer&) override { drag.Run(); }
  void OnSelect() override { select.Run(); }

 private:
  bool held_ = false;
};

}  // namespace zav

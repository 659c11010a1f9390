#pragma once

#include "platform/scene/event.h"
#include "platform/ui/events/pointer_target.h"

namespace zav {

class UiPainter;

// A control that can have the focus. How it looks when hovered, pressed, focused or disabled is drawn for it.
// Setting a widget's value from code fires no handler.
class Widget : public PointerTarget {
 public:
  bool interactable = true;
  bool navigable = true;   // Keys and gamepads can reach it.
  bool preferred = false;  // Takes the focus when its screen first appears.
  bool lights_up = true;   // Under the pointer.

  void SetInteractable(bool value) { interactable = value; }
  // Gives it the focus.
  void Select();

  // A push of the arrow keys, the pad or its stick. Gives whether it was used; if not, the focus moves.
  virtual bool OnMove(Vec2 /*direction*/) { return false; }
  virtual bool Focusable() { return navigable; }

  // Draws over its children.
  virtual void PaintOver(UiPainter&) {}

  void OnActivate() override;

 private:
  friend class Focus;

  uint64_t shown_at_ = 0;  // Both on the focus's own count of events.
  uint64_t focused_at_ = 0;
};

}  // namespace zav

#pragma once

#include <vector>

#include "platform/ui/events/pointer_target.h"

namespace zav {

class Input;
class Ui;

// Calls every enabled pointer target of an object, each behind its own guard.
void TellTargets(const Ref<Object>& object, const std::function<void(PointerTarget&)>& call);

// Follows the mouse and each finger, and tells the targets under them.
class Pointers {
 public:
  explicit Pointers(Ui& ui) : ui_(ui) {}

  // Gives whether the player used the mouse or a finger.
  bool Update(const Input& input);
  Ref<Object> pressed() const;

 private:
  struct Press {
    Pointer pointer;
    Ref<Object> target;
    Ref<Object> dragged;  // Who has taken the drag.
    bool moved = false;   // Far enough to be a drag.
    Ref<Object> surface;  // What it landed on.
  };
  struct Hit {
    Ref<Object> target;  // The nearest object with a pointer target, unless it is disabled.
    Ref<Object> surface;
  };

  Hit HitAt(Vec2 point);
  Ref<Object> ColliderAt(Vec2 point);
  void Hover(Ref<Object> target);
  void Wheel(Vec2 point, Vec2 notches);
  void Begin(int id, Vec2 point);
  void Move(int id, Vec2 point);
  void End(int id, Vec2 point);
  static void OfferDrag(Press& press);
  Press* Find(int id);

  Ui& ui_;
  std::vector<Press> presses_;
  Ref<Object> hovered_;
};

}  // namespace zav

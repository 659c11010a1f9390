#pragma once

#include "platform/scene/component.h"

namespace zav {

class Input;
class TextField;
class Ui;
class Widget;
struct Screen;

// Which widget the keys and gamepads work on, and what they do to it.
class Focus {
 public:
  explicit Focus(Ui& ui) : ui_(ui) {}

  // Gives whether the player used a key or a pad. `shown`: the focus is drawn, as it is while the keys work
  // the menus and not while the pointer does.
  bool Update(const Input& input, bool shown);
  // Moves the focus to a widget in reach, if it is not on one. Gives its node, or -1.
  int Settle(const Screen& screen);
  void Set(Ref<Object> object);
  void NoteShown(Widget& widget);

  // As last settled.
  Ref<Object> current() const { return current_; }
  Ref<Object> pressed() const { return pressed_; }
  Ref<TextField> EditedField() const;
  Ref<TextField> FocusedField() const;

 private:
  // A direction that is held pushes once, and then again and again.
  struct Repeater {
    Vec2 held;
    double next_time = 0;
    Vec2 Push(Vec2 direction, double now);
  };

  static bool CanFocus(const Screen& screen, int index);
  int BestNewcomer(const Screen& screen) const;
  static int Neighbour(const Screen& screen, int from, Vec2 direction);
  static int NextInOrder(const Screen& screen, int from, int step);
  void MoveTo(const Screen& screen, int index);
  void Move(Vec2 direction, bool shown);
  void Cycle(int step);
  void Confirm();
  void GoBack();
  void Scroll(Vec2 units);

  Ui& ui_;
  Ref<Object> current_;
  Ref<Object> pressed_;  // Under the confirm key.
  uint64_t events_ = 0;
  uint64_t set_at_ = 0;
  // The focus was put somewhere only because where it was went out of reach; what appears next takes it.
  bool parked_ = false;
  Repeater keys_, pad_;
};

}  // namespace zav

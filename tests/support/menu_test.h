#pragma once

#include "platform/input/input.h"
#include "platform/ui/inspection.h"
#include "support/world_test.h"

namespace zav {

// A world whose menus are worked as a player works them.
class MenuTest : public WorldTest {
 protected:
  void Send(InputEvent event) {
    world().Use<Input>().Post(std::move(event));
    RunFrames(1);
  }
  void Press(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
  }
  void Drag(Vec2 from, Vec2 to) {
    Send(MouseMoveEvent{from});
    Send(MouseButtonEvent{MouseButton::kLeft, true});
    Send(MouseMoveEvent{to});
    Send(MouseButtonEvent{MouseButton::kLeft, false});
  }
  void Click(std::string_view text_or_name) {
    const ClickPoint target = FindClickPoint(world(), text_or_name);
    ASSERT_EQ(target.status, Clickable::kYes) << text_or_name << ": " << target.reason;
    Drag(target.point, target.point);
  }
  bool Shows(const std::string& text) {
    const std::vector<std::string> texts = VisibleTexts(world());
    return std::ranges::find(texts, text) != texts.end();
  }
  // A component of the active object with this name.
  template <class T>
  T& The(std::string_view name) {
    return *world().Find(name)->Get<T>();
  }
};

}  // namespace zav

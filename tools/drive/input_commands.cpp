// Commands that use the keyboard, the mouse, the touch screen and the gamepad.
#include "drive/command.h"
#include "platform/assets/text.h"
#include "platform/device/device.h"
#include "platform/device/window.h"

namespace zav::drive {
namespace {

constexpr int kDragFrames = 12;

// A widget, or "x,y" in shares of the screen from its bottom left.
Vec2 TakePlace(Player& player, Arguments& arguments) {
  const std::string place = arguments.Take();
  const auto shares = Split(place, ',');
  if (shares.size() != 2 || !ToNumber(shares[0]) || !ToNumber(shares[1])) return player.Reach(place);
  return Vec2(*ToNumber(shares[0]), *ToNumber(shares[1])) * player.world().Use<Device>().screen_size;
}

Vec2 TakeOffset(Arguments& arguments) { return Vec2{arguments.Take<float>(), arguments.Take<float>()}; }

// "down", "up", or "press" for both.
void Switch(Player& player, const std::string& how, const std::function<void(bool down)>& post) {
  for (const bool down : {true, false}) {
    if (how == (down ? "up" : "down")) continue;
    post(down);
    player.RunFrames(2);
  }
}

void UseKey(Player& player, Arguments& arguments) {
  const std::string how = arguments.TakeOneOf("down up press tap");
  std::string name = arguments.Take();
  while (!arguments.empty()) name += " " + arguments.Take();
  // A quick hand on slow frames: keys joined by "+" go down and come up again between two frames.
  if (how == "tap") {
    std::vector<Key> keys;
    for (const auto part : Split(name, '+')) Parse(std::string(part), keys.emplace_back());
    for (const Key key : keys) player.input().Post(KeyEvent{key, true});
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) player.input().Post(KeyEvent{*key, false});
    player.RunFrames(2);
    return;
  }
  Key key{};
  Parse(name, key);
  Switch(player, how, [&](bool down) { player.input().Post(KeyEvent{key, down}); });
}

// The left button unless a journey names another.
MouseButton TakeButton(Arguments& arguments) {
  MouseButton button = MouseButton::kLeft;
  if (!arguments.empty()) Parse(arguments.Take(), button);
  return button;
}

// Presses at one place, moves the mouse to the other over a few frames, and lets go there.
void Pull(Player& player, Vec2 from, Vec2 to, MouseButton button) {
  player.Post(MouseMoveEvent{from});
  player.Post(MouseButtonEvent{button, true});
  for (int i = 1; i <= kDragFrames; ++i)
    player.Post(MouseMoveEvent{from + (to - from) * (1.0f * i / kDragFrames)});
  player.Post(MouseButtonEvent{button, false});
}

// "drag PLACE DX DY [BUTTON]": by pixels, as a thumb pulls a slider or a hand turns a view.
void Drag(Player& player, Arguments& arguments) {
  const Vec2 from = TakePlace(player, arguments), offset = TakeOffset(arguments);
  Pull(player, from, from + offset, TakeButton(arguments));
}

// "mouse down|up [BUTTON] [PLACE]", "mouse move PLACE" or "mouse move-by DX DY": one frame's change at a
// time, so that a journey can hold a button for as long as it likes.
void UseMouse(Player& player, Arguments& arguments) {
  const std::string how = arguments.TakeOneOf("down up move move-by");
  if (how == "move-by") {
    const Vec2 to = player.input().mouse_position() + TakeOffset(arguments);
    player.Post(MouseMoveEvent{to});
    return player.RunFrames(1);
  }
  MouseButton button = MouseButton::kLeft;
  if (how != "move" && !arguments.empty() &&
      (arguments.Peek() == "left" || arguments.Peek() == "right" || arguments.Peek() == "middle"))
    Parse(arguments.Take(), button);
  if (how == "move" || !arguments.empty()) player.Post(MouseMoveEvent{TakePlace(player, arguments)});
  if (how != "move") player.Post(MouseButtonEvent{button, how == "down"});
  player.RunFrames(1);
}

// "drag-to FROM TO [BUTTON]": from one place to another, as a hand pulls a thing out of a list.
void DragTo(Player& player, Arguments& arguments) {
  const Vec2 from = TakePlace(player, arguments), to = TakePlace(player, arguments);
  Pull(player, from, to, TakeButton(arguments));
}

void Scroll(Player& player, Arguments& arguments) {
  player.Post(MouseMoveEvent{TakePlace(player, arguments)});
  player.Post(WheelEvent{{0, arguments.Take<float>()}});
}

void UseTouch(Player& player, Arguments& arguments) {
  const std::string how = arguments.TakeOneOf("tap down move up");
  const int finger = how == "tap" ? 99 : arguments.Take<int>();
  if (how == "tap" || how == "down") {
    const Vec2 place = TakePlace(player, arguments);
    return Switch(player, how, [&](bool down) { player.input().Post(TouchEvent{finger, place, down}); });
  }
  const auto touch = std::ranges::find(player.input().touches(), finger, &Touch::id);
  if (touch == player.input().touches().end()) throw Failure("that finger is not down");
  const Vec2 from = touch->position;
  if (how == "up") return player.Post(TouchEvent{finger, from, false});
  const Vec2 offset = TakeOffset(arguments);
  for (int i = 1; i <= kDragFrames; ++i)
    player.Post(TouchEvent{finger, from + offset * (1.0f * i / kDragFrames), true});
}

void UsePad(Player& player, Arguments& arguments) {
  const std::string how = arguments.TakeOneOf("down up press axis plug unplug");
  if (how == "plug" || how == "unplug") {
    player.pad_plugged = how == "plug";
    player.Post(PadPlugEvent{0, player.pad_plugged});
  } else if (how == "axis") {
    player.PostPad(PadAxisEvent{0, arguments.Take<PadAxis>(), arguments.Take<float>()});
    player.RunFrames();
  } else {
    const PadButton button = arguments.Take<PadButton>();
    Switch(player, how, [&](bool down) { player.PostPad(PadButtonEvent{0, button, down}); });
  }
}

void UseWindow(Player& player, Arguments& arguments) {
  const std::string what = arguments.TakeOneOf("focus-lost focus-gained minimised restored closed");
  // Closed, the game ends where the frame ends, and no more frames run.
  if (what == "closed") return player.world().Use<Device>().Quit();
  if (what.starts_with("focus")) Window::TellFocus(player.world(), what == "focus-gained");
  if (!what.starts_with("focus")) player.world().NotifyPause(what == "minimised");
  player.RunFrames();
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"click WIDGET", "clicks the widget with that text or object name",
     [](Player& player, Arguments& arguments) { player.Click(arguments.Take()); }},
    {"type TEXT", "types; note:NAME types what was noted",
     [](Player& player, Arguments& arguments) {
       std::string text = arguments.Take();
       if (text.starts_with("note:")) {
         const auto found = notes.find(text.substr(5));
         if (found == notes.end()) throw Failure("nothing is noted as " + text.substr(5));
         text = found->second;
       }
       player.Post(TextEvent{text});
     }},
    {"key down|up|press NAME | tap NAME+NAME...", "by SDL's key names; a tap is over between two frames",
     UseKey},
    {"drag PLACE DX DY [left|right|middle]",
     "drags the mouse by pixels; a PLACE is a widget, or x,y in shares of the screen", Drag},
    {"scroll PLACE NOTCHES", "turns the wheel; negative scrolls down", Scroll},
    {"mouse down|up [left|right|middle] [PLACE] | move PLACE | move-by DX DY",
     "presses, lets go or moves the mouse, for one frame", UseMouse},
    {"drag-to FROM TO [left|right|middle]", "drags the mouse from one place to another", DragTo},
    {"touch tap PLACE | down FINGER PLACE | move FINGER DX DY | up FINGER", "uses the touch screen",
     UseTouch},
    {"window focus-lost|focus-gained|minimised|restored|closed", "as the window tells the game", UseWindow},
    {"pad down|up|press BUTTON | axis AXIS VALUE | plug | unplug",
     fmt::format("buttons: {}; axes: {}", EnumNames(PadButton()), EnumNames(PadAxis())), UsePad},
});

}  // namespace
}  // namespace zav::drive

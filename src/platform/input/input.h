#pragma once

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/codes.h"
#include "platform/math/vector.h"
#include "platform/scene/system.h"

namespace zav {

enum class TouchPhase { kBegan, kMoved, kStill, kEnded };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position;  // Pixels from the bottom left.
  Vec2 delta;     // Since the last frame.
};

// What a device, or the scripted player, reports. Pads are numbered from 0 in the order they were plugged in.
struct KeyEvent {
  Key key;
  bool down;
};
struct TextEvent {
  std::string text;
};
struct MouseButtonEvent {
  MouseButton button;
  bool down;
};
struct MouseMoveEvent {
  Vec2 position;
};
struct WheelEvent {
  Vec2 notches;
};
struct TouchEvent {
  int id;
  Vec2 position;
  bool down;
};
struct PadPlugEvent {
  int pad;
  bool plugged;
};
struct PadButtonEvent {
  int pad;
  PadButton button;
  bool down;
};
struct PadAxisEvent {
  int pad;
  PadAxis axis;
  float value;
};
struct ReleaseAllEvent {};  // The window lost the focus.
using InputEvent = std::variant<KeyEvent, TextEvent, MouseButtonEvent, MouseMoveEvent, WheelEvent, TouchEvent,
                                PadPlugEvent, PadButtonEvent, PadAxisEvent, ReleaseAllEvent>;

// The state of keys, mouse, touches and gamepads, which holds still for a frame. "Pressed" and "Released"
// are true in the one frame of the change; a press shorter than a frame still shows in both.
class Input : public System {
 public:
  static constexpr int kMaxPads = 4;
  static constexpr int kAnyPad = -1;

  // Reads the axes from the resource "Input/Bindings".
  explicit Input(World& world);
  // Takes effect in the next frame.
  void Post(InputEvent event) { queue_.push_back(std::move(event)); }

  // A named axis in -1..1, such as "Steering_Player0". Throws for an unknown name.
  float Axis(std::string_view name) const;

  bool Held(Key key) const { return keys_.held[Index(key)]; }
  bool Pressed(Key key) const { return keys_.pressed[Index(key)]; }
  bool Released(Key key) const { return keys_.released[Index(key)]; }
  // Pressed, or repeating because it is held: for editing text.
  bool Typed(Key key) const { return typed_[Index(key)]; }
  // UTF-8 typed in this frame.
  const std::string& text() const { return text_; }

  bool Held(MouseButton button) const { return mouse_.held[Index(button)]; }
  bool Pressed(MouseButton button) const { return mouse_.pressed[Index(button)]; }
  bool Released(MouseButton button) const { return mouse_.released[Index(button)]; }
  // Pixels from the bottom left.
  Vec2 mouse_position() const { return mouse_position_; }
  Vec2 mouse_delta() const { return mouse_delta_; }
  // Notches in this frame; y is positive away from the player.
  Vec2 wheel() const { return wheel_; }

  // A mouse click is not a touch.
  const std::vector<Touch>& touches() const { return touches_; }

  bool Held(PadButton button, int pad = kAnyPad) const;
  bool Pressed(PadButton button, int pad = kAnyPad) const;
  bool Released(PadButton button, int pad = kAnyPad) const;
  // With the dead zone taken out. Sticks are positive right and up; triggers run 0..1.
  float Axis(PadAxis axis, int pad = kAnyPad) const;

  bool AnyKeyPressed() const { return keys_.pressed.any(); }
  bool AnyMouseButtonPressed() const { return mouse_.pressed.any(); }
  bool AnyPadButtonPressed() const;

  void BeginFrame() override;

 private:
  template <size_t N>
  struct Buttons {
    std::bitset<N> held, pressed, released;
    void Set(size_t index, bool down);
    void ReleaseAll();
    void StartFrame();
  };
  struct Pad {
    Buttons<kPadButtonCount> buttons;
    std::array<float, kPadAxisCount> axes{};
  };
  struct Binding {
    std::vector<Key> positive, negative;
    float rise = 0, fall = 0;  // Units a second at which keys move it; 0 is at once.
    int pad = kAnyPad;
    std::optional<PadAxis> pad_positive, pad_negative;
    std::optional<PadButton> button_positive, button_negative;
    float key_value = 0;
  };

  template <class Code>
  static size_t Index(Code code) {
    return static_cast<size_t>(code);
  }
  template <class Test>
  bool OnPads(int pad, Test test) const;
  void LoadBindings();
  void StartFrame();
  // False if the event has to wait for the next frame.
  bool Apply(const InputEvent& event);
  bool ApplyTouch(const TouchEvent& event);
  void MoveKeyAxis(Binding& binding) const;

  World& world_;
  std::vector<InputEvent> queue_;
  std::map<std::string, Binding, std::less<>> bindings_;
  Buttons<kKeyCount> keys_;
  std::bitset<kKeyCount> typed_;
  std::string text_;
  Buttons<3> mouse_;
  Vec2 mouse_position_{-1, -1};
  Vec2 mouse_delta_;
  Vec2 wheel_;
  std::vector<Touch> touches_;
  std::array<Pad, kMaxPads> pads_;
};

}  // namespace zav

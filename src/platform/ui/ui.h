#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace zav {

class Canvas;
class Focus;
class Input;
class OnScreenKeyboard;
class Pointers;
struct Overlay;
struct Screen;

enum class InputKind { kKeys, kPad, kMouse, kTouch };

// The menus of a world: it hands them the pointer, keys and gamepads, and draws them. Nothing is laid out
// in a frame that has no input for them and is not drawn.
class Ui : public System {
 public:
  explicit Ui(World& world);
  ~Ui() override;

  // The object of the widget that has the focus. While any widget is in reach of the keys, one has it.
  Ref<Object> Selected();
  // Unset takes the focus away.
  void Select(Ref<Object> object);
  // A text field is taking the keyboard: keys are not commands.
  bool typing() const;
  // Keys or a gamepad were used last, not the mouse or a finger; the focus is then marked.
  bool using_keys() const { return using_keys_; }
  // What the player used last, this frame included: a text field then knows whether to open the on-screen
  // keyboard.
  InputKind last_input() const { return last_input_; }
  // Whether a widget or a blocking graphic lies at this point, in pixels.
  bool IsOverInterface(Vec2 point);
  // Whether a press landed on the interface in this frame, even if that has hidden what was pressed.
  bool WasPressed() const { return pressed_in_frame_ == world_.clock().frame; }
  // Whether the back key or button has closed something in this frame, and so is spent.
  bool WentBack() const { return went_back_in_frame_ == world_.clock().frame; }

  void BeforeFrame() override;
  void BuildOverlay(Overlay& overlay);

  // For the interface's own parts.
  World& world() const { return world_; }
  Focus& focus() const { return *focus_; }
  void NotePress() { pressed_in_frame_ = world_.clock().frame; }
  void NoteBack() { went_back_in_frame_ = world_.clock().frame; }
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Lays out all that is shown.
  Screen Survey();
  // The on-screen keyboard that is open, if any; the keys are then for typing.
  void NoteKeyboard(Ref<OnScreenKeyboard> keyboard) { keyboard_ = std::move(keyboard); }
  Ref<OnScreenKeyboard> keyboard() const { return keyboard_; }

 private:
  World& world_;
  std::vector<Ref<Canvas>> canvases_;
  std::unique_ptr<Focus> focus_;
  std::unique_ptr<Pointers> pointers_;
  void NoteInputKind(const Input& input);

  Ref<OnScreenKeyboard> keyboard_;
  bool using_keys_ = true;
  InputKind last_input_ = InputKind::kKeys;
  int64_t pressed_in_frame_ = -1;
  int64_t went_back_in_frame_ = -1;
};

}  // namespace zav

#pragma once

#include "platform/scene/template.h"
#include "platform/ui/widgets/widget.h"

namespace zav {

class Input;
class OnScreenKeyboard;
class Text;

// One line of text. Focused by touch or by a gamepad, it opens its on-screen keyboard; if it has none, up
// and down on the pad turn the letter before the caret, right adds one and left takes one away.
class TextField : public Widget {
 public:
  std::string text;
  int max_length = 0;  // Characters; 0 for no limit.
  bool digits_only = false;
  bool masked = false;
  Ref<Text> label;
  Ref<Object> placeholder;   // Shown while it is empty.
  Asset<Template> keyboard;  // With an OnScreenKeyboard at its root.
  Color keyboard_line;       // Its outline while the keyboard's keys have the focus.
  // After each change; when editing ends in any way; when it ends with the confirm key. $ is the text.
  ActionList changed, ended, submitted;
  Event<const std::string&> on_changed, on_ended, on_submitted;

  void SetText(std::string value) { text = std::move(value); }
  void BeginEditing();
  void EndEditing();
  // Ends editing as the confirm key does.
  void Submit();
  bool editing() const { return editing_; }
  Ref<OnScreenKeyboard> open_keyboard() const { return open_keyboard_; }
  // Puts its on-screen keyboard away, if it has one open, and goes on editing.
  void CloseKeyboard();
  // Takes this frame's keys and pad buttons.
  void Edit(const Input& input, Vec2 pad_push);
  // Typed text goes in at the caret, within the limit and the letters allowed; `erased` letters before the
  // caret go first. Either way the change is told.
  void Type(std::string_view typed, int erased = 0);

  void OnClick() override { BeginEditing(); }
  void OnDeselect() override;
  void OnDeactivate() override { EndEditing(); }
  void BeforeLayout() override;
  void PaintOver(UiPainter& painter) override;

 private:
  void Insert(std::u32string& letters, char32_t letter);
  void EditByKeys(std::u32string& letters, const Input& input);
  void EditByPad(std::u32string& letters, Vec2 push);
  void Commit(const std::u32string& letters);
  void OpenKeyboard();

  Ref<OnScreenKeyboard> open_keyboard_;

  bool editing_ = false;
  bool by_pad_ = false;  // The letter being turned is shown, even if the rest is masked.
  int caret_ = 0;        // Characters before it.
};

}  // namespace zav

#pragma once

#include "platform/ui/widgets/widget.h"

namespace zav {

class Input;
class Text;

// One line of text. With a gamepad, up and down turn the letter before the caret, right adds one and left
// takes one away.
class TextField : public Widget {
 public:
  std::string text;
  int max_length = 0;  // Characters; 0 for no limit.
  bool digits_only = false;
  bool masked = false;
  Ref<Text> label;
  Ref<Object> placeholder;  // Shown while it is empty.
  // After each change; when editing ends in any way; when it ends with the confirm key. $ is the text.
  ActionList changed, ended, submitted;
  Event<const std::string&> on_changed, on_ended, on_submitted;

  void SetText(std::string value) { text = std::move(value); }
  void BeginEditing();
  void EndEditing();
  bool editing() const { return editing_; }
  // Takes this frame's keys and pad buttons.
  void Edit(const Input& input, Vec2 pad_push);

  void OnClick() override { BeginEditing(); }
  void OnDeselect() override { EndEditing(); }
  void OnDeactivate() override { EndEditing(); }
  void BeforeLayout() override;
  void PaintOver(UiPainter& painter) override;

 private:
  void Insert(std::u32string& letters, char32_t letter);
  void EditByKeys(std::u32string& letters, const Input& input);
  void EditByPad(std::u32string& letters, Vec2 push);

  bool editing_ = false;
  bool by_pad_ = false;  // The letter being turned is shown, even if the rest is masked.
  int caret_ = 0;        // Characters before it.
};

}  // namespace zav

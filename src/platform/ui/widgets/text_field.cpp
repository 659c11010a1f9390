/*
 * Edits one line of UTF-8 text from keys, a pad or an on-screen keyboard. Type and Edit decode the
 * text to whole characters, change that copy around caret_, and hand it to Commit, which stores it
 * and tells the handlers if it differs. BeforeLayout fills the label from the text, masked if need
 * be, and PaintOver draws the caret.
 */
#include "platform/ui/widgets/text_field.h"

#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/ui/events/focus.h"
#include "platform/ui/paint/ui_painter.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/text/unicode.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/on_screen_keyboard.h"

namespace zav {

ZAV_COMPONENT(TextField) {
  type.Base<Widget>();
  ZAV_FIELDS(text, max_length, digits_only, masked, label, placeholder, keyboard, keyboard_line, changed,
             ended, submitted, editing);
  ZAV_ACTIONS(SetText, BeginEditing);
}

void TextField::BeginEditing() {
  Select();
  editing_ = true;
  by_pad_ = false;
  // The caret starts at the end, counted in characters, not bytes.
  caret_ = DecodeUtf8(text).size();
  const InputKind by = Use<Ui>().last_input();
  if (by == InputKind::kTouch || by == InputKind::kPad) OpenKeyboard();
}

void TextField::EndEditing() {
  // The flag is cleared before anything else, so a nested call through OnDeselect returns at once
  // and the end is told once.
  if (!std::exchange(editing_, false)) return;
  CloseKeyboard();
  ended.Run(text);
  on_ended.Raise(text);
}

void TextField::Submit() {
  if (!editing_) return;
  // The ended handlers therefore run before the submitted ones.
  EndEditing();
  submitted.Run(text);
  on_submitted.Raise(text);
}

// Its own keyboard's keys take the focus without ending the edit.
void TextField::OnDeselect() {
  if (!open_keyboard_ || !open_keyboard_->Holds(Use<Ui>().focus().current())) EndEditing();
}

void TextField::OpenKeyboard() {
  // Without a template nothing opens, and Edit lets the pad turn letters instead.
  if (!keyboard || open_keyboard_) return;
  open_keyboard_ = world().Instantiate(*keyboard).Get<OnScreenKeyboard>();
  if (!open_keyboard_) throw std::invalid_argument("a text field's keyboard needs an OnScreenKeyboard");
  open_keyboard_->Open(*this);
}

void TextField::CloseKeyboard() {
  const Ref<OnScreenKeyboard> open = std::exchange(open_keyboard_, nullptr);
  if (!open) return;
  // The focus must come back from a key before the keyboard goes, so that editing can go on.
  if (open->Holds(Use<Ui>().focus().current())) Select();
  open->object().SetActive(false);
  open->object().Destroy();
}

void TextField::Type(std::string_view typed, int erased) {
  std::u32string letters = DecodeUtf8(text);
  // The text may have been set to something shorter since the last edit, leaving the caret past
  // its end.
  caret_ = std::min<int>(caret_, letters.size());
  // Erasing first makes room under max_length: with a limit of 3, "abc" with the caret at its end,
  // typed "d" and erased 1 becomes "abd". It stops at the start of the text.
  for (; erased > 0 && caret_ > 0; --erased) letters.erase(--caret_, 1);
  for (char32_t letter : DecodeUtf8(typed)) Insert(letters, letter);
  by_pad_ = false;
  Commit(letters);
}

void TextField::Commit(const std::u32string& letters) {
  // The text is replaced before the handlers run, so they read the new one.
  if (std::string edited = EncodeUtf8(letters); edited != text) {
    text = std::move(edited);
    changed.Run(text);
    on_changed.Raise(text);
  }
}

void TextField::Edit(const Input& input, Vec2 pad_push) {
  std::u32string letters = DecodeUtf8(text);
  caret_ = std::min<int>(caret_, letters.size());
  EditByKeys(letters, input);
  if (pad_push != Vec2(0) && !open_keyboard_) EditByPad(letters, pad_push);
  // Must precede Submit and EndEditing, whose handlers get the stored text.
  Commit(letters);
  if (input.Pressed(Key::kReturn) || input.Pressed(Key::kKeypadEnter) || input.Pressed(PadButton::kA)) {
    Submit();
  } else if (input.Pressed(Key::kEscape) || input.Pressed(PadButton::kB)) {
    EndEditing();
  }
}

void TextField::Insert(std::u32string& letters, char32_t letter) {
  const bool full = max_length > 0 && static_cast<int>(letters.size()) >= max_length;
  // Control characters such as tabs and line breaks sort below the space and are dropped.
  const bool allowed = digits_only ? letter >= '0' && letter <= '9' : letter >= ' ';
  if (allowed && !full) letters.insert(caret_++, 1, letter);
}

void TextField::EditByKeys(std::u32string& letters, const Input& input) {
  if (input.AnyKeyPressed() || !input.text().empty()) by_pad_ = false;
  for (char32_t letter : DecodeUtf8(input.text())) Insert(letters, letter);
  if (input.Typed(Key::kBackspace) && caret_ > 0) letters.erase(--caret_, 1);
  // With the caret at the end this erases nothing; an index beyond the end would throw, which the
  // clamp in Edit prevents.
  if (input.Typed(Key::kDelete)) letters.erase(caret_, 1);
  if (input.Typed(Key::kHome)) caret_ = 0;
  if (input.Typed(Key::kEnd)) caret_ = letters.size();
  caret_ = ClampInt(caret_ + input.Typed(Key::kRight) - input.Typed(Key::kLeft), 0, letters.size());
}

// Sideways pushes win over vertical ones. With no letter before the caret, up and down insert the
// wheel's first letter.
void TextField::EditByPad(std::u32string& letters, Vec2 push) {
  const std::u32string_view wheel = digits_only ? U"0123456789" : U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -_";
  by_pad_ = true;
  if (push.x < 0) {
    if (caret_ > 0) letters.erase(--caret_, 1);
  } else if (push.x > 0 || caret_ == 0) {
    Insert(letters, wheel[0]);
  } else {
    const size_t place = wheel.find(Capital(letters[caret_ - 1]));
    // Going down adds size - 1 instead of subtracting 1, which would wrap an unsigned 0: among the
    // digits, 0 goes to (0 + 9) % 10 = 9.
    const size_t turn = push.y > 0 ? 1 : wheel.size() - 1;
    // A lower-case letter is looked up as its capital, so "c" turned up becomes "D"; one not on
    // the wheel becomes its first letter.
    letters[caret_ - 1] = wheel[place == wheel.npos ? 0 : (place + turn) % wheel.size()];
  }
}

void TextField::BeforeLayout() {
  if (placeholder) placeholder->SetActive(text.empty());
  if (!label) return;
  std::u32string shown = DecodeUtf8(text);
  for (int i = 0; masked && i < static_cast<int>(shown.size()); ++i) {
    // Each letter is replaced by one dot, so caret_ still counts correctly in the masked line.
    if (!(editing_ && by_pad_ && i == caret_ - 1)) shown[i] = U'•';
  }
  label->text = EncodeUtf8(shown);
  // A long line slides left, to keep the caret in view.
  const float overhang = editing_ ? label->OffsetOf(caret_) + 4 - label->rect().placed().width : 0;
  // A label with no width yet would make any caret seem to overhang.
  const float slide = label->rect().placed().width > 0 ? std::max(overhang, 0.0f) : 0;
  label->rect().at.x = -slide;
}

void TextField::PaintOver(UiPainter& painter) {
  if (open_keyboard_ && open_keyboard_->Holds(Use<Ui>().focus().current())) {
    constexpr float kLine = 2.5f;
    const Ref<Sprite> ground = Get<Sprite>();
    painter.Rounded(rect().own(), ground ? ground->radius : 0, keyboard_line, kLine);
  }
  // The caret shows for the first 0.6 of each second, on a clock that ignores time scaling.
  if (!editing_ || !label || std::fmod(clock().unscaled_time, 1.0) > 0.6) return;
  const UiRect& line = label->rect();
  // The caret's offset is in the label's space, which slides with the text; the painter's own
  // transform is put back afterwards.
  const Affine own = std::exchange(painter.to_screen, line.to_screen());
  const float height = label->size * 1.2f;
  painter.Rounded({label->OffsetOf(caret_), (line.placed().height - height) / 2, 2, height}, 0, label->color);
  painter.to_screen = own;
}

}  // namespace zav

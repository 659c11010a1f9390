/*
 * Types into a text field from keys on the screen and keeps that field visible above them. Open
 * ties the keyboard to a field, the key actions pass their text to it, and OnLateFrame checks each
 * frame whether the field still wants the keyboard. Lift and Unlift are a pair: the canvas that
 * was raised is remembered in lifted_ and must be put back before another is raised or the
 * keyboard goes.
 */
#include "platform/ui/widgets/on_screen_keyboard.h"

#include "platform/device/device.h"
#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/focus.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_field.h"

namespace zav {
namespace {

constexpr float kClearance = 12;  // Units of the keyboard's canvas, between the field and the keys.

// True for a single byte only, so a key labelled with a word keeps its case when the shift
// changes.
bool IsLetter(const std::string& text) {
  return text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]));
}

}  // namespace

ZAV_COMPONENT(OnScreenKeyboard) {
  ZAV_FIELDS(letters, digits, keys, capitals_on);
  ZAV_ACTIONS(Type, Space, Erase, Shift, Done, Hide);
}

void OnScreenKeyboard::Open(TextField& field) {
  field_ = field;
  const bool only_digits = field.digits_only;
  if (letters) letters->SetActive(!only_digits);
  if (digits) digits->SetActive(only_digits);
  // Each opening starts with the shift on, whatever the last field left behind.
  capitals_ = true;
  ShowCapitals();
  Lift();
  // A gamepad can press only what has the focus, so it starts on a key; otherwise the focus stays
  // where it is.
  if (Use<Ui>().last_input() == InputKind::kPad) FocusKeys();
}

void OnScreenKeyboard::FocusKeys() {
  const Ref<Object> layout = field_ && field_->digits_only ? digits : letters;
  if (const Ref<Button> first = layout ? layout->GetInChildren<Button>() : nullptr) first->Select();
}

bool OnScreenKeyboard::Holds(const Ref<Object>& object) const {
  // Walks up the parents, so the keyboard's own object counts as held too.
  for (Ref<Object> step = object; step; step = step->parent()) {
    if (step.get() == &this->object()) return true;
  }
  return false;
}

void OnScreenKeyboard::Type(std::string typed) {
  if (!field_) return;
  for (char& letter : typed) {
    const auto byte = static_cast<unsigned char>(letter);
    // The shift decides the case, not the text the key sends, and it stays on until pressed again.
    // The cast to unsigned char matters, because toupper is undefined for other negative values.
    letter = static_cast<char>(capitals_ ? std::toupper(byte) : std::tolower(byte));
  }
  field_->Type(typed);
  AfterKey();
}

void OnScreenKeyboard::Space() {
  if (field_) field_->Type(" ");
  AfterKey();
}

void OnScreenKeyboard::Erase() {
  if (field_) field_->Type("", 1);
  AfterKey();
}

void OnScreenKeyboard::Shift() {
  capitals_ = !capitals_;
  ShowCapitals();
  AfterKey();
}

void OnScreenKeyboard::Done() {
  if (field_) field_->Submit();
}

void OnScreenKeyboard::Hide() {
  if (field_) field_->EndEditing();
}

// A finger leaves the focus on the field, so that no key stays marked.
void OnScreenKeyboard::AfterKey() {
  if (field_ && field_->editing() && !Use<Ui>().using_keys()) field_->Select();
}

void OnScreenKeyboard::ShowCapitals() {
  if (capitals_on) capitals_on->SetActive(capitals_);
  // A keyboard may have no letter layout; the shift mark above is still updated.
  if (!letters) return;
  for (const Ref<Text>& label : letters->GetAllInChildren<Text>()) {
    if (!IsLetter(label->text)) continue;
    const auto byte = static_cast<unsigned char>(label->text[0]);
    label->text = std::string(1, static_cast<char>(capitals_ ? std::toupper(byte) : std::tolower(byte)));
  }
}

void OnScreenKeyboard::OnActivate() { Use<Ui>().NoteKeyboard(*this); }

void OnScreenKeyboard::OnDeactivate() {
  Unlift();
  Ui& ui = Use<Ui>();
  // Another keyboard may have registered since; its entry must stay.
  if (ui.keyboard().get() == this) ui.NoteKeyboard(nullptr);
}

void OnScreenKeyboard::OnLateFrame() {
  // Closes when the field is gone, has stopped editing or has opened a different keyboard. The
  // checks go in this order because the later ones read the field.
  if (!field_ || !field_->editing() || field_->open_keyboard().get() != this) {
    object().SetActive(false);
    object().Destroy();
    return;
  }
  const Ref<Object> focused = Use<Ui>().focus().current();
  // The focus may rest on the field or on a key; anywhere else ends the editing.
  if (focused.get() != &field_->object() && !Holds(focused)) return field_->EndEditing();
  // Repeated each frame, as the layout or the screen size may change while typing.
  Lift();
}

// Moves the field's canvas up until the field clears the keys, but never its top off the screen.
void OnScreenKeyboard::Lift() {
  const Ref<Canvas> canvas = field_->rect().canvas();
  // The field may have moved to another canvas; the old one goes back first.
  if (canvas != lifted_) Unlift();
  // If the field's canvas is on this very object, raising it would take the keys along.
  if (!canvas || !keys || canvas.get() == Get<Canvas>().get()) return;
  lifted_ = canvas;
  const float clearance = kClearance * rect().canvas()->Scale();
  const Rect field = field_->rect().ScreenRect();
  // Measured from where the field is now, lift included, so it is a correction to add. With the
  // keys' top at 400, a clearance of 24 and the field's bottom at 300 it is 124; a negative result
  // lowers the canvas again.
  const float needed = keys->ScreenRect().max().y + clearance - field.y;
  const float room = Use<Device>().screen_size.y - field.max().y;
  // The room above the field caps the rise, and 0 keeps the canvas from sinking below its normal
  // place.
  canvas->lift = std::max(canvas->lift + std::min(needed, room), 0.0f);
}

void OnScreenKeyboard::Unlift() {
  if (const Ref<Canvas> canvas = std::exchange(lifted_, nullptr)) canvas->lift = 0;
}

}  // namespace zav

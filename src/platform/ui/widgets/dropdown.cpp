/*
 * Shows the chosen option and, on a click, builds a list of the others from templates. OnClick
 * creates the list, fills it, places it and brings the current choice into view; a click on an
 * entry goes through Choose, which closes the list and reports a change. The list lives only while
 * it is open.
 */
#include "platform/ui/widgets/dropdown.h"

#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"

namespace zav {

ZAV_COMPONENT(Dropdown) {
  type.Base<Widget>();
  ZAV_FIELDS(options, value, label, list, entry, changed);
  ZAV_ACTIONS(SetValue);
}

// The label follows `value` at each layout, so SetValue needs no refresh of its own. An index out
// of range shows an empty text.
void Dropdown::BeforeLayout() {
  if (label) label->text = options.Has(value) ? options[value] : "";
}

void Dropdown::OnClick() {
  // Drops a list that is still open, since open_list_ can hold just one.
  Close();
  open_list_ = world().Instantiate(*list, {.parent = rect().canvas()->object()});
  open_list_->Get<Button>()->on_click.Listen(*this, [this] { Close(); });
  ScrollView& view = *open_list_->GetInChildren<ScrollView>();
  Object& content = view.content->object();
  for (int i = 0; i < options.Count(); ++i) AddEntry(content, i);
  // Must follow the entries, as the panel's height comes from the filled content.
  PlaceList(view.rect(), *view.content);
  if (!options.Has(value)) return;
  // Entries are found by position, so the template's content must start out empty.
  Button& chosen = *content.Child(value).Get<Button>();
  chosen.Select();
  view.Reveal(chosen.rect());
}

void Dropdown::AddEntry(Object& content, int index) {
  Object& option = world().Instantiate(*entry, {.parent = content});
  option.GetInChildren<Text>()->text = options[index];
  option.FindDescendant("Chosen")->SetActive(index == value);
  option.Get<Button>()->on_click.Listen(*this, [this, index] { Choose(index); });
}

// Below the box that shows the choice, or as near to that as the screen allows.
void Dropdown::PlaceList(UiRect& panel, UiRect& content) {
  constexpr float kTallest = 400, kClearance = 8;  // Units.
  const Canvas& canvas = *rect().canvas();
  // The label's parent is taken as the visible box. Its screen rectangle is in pixels, hence the
  // divisions by the canvas scale.
  const Rect box = (label ? UiRect::Of(*label->object().parent()) : rect()).ScreenRect();
  const Vec2 corner = box.min() / canvas.Scale();
  panel.size = {box.width / canvas.Scale(), kTallest};
  panel.size.y = std::min(content.PreferredHeight(), kTallest);
  // With the box's lower edge at 300 units, a list 200 high goes to 300 - 200 - 4 = 96. With the
  // edge at 150 it would start at -54, so it is held at 8 and overlaps the box.
  panel.at = {corner.x, std::max(corner.y - panel.size.y - kClearance / 2, kClearance)};
}

void Dropdown::Choose(int index) {
  Close();
  // Stores the new index and compares the old one: picking the current option only closes the
  // list.
  if (std::exchange(value, index) == index) return;
  changed.Run(Print(value));
  on_changed.Raise(value);
}

void Dropdown::Close() {
  if (!open_list_) return;
  open_list_->SetActive(false);
  // The reference is emptied before Destroy runs, so a nested Close finds nothing to do.
  std::exchange(open_list_, nullptr)->Destroy();
}

}  // namespace zav

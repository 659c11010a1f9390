/*
 * Switches a toggle, its page and its rival radio toggles; only a click tells the handlers.
 */
#include "platform/ui/widgets/toggle.h"

#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(Toggle) {
  type.Base<Widget>();
  ZAV_FIELDS(on, radio, shown_on, shown_off, page, changed);
  ZAV_ACTIONS(SetOn);
}

void Toggle::SetOn(bool value) {
  on = value;
  if (on && radio && object().parent()) {
    for (const Ref<Object>& sibling : object().parent()->Children()) {
      const Ref<Toggle> other = sibling->Get<Toggle>();
      // The nested call goes no deeper, because a toggle being switched off skips this loop.
      if (other && other.get() != this && other->radio) other->SetOn(false);
    }
  }
  if (page) page->SetActive(on);
}

void Toggle::OnClick() {
  // A click cannot leave a radio group with none on.
  if (on && radio) return;
  SetOn(!on);
  changed.Run(Print(on));
  on_changed.Raise(on);
}

void Toggle::BeforeLayout() {
  if (shown_on) shown_on->SetActive(on);
  if (shown_off) shown_off->SetActive(!on);
}

}  // namespace zav

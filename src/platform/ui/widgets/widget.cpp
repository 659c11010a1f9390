/*
 * Registers Widget and Button for scenes and passes selection and activation on to the Ui.
 */
#include "platform/ui/widgets/widget.h"

#include "platform/scene/describe.h"
#include "platform/ui/events/focus.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"

namespace zav {

ZAV_COMPONENT(Widget) {
  ZAV_FIELDS(interactable, navigable, preferred, lights_up);
  ZAV_ACTIONS(SetInteractable, Select);
}

ZAV_COMPONENT(Button) {
  type.Base<Widget>();
  ZAV_FIELDS(click, back);
  ZAV_ACTIONS(Press);
}

void Widget::Select() { Use<Ui>().Select(object()); }

void Widget::OnActivate() { Use<Ui>().focus().NoteShown(*this); }

// The action list runs before the event's listeners; interactable is not checked here.
void Button::Press() {
  click.Run();
  on_click.Raise();
}

}  // namespace zav

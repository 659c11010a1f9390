/*
 * Answers from the mouse position at the moment of the call, so no state has to be kept current.
 */
#include "shell/interface/my_ui_hover_listener.h"

#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/ui/ui.h"

namespace zav {

ZAV_COMPONENT(MyUIHoverListener) { ZAV_FIELDS(isUIOverride); }

bool MyUIHoverListener::isUIOverride() const {
  return Use<Ui>().IsOverInterface(Use<Input>().mouse_position());
}

}  // namespace zav

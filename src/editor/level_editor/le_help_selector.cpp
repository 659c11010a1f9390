/*
 * Switches the touchscreen toggle on when the component is created; if either toggle is unset, it
 * logs an error and switches nothing.
 */
#include "editor/level_editor/le_help_selector.h"

#include "platform/scene/describe.h"
#include "platform/ui/widgets/toggle.h"

namespace zav {

ZAV_COMPONENT(LE_HelpSelector) { ZAV_FIELDS(MOUSE_AND_KEYBOARD_TOGGLE, TOUCHSCREEN_TOGGLE); }

void LE_HelpSelector::OnCreate() {
  if (!MOUSE_AND_KEYBOARD_TOGGLE || !TOUCHSCREEN_TOGGLE)
    return LogError(
        "LE_HelpSelector: MOUSE_AND_KEYBOARD_TOGGLE or TOUCHSCREEN_TOGGLE were not set in inspector!");
  TOUCHSCREEN_TOGGLE->SetOn(true);
}

}  // namespace zav

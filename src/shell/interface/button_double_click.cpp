/*
 * Lets a click through only while the button is interactable and no parental lock holds it. A
 * refused click leaves StateB as it was.
 */
#include "shell/interface/button_double_click.h"

#include "platform/scene/describe.h"
#include "shell/parental/parental_lock_ui.h"

namespace zav {

ZAV_COMPONENT(Button_DoubleClick) {
  ZAV_FIELDS(interactable, StateB, ActivateThis, DeactivateThis, Nav_Activate, Nav_Deactivate, parentalLock);
  ZAV_ACTIONS(SetButtonInteractable);
}

void Button_DoubleClick::OnClick() {
  if (!interactable || (parentalLock && parentalLock->isLocked)) return;
  StateB = !StateB;
  // After the flip, true means that this was the first click, so only the second goes on to switch
  // the objects.
  if (StateB) return;
  for (const Ref<Object>& shown : {ActivateThis, Nav_Activate}) {
    if (shown) shown->SetActive(true);
  }
  for (const Ref<Object>& hidden : {DeactivateThis, Nav_Deactivate}) {
    if (hidden) hidden->SetActive(false);
  }
}

}  // namespace zav

/*
 * Mirrors the shared parental lock onto one button and its padlock, by reading the state on
 * activation and then following its event until deactivation.
 */
#include "shell/parental/parental_lock_ui.h"

#include "platform/scene/describe.h"
#include "platform/ui/widgets/button.h"
#include "shell/parental/parental_configuration.h"

namespace zav {

ZAV_COMPONENT(ParentalLockUI) { ZAV_FIELDS(isLocked, InteractableButton); }

void ParentalLockUI::OnActivate() {
  // The event tells only of changes, so a state set while this was inactive has to be read here.
  HandleParentalLock(Parental_Configuration::Parental_Lock);
  Parental_Configuration::OnParentalLockChanged.Listen(*this,
                                                       [this](bool locked) { HandleParentalLock(locked); });
}

void ParentalLockUI::OnDeactivate() { Parental_Configuration::OnParentalLockChanged.Forget(*this); }

void ParentalLockUI::HandleParentalLock(bool locked) {
  isLocked = locked;
  object().Child(0).SetActive(locked);
  if (InteractableButton) InteractableButton->interactable = !locked;
}

}  // namespace zav

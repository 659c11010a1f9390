#pragma once

#include "platform/ui/events/pointer_target.h"

namespace zav {

class ParentalLockUI;

// Beside a button: the first click selects, and a second one, with the focus still there, confirms.
class Button_DoubleClick : public PointerTarget {
 public:
  bool interactable = true;
  bool StateB = false;  // Armed by a first click.
  Ref<Object> ActivateThis, DeactivateThis, Nav_Activate, Nav_Deactivate;
  Ref<ParentalLockUI> parentalLock;

  void SetButtonInteractable(bool inter) { interactable = inter; }

  void OnClick() override;
  void OnDeselect() override { StateB = false; }
};

}  // namespace zav

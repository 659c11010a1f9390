#pragma once

#include "platform/scene/component.h"

namespace zav {

class Button;

// Shows its child 0, a padlock, and blocks a button while the parental lock is on.
class ParentalLockUI : public Component {
 public:
  bool isLocked = false;
  Ref<Button> InteractableButton;

  void HandleParentalLock(bool locked);

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace zav

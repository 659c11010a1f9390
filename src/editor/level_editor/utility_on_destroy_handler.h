#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace zav {

// Runs an action when its object is destroyed, as when the scene that holds it is unloaded.
class UtilityOnDestroyHandler : public Component {
 public:
  std::function<void()> m_onDestroy;

  // Goes without running the action.
  void DestroyWithoutHandling();

  void OnDestroy() override;

 private:
  bool m_isHandlingDisabled = false;
};

}  // namespace zav

#include "platform/scene/describe.h"
#include "shell/consent/consent_manager.h"

namespace zav {

// A way into the online account: a child has none.
class AccountDoor : public Component {
 public:
  void OnFirstFrame() override {
    if (ConsentManager::isUserChild(world())) object().SetActive(false);
  }
};

ZAV_COMPONENT(AccountDoor) {}

}  // namespace zav

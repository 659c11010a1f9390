#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"

namespace zav {

// Goes when the garage is reached: the chat object that outlives the loads of a ride.
class NetworkKiller_Trigger : public Component {
 public:
  void OnActivate() override {
    world().scenes().on_active_changed.Listen(*this, [this](Scene& scene) {
      if (scene.IsNamed("MotocrossGarage")) object().Destroy();
    });
  }
  void OnDeactivate() override { world().scenes().on_active_changed.Forget(*this); }
};
ZAV_COMPONENT(NetworkKiller_Trigger) {}

}  // namespace zav

#include "platform/render/camera.h"
#include "platform/render/graphics_settings.h"
#include "platform/scene/describe.h"
#include "shell/loading/load_un_load.h"

namespace zav {

// The scene between a ride and the garage, in which the map's memory is freed.
class cleanup : public Component {
 public:
  void OnFirstFrame() override { Start(GoToGarage()); }

 private:
  Routine GoToGarage() {
    resources().ReleaseUnused();
    co_await RealSeconds{1};
    clock().scale = 1;
    const std::shared_ptr<SceneLoad> load = world().scenes().LoadInBackground(kGarageScene);
    load->allow_activation = false;
    co_await Seconds{0.5f};
    load->allow_activation = true;
  }
};
ZAV_COMPONENT(cleanup) {}

// Boots straight into the free-ride world.
class Load : public Component {
 public:
  void OnFirstFrame() override {
    Use<GraphicsSettings>().quality_level = 0;
    world().scenes().Load("Game");
  }
};
ZAV_COMPONENT(Load) {}

class KeepThis : public Component {
 public:
  void OnCreate() override { object().KeepAcrossLoads(); }
  void DestroyCam() {
    if (const Ref<Camera> camera = Camera::Main(world())) camera->object().Destroy();
  }
};
ZAV_COMPONENT(KeepThis) { ZAV_ACTIONS(DestroyCam); }

}  // namespace zav

#include "platform/device/device.h"
#include "platform/hosted/backend.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace zav {

// Its object is shown only under --developer.
class DeveloperOnly : public Component {
 public:
  void OnCreate() override {
    if (!Use<Device>().developer) object().SetActive(false);
  }
};
ZAV_COMPONENT(DeveloperOnly) {}

// F12 saves the world, without menus, at twice the screen's size.
class ScreenShot : public Component {
 public:
  Ref<Object> Canv;

  void OnFrame() override {
    const Ref<Camera> camera = Use<Input>().Pressed(Key::kF12) ? Camera::Main(world()) : nullptr;
    if (!camera) return;
    Canv->SetActive(false);
    After(0.5f, [this] { Canv->SetActive(true); });
    const Vec2 size = Use<Device>().screen_size * 2.0f;
    const std::string file = Use<DataFolder>().PathOf("Screenshot.png");
    const std::string error = ReplaceFile(file, EncodePng(camera->Capture(size.x, size.y)));
    error.empty() ? LogInfo("Saved {}", file) : Use<DataFolder>().ReportProblem(error);
  }
};
ZAV_COMPONENT(ScreenShot) { ZAV_FIELDS(Canv); }

// Fetches the test bundle. It places nothing: what has been downloaded must not run unchecked.
class LoadBundle : public Component {
 public:
  void OnFirstFrame() override {
    const std::string file = Use<DataFolder>().PathOf("track.dlc");
    download_ = Use<Http>().Download({.url = Use<Backend>().Address("/downloads/track.dlc")}, file);
    download_->finished.Then(*this, [file](const HttpReply& reply) {
      if (reply.ok()) LogInfo("The bundle is in {}", file);
    });
  }

 private:
  std::shared_ptr<const HttpDownload> download_;
};
ZAV_COMPONENT(LoadBundle) {}

}  // namespace zav

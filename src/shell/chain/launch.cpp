#include "platform/device/device.h"
#include "platform/device/host.h"
#include "platform/hosted/backend.h"
#include "platform/hosted/remote_settings.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/chain/scene_order.h"
#include "shell/language/languages.h"
#include "shell/language/ui_language_ref.h"

// From the first scene to the splash screen.
namespace zav {

// Gives the remote settings a moment to arrive, and leads past the language picker once that has been used.
class Launcher : public Component {
 public:
  float patience = 3;  // Seconds.

  void OnFrame() override {
    if (!Use<RemoteSettings>().settled() && object().scene().age() < patience) return;
    SetEnabled(false);
    const std::string picker = SceneAfter(resources(), object().scene().name());
    if (Use<Preferences>().Has(kLanguageKey)) {
      world().scenes().Load(SceneAfter(resources(), picker), LoadMode::kAdditive);
    } else {
      world().scenes().Load(picker);
    }
  }
};
ZAV_COMPONENT(Launcher) { ZAV_FIELDS(patience); }

// Holds the player up if the newest version is not known to be this one.
class Checking : public Component {
 public:
  bool skip = false;
  bool LoadNextScene = true;
  Ref<Object> UpdatePanel;
  Ref<Text> BuildVersion;

  void LoadNextSceneV() {
    if (LoadNextScene) world().scenes().Load(SceneOrder(resources())[world().scenes().Loaded().Count() + 1]);
  }

  void OpenPlayUpdate() { Use<Host>().OpenAddress(Use<Backend>().AddressFrom("store_page")); }

  void OnFirstFrame() override {
    UpdatePanel->SetActive(false);
    if (!skip) {
      const std::string& version = Use<Device>().version;
      const std::string latest = Use<RemoteSettings>().Get("LatestApplicationVersion");
      const Object& label = BuildVersion->object();
      BuildVersion->text = fmt::format("{} {} {} {}", Translated(label, "Build Version:"), version,
                                       Translated(label, "Latest Version:"), latest);
      if (latest != version) return UpdatePanel->SetActive(true);
    }
    LoadNextSceneV();
  }
};
ZAV_COMPONENT(Checking) {
  ZAV_FIELDS(skip, LoadNextScene, UpdatePanel, BuildVersion);
  ZAV_ACTIONS(LoadNextSceneV, OpenPlayUpdate);
}

// For a scene that has nothing to ask.
class GoStraightOn : public Component {
 public:
  std::string to;

  void OnFirstFrame() override { world().scenes().Load(to); }
};
ZAV_COMPONENT(GoStraightOn) { ZAV_FIELDS(to); }

}  // namespace zav

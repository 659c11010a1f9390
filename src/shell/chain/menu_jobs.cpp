/*
 * Connects menus to scene loading, quitting, stored flags and the device. The classes with actions
 * wait to be called, while the others act by themselves on creation or on the first frame. None of
 * them calls another. Those that load a scene or set a text reach the component for it through
 * Get, so it must sit on the same object.
 */
#include "platform/device/device.h"
#include "platform/device/host.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/language/ui_language_ref.h"
#include "shell/loading/load_un_load.h"

// Components that do one job in a menu.
namespace zav {

class MainMenuZav : public Component {
 public:
  void LoadScene() { Get<LoadUnLoad>()->Load("Dovrel", false); }
  void QuitApplication() { Use<Device>().Quit(); }
};
ZAV_COMPONENT(MainMenuZav) { ZAV_ACTIONS(LoadScene, QuitApplication); }

class MenuSceneScript : public Component {
 public:
  // Loads a scene and does not itself end the program, unlike AppQuit.
  void QuitGame() { Get<LoadUnLoad>()->Load("QuitScene", false); }
};
ZAV_COMPONENT(MenuSceneScript) { ZAV_ACTIONS(QuitGame); }

class AppQuit : public Component {
 public:
  void QuitApp() { Use<Device>().Quit(); }
};
ZAV_COMPONENT(AppQuit) { ZAV_ACTIONS(QuitApp); }

// Notes that this launch has come as far as the game itself.
class GameEntryCheck : public Component {
 public:
  void OnFirstFrame() override {
    Use<Preferences>().SetInt("Entry_Game", 1);
    Use<Preferences>().Save();
  }
};
ZAV_COMPONENT(GameEntryCheck) {}

// Its object is shown only the first time.
class DevMessage : public Component {
 public:
  void OnCreate() override {
    constexpr const char* kSeenKey = "DevMessage_Seen_Before";
    Preferences& preferences = Use<Preferences>();
    // The key's presence decides, not its value. The first time, the object is left as it is and
    // the key is saved at once; from then on each creation hides the object.
    if (preferences.Has(kSeenKey)) return object().SetActive(false);
    preferences.SetInt(kSeenKey, 1);
    preferences.Save();
  }
};
ZAV_COMPONENT(DevMessage) {}

class ApplicationVersion : public Component {
 public:
  void OnFirstFrame() override {
    Get<Text>()->text = Translated(object(), "Build Version:") + " " + Use<Device>().version;
  }
};
ZAV_COMPONENT(ApplicationVersion) {}

class DontSleep : public Component {
 public:
  void OnFirstFrame() override { Use<Host>().KeepScreenAwake(); }
};
ZAV_COMPONENT(DontSleep) {}

}  // namespace zav

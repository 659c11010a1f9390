/*
 * Follows scene loads, unloads, pauses and quitting, and sends an event on entry and another with
 * the length of each visit. Enter and BeginVisit start the clock, LogVisit stops it, and
 * hasLoggedCurrentScene keeps one stretch from being reported twice. The first instance stays
 * across loads and does the listening.
 */
#include "platform/hosted/analytics.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"

namespace zav {

// Reports each visit to a scene, and how long it lasted.
class GameSceneAnalytics : public Component {
 public:
  static inline Ref<GameSceneAnalytics> instance;

  float enterTime = 0;  // Real seconds since launch.
  std::string currentScene;
  bool hasLoggedCurrentScene = false;

  int events_kept() const { return Use<Analytics>().events_kept(); }

  void OnCreate() override {
    if (instance) return object().Destroy();
    instance = this;
    object().KeepAcrossLoads();
    world().scenes().on_loaded.Listen(*this, [this](Scene& scene, LoadMode) { Enter(scene.name()); });
    world().scenes().on_unloaded.Listen(*this, [this](const std::string& name) { LogVisit(name); });
  }
  // Time in the background is left out. Entered at 100, paused at 130, resumed at 500 and unloaded
  // at 510, a scene is reported with 30 seconds and then with 10.
  void OnPause(bool paused) override { paused ? LogVisit(currentScene) : BeginVisit(); }
  void OnQuit() override { LogVisit(currentScene); }

 private:
  // It joins every riding scene, whose visit goes on.
  static constexpr const char* kIgnoredScene = "BaseRace";

  void BeginVisit() {
    enterTime = clock().unscaled_time;
    hasLoggedCurrentScene = false;
  }

  void Enter(const std::string& name) {
    // Returning here keeps the current scene's name and clock untouched.
    if (name == kIgnoredScene) return;
    currentScene = name;
    BeginVisit();
    Use<Analytics>().Send("scene_enter", {{"scene_name", name}});
  }

  void LogVisit(const std::string& name) {
    const float duration = static_cast<float>(clock().unscaled_time) - enterTime;
    // The name is empty until a first scene has been entered, and quitting while paused finds the
    // visit already logged.
    if (name.empty() || name == kIgnoredScene || hasLoggedCurrentScene || duration <= 0) return;
    Use<Analytics>().Send("scene_session", {{"scene_name", name}, {"duration_sec", RoundToInt(duration)}});
    hasLoggedCurrentScene = true;
  }
};
ZAV_COMPONENT(GameSceneAnalytics) { ZAV_FIELDS(enterTime, currentScene, hasLoggedCurrentScene, events_kept); }

}  // namespace zav

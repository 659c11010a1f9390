#pragma once

#include <string>

#include "platform/scene/scenes.h"

namespace zav {

class FadeGroup;
class LoadingCanvas;
class Text;

inline constexpr const char* kGarageScene = "MotocrossGarage";

// A scene's loader, on its main camera. It hides the scene until the bike is there, and hides it again to
// load the next one. In content: <Use template="Shell/LoadingOverlay"/> and <LoadUnLoad style="loader"/>.
class LoadUnLoad : public Component {
 public:
  Ref<Object> Engine;  // The ride host.
  Ref<Object> LoadUI;  // The fade panel; its parent is the overlay.
  Ref<Object> Bike;    // The local one; the loader's own object in a scene that has none.
  bool animateUnLoad = false;
  bool animateLoad = false;
  std::string LevelToLoad;
  std::shared_ptr<SceneLoad> async;
  bool LoadLevelAsyncBool = true;  // The load has yet to be started.
  Ref<Text> Continue_Panel_Results;
  Ref<Text> Continue_Panel_Laps;
  Ref<Object> Continue_Panel;
  Ref<LoadingCanvas> LoadingC;
  bool sanitize_scene = false;  // The target is SanitizedScene, which is loaded already.
  Ref<Scene> SanitizedScene;
  bool isUnloading = false;
  bool bikeless = false;  // This scene never has a bike to wait for.

  // The loader on the main camera.
  static Ref<LoadUnLoad> Main(World& world);

  void Load(const std::string& level, bool sanitize);
  void Load_Without_Engine(const std::string& level);
  void LoadButton();
  // Both load at once, without fading.
  void ForceLoad(const std::string& level);
  void Redirect(const std::string& level);
  // Uncovers this scene, despite the name.
  void UnLoad();
  void OnSanitizedSceneReady(const std::string& level, Ref<Scene> scene);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  FadeGroup& Fade() const;
  bool ShowsRaceResult() const;
  bool TargetExists() const;
  void Announce(const std::string& title);
  void FindBike();
  void StepFadeIn();
  void StartLoading();
  void ActivateScene();
  void GiveUp();
  Routine FadeOut();
  Routine LoadAtOnce(std::string level);

  Task fade_out_;
  bool arrived_ = false;
  int quality_before_ = 0;
};

}  // namespace zav

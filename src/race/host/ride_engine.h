#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace zav {

class GameSetup;
class LoadingCanvas;
class Scene;
struct SceneLoad;

// Marks a scene as one to ride in.
class RidingScene : public Component {
 public:
  // Unset while the scene still builds what the bike needs, such as the map that holds its spawn point:
  // the ride host brings the bike only once it is set again.
  bool ready = true;
};

// The ride host. It carries the chosen map out of the garage, and turns each riding scene that it meets
// into a ride: connect or stay offline, add the race scene, spawn the bike.
class RideEngine : public Component {
 public:
  // The map about to be ridden.
  static inline std::string SceneName;  // Or the path of a mod map.
  static inline bool isSceneMod = false;
  static inline std::string SceneModName;
  static inline std::string SceneModID;
  static inline bool isEditorRequired = false;  // The pause menu offers the way back to the editor.
  static inline bool isMultiplayerAllowed = true;

  std::string RoomName;
  Ref<LoadingCanvas> Loading_UI;
  bool IniServer = false;          // The connection step is done.
  bool connectedtoserver = false;  // The race scene may be loaded.
  bool sceneloaded = false;        // The race scene has been asked for.
  bool isPlayerInstantiated = false;

  void OnCreate() override;
  void OnStep() override;

 private:
  bool GivesWayToOlderHost();
  void BeginScene();
  void WaitForConnection();
  void AddRaceScene();
  void DropRaceLoad();
  void OnJoinedRoom();
  void LoadModMap(const std::string& published_path);
  void LoadRoomScene(const std::string& published_name);
  void LoadBehindOverlay(const std::string& scene);
  bool InGarage() const;
  GameSetup& Setup() const;

  Ref<Scene> scene_;                      // The one that the flags speak of.
  std::shared_ptr<SceneLoad> race_load_;  // Of the race scene for scene_, until it is there.
  bool riding_ = false;
  float waited_ = 0;  // Seconds without a connection.
};

}  // namespace zav

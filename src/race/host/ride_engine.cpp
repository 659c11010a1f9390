#include "race/host/ride_engine.h"

#include "editor/example_game_load_save.h"
#include "mods/mod_manager.h"
#include "multiplayer/rooms/safe_string.h"
#include "platform/net/room_client.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "race/host/game_setup.h"
#include "race/main_camera.h"
#include "race/menu/in_game_main_menu.h"
#include "shell/loading/load_un_load.h"
#include "shell/loading/loading_canvas.h"

namespace zav {
namespace {

constexpr const char* kRaceScene = "BaseRace";
constexpr float kConnectionPatience = 10;  // Seconds.

}  // namespace

ZAV_COMPONENT(RidingScene) { ZAV_FIELDS(ready); }

ZAV_COMPONENT(RideEngine) {
  ZAV_FIELDS(SceneName, isSceneMod, SceneModName, SceneModID, isEditorRequired, isMultiplayerAllowed,
             RoomName, Loading_UI, IniServer, connectedtoserver, sceneloaded, isPlayerInstantiated);
}

GameSetup& RideEngine::Setup() const { return *Get<GameSetup>(); }
// A map from a bundle may be named like the garage; it is still a ride.
bool RideEngine::InGarage() const {
  const Scene& active = world().scenes().active();
  return active.IsNamed(kGarageScene) && active.bundle().empty();
}

void RideEngine::OnCreate() {
  if (GivesWayToOlderHost()) return;
  object().SetParent(nullptr);
  object().KeepAcrossLoads();
  RoomClient& room = Use<RoomClient>();
  room.on_connected.Listen(*this, [this] {
    IniServer = true;
    Use<RoomClient>().automatic_scene_sync = false;
  });
  room.on_joined_room.Listen(*this, [this] { OnJoinedRoom(); });
  room.on_left_room.Listen(*this, [this] { isPlayerInstantiated = false; });
  // A race scene asked for a map that is replaced before it arrives would land in the next scene.
  world().scenes().on_active_changed.Listen(*this, [this](Scene&) { DropRaceLoad(); });
}

void RideEngine::DropRaceLoad() {
  if (!race_load_) return;
  if (!race_load_->finished.done()) race_load_->allow_activation = false;
  race_load_ = nullptr;
}

// Every map brings a host for the rides that arrive without one. The garage always starts with its own.
bool RideEngine::GivesWayToOlderHost() {
  for (const Ref<RideEngine>& other : world().FindAll<RideEngine>()) {
    if (other.get() == this) continue;
    Object& spare = InGarage() ? other->object() : object();
    spare.SetActive(false);
    spare.Destroy();
  }
  return !object().active();
}

void RideEngine::OnStep() {
  if (scene_.get() != &world().scenes().active()) BeginScene();
  if (!riding_) return;
  if (!sceneloaded) IniServer&& connectedtoserver ? AddRaceScene() : WaitForConnection();
  if (isPlayerInstantiated || !world().scenes().Find(kRaceScene)) return;
  if (const Ref<RidingScene> ride = world().FindFirst<RidingScene>(); ride && !ride->ready) return;
  isPlayerInstantiated = true;
  // What the room held back comes first, the others' bikes among it, so that the new one stands clear of
  // them rather than on one that is there but not yet seen.
  RoomClient& room = Use<RoomClient>();
  room.dispatching = true;
  room.DeliverHeld();
  Setup().StartGame(false);
}

void RideEngine::BeginScene() {
  scene_ = world().scenes().active();
  sceneloaded = isPlayerInstantiated = false;
  waited_ = 0;
  // A mod's scene has been stripped of every component of ours.
  riding_ = !InGarage() && (world().FindFirst<RidingScene>() || !scene_->bundle().empty());
  if (!riding_) return;
  if (Setup().Offline) {
    IniServer = connectedtoserver = true;
  } else {
    LogInfo("Connecting to the room service...");
    Use<RoomClient>().Connect();
  }
}

void RideEngine::WaitForConnection() {
  waited_ += dt();
  if (waited_ < kConnectionPatience) return;
  LogWarning("Network Timeout");
  Use<RoomClient>().Disconnect();
  Setup().Offline = IniServer = connectedtoserver = true;
}

void RideEngine::AddRaceScene() {
  LogInfo("Disabling Audio Listener");
  race_load_ = world().scenes().LoadInBackground(kRaceScene, LoadMode::kAdditive);
  sceneloaded = true;
  if (const Ref<InGame_MainMenu> menu = InGame_MainMenu::Find(world())) menu->Inital();
}

void RideEngine::OnJoinedRoom() {
  RoomClient& room = Use<RoomClient>();
  room.dispatching = false;  // Until the scenes are there for the room's messages to act on.
  LogInfo("Connected to room!");
  if (!InGarage()) return;
  RoomName = room.room_name();
  const std::string map = room.RoomProperty("SceneName");
  room.RoomProperty("isMod") == "true" ? LoadModMap(map) : LoadRoomScene(map);
  connectedtoserver = true;
}

void RideEngine::LoadModMap(const std::string& published_path) {
  SceneName = SafeString::SanitizeModPath(published_path).value_or("");
  const Ref<ModManager> mods = OnMainCamera<ModManager>(world());
  const DataFolder& data = Use<DataFolder>();
  if (!mods) {
    LogWarning("Mod Manager not found to load mod map");
  } else if (!IsInsideFolder(SceneName.starts_with('/') ? SceneName : data.PathOf(SceneName), data.path())) {
    LogWarning("The room's map lies outside the data folder.");
  } else if (SceneName.ends_with(".zavadvmap")) {
    ExampleGame_LoadSave::LEVEL_FILE_NAME = SceneName;
    LoadBehindOverlay("LE_ExampleGame_Multiplayer");
  } else if (SceneName.ends_with(".zavlevel")) {
    mods->LoadMapBundleScene(SceneName);
  }
}

void RideEngine::LoadRoomScene(const std::string& published_name) {
  SceneName = SafeString::Sanitize(published_name, 32);
  LoadBehindOverlay(SceneName);
}

void RideEngine::LoadBehindOverlay(const std::string& scene) {
  if (Loading_UI && world().scenes().Exists(scene)) Loading_UI->Arm(scene);
  world().scenes().LoadInBackground(scene);
}

}  // namespace zav

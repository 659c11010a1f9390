// The testers' quick match, once in a room: its master takes everyone to the map.
#include <array>

#include "platform/net/room_client.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"

namespace zav {

class QuickRoom : public Component {
 public:
  // Among the maps made for riding together, in the game's order.
  int multiplayerSceneIndex = 1;

  void OnActivate() override {
    Use<RoomClient>().on_joined_room.Listen(*this, [this] { Joined(); });
  }
  void OnDeactivate() override { Use<RoomClient>().on_joined_room.Forget(*this); }

 private:
  void Joined() {
    LogInfo("Joined Room");
    RoomClient& room = Use<RoomClient>();
    if (room.local_actor() != room.master()) {
      // The others follow the master's load, when they take the room's scene.
      const std::string map = room.RoomProperty("Map");
      if (room.automatic_scene_sync && world().scenes().Exists(map)) world().scenes().Load(map);
      return;
    }
    static constexpr std::array<const char*, 6> kOnlineMaps = {
        "KMotocross1", "Motocross_3", "Supermoto2", "supermototrackkestrin1", "Motocross2", "SnowCross"};
    if (multiplayerSceneIndex < 0 || multiplayerSceneIndex >= static_cast<int>(kOnlineMaps.size()))
      return LogWarning("No map has the index {}", multiplayerSceneIndex);
    LogInfo("Starting Game");
    room.SetRoomProperties({{"Map", kOnlineMaps[multiplayerSceneIndex]}});
    world().scenes().Load(kOnlineMaps[multiplayerSceneIndex]);
  }
};
ZAV_COMPONENT(QuickRoom) { ZAV_FIELDS(multiplayerSceneIndex); }

}  // namespace zav

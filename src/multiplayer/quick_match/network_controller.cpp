// A testers' scene's plain connection: it connects as the scene starts and says where to.
#include "platform/net/room_client.h"
#include "platform/scene/describe.h"

namespace zav {

class NetworkController : public Component {
 public:
  void OnCreate() override {
    Use<RoomClient>().on_connected.Listen(
        *this, [this] { LogInfo("Connected to: {}", Use<RoomClient>().region()); });
  }
  void OnFirstFrame() override {
    RoomClient& room = Use<RoomClient>();
    room.offline_mode = false;
    if (room.connected()) return LogInfo("Connected to: {}", room.region());
    room.Connect();
  }
};
ZAV_COMPONENT(NetworkController) {}

}  // namespace zav

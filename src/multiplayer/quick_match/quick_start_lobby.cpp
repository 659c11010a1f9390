// The testers' quick match: a tap joins any open room, or makes one when there is none.
#include "platform/net/room_client.h"
#include "platform/scene/describe.h"

namespace zav {

class QuickStartLobby : public Component {
 public:
  Ref<Object> StartButton, CancelButton;
  int RoomSize = 4;

  void OnCreate() override {
    RoomClient& room = Use<RoomClient>();
    room.on_connected.Listen(*this, [this] { Ready(); });
    room.on_random_join_failed.Listen(*this, [this](int, const std::string&) {
      LogInfo("Failed to join room");
      CreateRoom();
    });
    // Another tester's number may be taken: a new one.
    room.on_create_failed.Listen(*this, [this](int, const std::string&) {
      LogInfo("Failed to create room");
      CreateRoom();
    });
  }

  // A connection from the garage serves as it is.
  void OnFirstFrame() override {
    if (Use<RoomClient>().connected()) Ready();
  }

  void QuickStart() {
    if (StartButton) StartButton->SetActive(false);
    if (CancelButton) CancelButton->SetActive(true);
    LogInfo("Starting");
    if (!Use<RoomClient>().JoinRandomRoom()) QuickCancel();  // The connection is gone.
  }

  void QuickCancel() {
    if (CancelButton) CancelButton->SetActive(false);
    if (StartButton) StartButton->SetActive(true);
    Use<RoomClient>().LeaveRoom();
  }

 private:
  void Ready() {
    Use<RoomClient>().automatic_scene_sync = true;
    if (StartButton) StartButton->SetActive(true);
  }

  void CreateRoom() {
    LogInfo("Creating room");
    const int number = random().Int(0, 9999);
    Use<RoomClient>().CreateRoom("Room" + std::to_string(number), {},
                                 {.most_players = RoomSize, .open = true, .visible = true});
    LogInfo("{}", number);
  }
};
ZAV_COMPONENT(QuickStartLobby) {
  ZAV_FIELDS(StartButton, CancelButton, RoomSize);
  ZAV_ACTIONS(QuickStart, QuickCancel);
}

}  // namespace zav

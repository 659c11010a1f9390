#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class ChatGui;
class Template;
class Text;

// A ride's tie to its room, on the race canvas: hosting a room from the ride, or showing the room that a
// guest arrived in, with its players, its chat and the ping watchdog.
class BaseRaceMP : public Component {
 public:
  Ref<Object> GameSetup;        // Found by its name when unset.
  Ref<Text> Host_Button_Label;  // Its parent is the host button.
  Ref<Object> Disconnect_Button;
  Ref<Object> PrivateRoomInfo_Button;  // Shows the room's name in a text below it.
  Ref<Object> Notification_Panel;
  Asset<Template> MessengeMP;  // A message bubble: its second child's text says it.
  Ref<Object> EnterGame_Button;
  Ref<Object> ChatWindow;
  Ref<Object> ChatScript;  // Carries the ChatGui.
  Ref<Text> PrivateRoom_UI_Text, Spectator_UI_Text, Collisions_UI_Text;
  Ref<Object> ReplayObject;
  List<Ref<Object>> Swap_UI_Elements;  // The first shown offline, the second in a room.
  Asset<Template> Prefab_Lobby_Player;
  Ref<Object> Lobby_Players_Scroll_Parent;

  std::string PlayerName;
  std::string ChatChannel = "None";
  std::string PrivateRoomKey;
  bool PrivateRoom = true;   // Friends-only rooms; replaced at the start by the preference.
  bool CollisionsMp = true;  // Only shown.
  bool spectator_mode = false;
  float Ping = 0, Ping_Max = 20, Ping_Low = 100, Ping_Avrg = 0;  // Milliseconds.
  bool hasAccess = false;

  void StartCon();
  void GoOffline();
  void EnterGame();
  void EnterAsSpectator();
  void SpectatorButton();
  void CollisionsButton();
  void PrivateRoomsButton();
  // Disconnects, and goes to the garage by way of the transit scene.
  void LeaveRoom();
  void JoinFriend(const std::string& room, const std::string& region);
  void ViewProfile(const std::string& playerId);
  std::optional<std::string> GetPlayerIDByNickname(const std::string& nickname);
  int GetPlayerAvatarIDByNickname(const std::string& nickname);
  void Populate_Lobby_UI();
  bool GiveAcess(const std::string& password);  // Sic.
  void PopMessenge(const std::string& text);
  void CalcPing();

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void GetSettings();
  void Start_Con();
  void CheckCon();
  void ShowJoinedRoom();
  void LetFriends();
  void CreateRoom(bool isPrivate);
  void OnJoinedRoom();
  void OnCreateFailed(int code);
  void LoseRoom();
  void EnableMpSmallButtons(bool on);
  void JoinTextChat();
  void SetHostButton(const std::string& label, bool interactable, bool shown);
  void ShowRoomInfo(const std::string& text);
  std::string HostLabel() const;
  bool MayChat() const;
  Ref<ChatGui> Chat() const;
  class GameSetup* Setup();

  bool hosting_ = false;        // This canvas created the room it is in.
  bool in_room_shown_ = false;  // The canvas shows the room: its players, its chat, the way out.
};

}  // namespace zav

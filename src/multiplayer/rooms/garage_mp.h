#pragma once

#include <functional>
#include <map>
#include <string>

#include "multiplayer/rooms/room_identity.h"
#include "platform/assets/asset.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace zav {

class Dropdown;
class ModBrowser;
class ModManager;
class Picture;
class Sprite;
class Template;
class Text;
class TextField;

// The garage's way online: the connection and its health, the lobby's rooms as buttons, and joining a
// room by its button, by its typed name, at random or where a friend rides.
class GarageMP : public Component {
 public:
  struct Friend_Data {
    Ref<Object> UI_Button;
    std::string Presence_Status = "unknown";
  };

  static inline MultiplayerInfo multiplayer_info;
  static inline std::string JoinFromRaceRoom, JoinFromRaceRegion;  // A friend's room waiting to be joined.
  static inline std::function<void()> onConnectedCallback;         // Once, at the next connection.

  Ref<Object> MultiPlayer_UI_Panel_2;  // The joining panel; its second child's text is the status line.
  Ref<Object> EnterLocal_Button;       // Connect and search; its fourth child is its label.
  Ref<Object> JoinRoom_Button;         // At random; its first child is its label.
  Ref<Object> GameSetup_S;
  Asset<Template> RoomsButton_Prefab;
  Ref<Object> RoomsList_UI;  // Its children "Back" and "RoomSearch" stay.
  Ref<TextField> PrivateRoomKey_Field;
  Ref<Dropdown> PrivateRoom_Region_DropDown, PublicRoom_Region_DropDown;
  Ref<Object> PrivateRoom_Join_Button;  // Its fourth child is its label.
  Ref<Object> JoinPrivateRoom_Button;
  Ref<Text> Connection_Health_Indicator_Label;
  Ref<Sprite> Connection_Health_Dot_Image;
  Ref<Text> Public_Region_Indicator_Label;
  List<Asset<Picture>> ConnectionHealthIcons;
  Asset<Picture> SpriteNotFoundForThisMap, SpriteNeedsDownloadForThisMap;
  Ref<Object> ConnectWindow;  // The sign-in prompt.
  Ref<ModManager> ModMan;     // Tells installed mods; the main camera's when unset.
  Ref<ModBrowser> ModBro;     // Asked about a room's mod that is not installed; the mod manager's when unset.

  bool isReadyForRoom = true;
  int PrivateRoomRegion = 0, PublicRoomRegion = 0;
  bool hasAccess = false;
  std::map<std::string, Friend_Data> friendsData;

  static void SetUpMultiplayerUser(const std::string& user_id, const std::string& user_nickname,
                                   int user_avatar);
  // The same from the signed-in account.
  static void SetUpMultiplayerUserFromAccount();
  // Whether the MD5 of the code is the access digest of the settings.
  static bool AccessDigestMatches(World& world, const std::string& password);
  // The health word, its colour and its icon's place, for a ping in milliseconds.
  struct Health {
    const char* word;
    Color color;
    int icon;
  };
  static Health HealthOf(int ping);
  // The region code of a drop-down's index; nothing outside 0 to 3.
  static std::optional<std::string> RegionOf(int index);

  void JoinLocal();
  void JoinLocalPublic();
  void JoinLocalRegion(const std::string& region);
  void ChangeRegionPublic();
  void ChangePrivateRoomRegion();
  void SearchRooms();
  void RefreshRoomsManually();
  void JoinRoomName(const std::string& name);
  void JoinPrivateRoom();
  void JoinRoom();
  void JoinFriend(const std::string& room, const std::string& region);
  void LeaveRoom();
  void CheckForMultiplayerAccess(std::function<void()> onConnected);
  bool GiveAcess(const std::string& password);  // Sic.

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void CustomConnect(const std::string& region);
  Routine WaitAndConnect(std::string region);
  void ConnectNow(const std::string& region);
  void connectedContinue();
  void Disconnect();
  void SetUpUIButtons();
  void ShowRooms();
  void AddRoomButton(const struct RoomListing& room);
  // Fills in a mod room's map label, picture and tap; false for a mod that is not installed.
  bool ShowModRoom(const struct RoomListing& room, Object& button, std::string& map_label,
                   Asset<Picture>& picture);
  ModManager* Mods();
  ModBrowser* Browser();
  void UpdateHealth();
  void SetStatus(const std::string& text);
  void ShowJoiningPanel();
  void HideJoiningPanel();
  void GiveUpJoin(const std::string& status);
  void SetButton(const Ref<Object>& button, int label_child, const std::string& label, bool interactable);
  class GameSetup* Setup();
};

}  // namespace zav

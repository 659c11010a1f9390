/*
 * Takes the garage online and into a room, driven by the room client's events. CustomConnect
 * checks the account, waits while the client is neither idle nor connected, and lets ConnectNow
 * prepare the credentials and connect; connectedContinue then runs the stored callback, publishes
 * the player and either joins a waiting room or sees to the lobby. A join in another region parks
 * room and region in two static strings and goes on once the client has reconnected.
 * isReadyForRoom turns away a second join, and GameSetup's Offline is cleared when a join starts
 * and set again when it fails or the room is left.
 */
#include "multiplayer/rooms/garage_mp.h"

#include "account/kestrin_api_user.h"
#include "mods/browser/mod_browser.h"
#include "mods/mod_manager.h"
#include "multiplayer/rooms/safe_string.h"
#include "platform/assets/text.h"
#include "platform/net/room_client.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/text_field.h"
#include "race/host/game_setup.h"
#include "race/host/ride_engine.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

constexpr const char* kAccessMarker = "granted";  // What "MP_P" holds once access is given; never the code.

using Standing = SignedInUser::AccountStanding;

bool MayGoOnline() {
  const SignedInUser& user = KestrinAPI_User::user;
  return user.isLoggedIn && user.account_standing != Standing::banned_online &&
         user.account_standing != Standing::banned_full;
}

void Pop(World& world, const std::string& text) {
  if (const Ref<BaseNotifications> pop = world.FindFirst<BaseNotifications>())
    return pop->NotificationPop(text);
  LogWarning("Notification: {}", text);
}

}  // namespace

ZAV_COMPONENT(GarageMP) {
  ZAV_FIELDS(MultiPlayer_UI_Panel_2, EnterLocal_Button, JoinRoom_Button, GameSetup_S, RoomsButton_Prefab,
             RoomsList_UI, PrivateRoomKey_Field, PrivateRoom_Region_DropDown, PublicRoom_Region_DropDown,
             PrivateRoom_Join_Button, JoinPrivateRoom_Button, Connection_Health_Indicator_Label,
             Connection_Health_Dot_Image, Public_Region_Indicator_Label, ConnectionHealthIcons,
             SpriteNotFoundForThisMap, SpriteNeedsDownloadForThisMap, ConnectWindow, ModMan, ModBro,
             isReadyForRoom, PrivateRoomRegion, PublicRoomRegion, hasAccess);
  ZAV_ACTIONS(JoinLocal, JoinLocalPublic, JoinLocalRegion, ChangeRegionPublic, ChangePrivateRoomRegion,
              SearchRooms, RefreshRoomsManually, JoinRoomName, JoinPrivateRoom, JoinRoom, LeaveRoom);
}

void GarageMP::SetUpMultiplayerUser(const std::string& user_id, const std::string& user_nickname,
                                    int user_avatar) {
  multiplayer_info = {user_id, user_nickname, user_avatar};
}

void GarageMP::SetUpMultiplayerUserFromAccount() {
  const SignedInUser& user = KestrinAPI_User::user;
  if (user.isLoggedIn) SetUpMultiplayerUser(std::to_string(user.id), user.nickname, user.Icon);
}

bool GarageMP::AccessDigestMatches(World& world, const std::string& password) {
  return RoomIdentity::CalculateMD5Hash(password) == world.Use<Settings>().Get("mp_access_digest");
}

// Upper bounds belong to the better word: 60 is still excellent, 61 is good, 141 is very bad. A
// ping of 0 or less counts as no connection, and shares icon 3 with the worst one.
GarageMP::Health GarageMP::HealthOf(int ping) {
  if (ping <= 0) return {"Disconnected", {1, 1, 1, 1}, 3};
  if (ping <= 60) return {"Excellent Connection", {0.7278895f, 1, 0, 1}, 0};
  if (ping <= 100) return {"Good Connection", {0, 1, 0.2666483f, 1}, 1};
  if (ping <= 140) return {"Bad Connection", {1, 0.3376668f, 0, 1}, 2};
  return {"Very Bad Connection", {1, 0, 0.1668768f, 1}, 3};
}

// Index 0 gives an empty code, which is not the same as nothing: the region changes connect with
// the empty code, but stay disconnected on nothing.
std::optional<std::string> GarageMP::RegionOf(int index) {
  static const char* const kCodes[] = {"", "eu", "asia", "us"};
  if (index < 0 || index > 3) return std::nullopt;
  return kCodes[index];
}

// Looked up once and kept. The result is null when the scene has no such object or the object
// lacks the component, so callers test it before use.
class GameSetup* GarageMP::Setup() {
  if (!GameSetup_S) GameSetup_S = world().Find("GameSetup");
  return GameSetup_S ? GameSetup_S->Get<class GameSetup>().get() : nullptr;
}

void GarageMP::OnCreate() {
  RoomClient& room = Use<RoomClient>();
  room.on_connected.Listen(*this, [this] {
    LogInfo("Connected to online play server successfully");
    connectedContinue();
  });
  // A disconnect asked for by this side arrives as "by the client". With a region waiting it is
  // the middle of a region switch, so the connection goes straight on; otherwise the waiting names
  // are dropped, or a later connection would join a room that is no longer wanted.
  room.on_disconnected.Listen(*this, [this](const std::string& why) {
    if (!JoinFromRaceRegion.empty() && why == "by the client") {
      LogInfo("Disconnected. Now connecting to region: {}", JoinFromRaceRegion);
      return CustomConnect(JoinFromRaceRegion);
    }
    JoinFromRaceRoom.clear();
    JoinFromRaceRegion.clear();
    SetButton(EnterLocal_Button, 3, "Search", true);
    if (why == "by the client") {
      // Only a join under way is given up here; without this test an ordinary change of region
      // would report a lost connection.
      if (!isReadyForRoom || (Setup() && !Setup()->Offline)) GiveUpJoin("Connection lost: " + why);
      return SetButton(PrivateRoom_Join_Button, 3, "Join Room", false);
    }
    // A lost or refused connection drops what was under way and gives the buttons back: a join by name
    // then connects first.
    GiveUpJoin("Connection lost: " + why);
    HideJoiningPanel();
    SetButton(PrivateRoom_Join_Button, 3, "Join Room", true);
    Pop(world(), "Connection lost: " + why);
  });
  room.on_room_list.Listen(*this, [this] { ShowRooms(); });
  // Clearing isReadyForRoom makes the join methods answer that they are busy; on_left_room sets it
  // again.
  room.on_joined_room.Listen(*this, [this] {
    isReadyForRoom = false;
    SetStatus("You joined the room successfully.");
    LogInfo("Connected to room!");
    Pop(world(), "Connected to room!");
  });
  const auto failed = [this](int code, const std::string&) {
    GiveUpJoin("Failed to join the room. " + std::to_string(code));
  };
  room.on_join_failed.Listen(*this, failed);
  room.on_random_join_failed.Listen(*this, [this](int code, const std::string& text) {
    SetButton(JoinRoom_Button, 0, "Join random", true);
    GiveUpJoin("Failed to join the room. " + std::to_string(code));
    (void)text;
  });
  room.on_left_room.Listen(*this, [this] {
    LogInfo("Left room. Now ready to join another.");
    isReadyForRoom = true;
    if (Setup()) Setup()->Offline = true;
  });
}

// The waiting room is static, so a name set before this component existed is picked up on its
// first frame.
void GarageMP::OnFirstFrame() {
  SetUpMultiplayerUserFromAccount();
  if (!JoinFromRaceRoom.empty()) CustomConnect(JoinFromRaceRegion);
  Every(0, 1, [this] { UpdateHealth(); });
}

void GarageMP::UpdateHealth() {
  const Health health = HealthOf(Use<RoomClient>().ping());
  if (Connection_Health_Indicator_Label) {
    Connection_Health_Indicator_Label->text = health.word;
    Connection_Health_Indicator_Label->color = health.color;
  }
  if (Connection_Health_Dot_Image) {
    Connection_Health_Dot_Image->color = health.color;
    if (health.icon < ConnectionHealthIcons.Count())
      Connection_Health_Dot_Image->picture = ConnectionHealthIcons[health.icon];
  }
}

void GarageMP::SetButton(const Ref<Object>& button, int label_child, const std::string& label,
                         bool interactable) {
  if (!button) return;
  if (const Ref<Button> widget = button->Get<Button>()) widget->interactable = interactable;
  // The kit's buttons name their caption "Label"; others keep it at a place among the children.
  Ref<Object> caption = button->FindChild("Label");
  if (!caption && static_cast<int>(button->children().size()) > label_child)
    caption = button->Child(label_child);
  if (caption)
    if (const Ref<Text> text = caption->GetInChildren<Text>()) text->text = label;
}

// The panel may sit inside a dialog of the scene's, which shows with it.
void GarageMP::ShowJoiningPanel() {
  if (!MultiPlayer_UI_Panel_2) return;
  MultiPlayer_UI_Panel_2->SetActive(true);
  if (const Ref<Object> dialog = MultiPlayer_UI_Panel_2->parent()) dialog->SetActive(true);
}

// Hiding the dialog alone takes the panel out of view with it; ShowJoiningPanel turns both on, so
// either state opens again.
void GarageMP::HideJoiningPanel() {
  if (!MultiPlayer_UI_Panel_2) return;
  if (const Ref<Object> dialog = MultiPlayer_UI_Panel_2->parent()) return dialog->SetActive(false);
  MultiPlayer_UI_Panel_2->SetActive(false);
}

void GarageMP::SetStatus(const std::string& text) {
  if (!MultiPlayer_UI_Panel_2 || MultiPlayer_UI_Panel_2->children().size() < 2) return;
  if (const Ref<Text> status = MultiPlayer_UI_Panel_2->Child(1).GetInChildren<Text>()) status->text = text;
}

// A join that came to nothing leaves the next solo ride offline.
void GarageMP::GiveUpJoin(const std::string& status) {
  SetStatus(status);
  LogInfo("{}", status);
  if (Setup()) Setup()->Offline = true;
  // Without this the next join would be turned away as busy.
  isReadyForRoom = true;
}

void GarageMP::CustomConnect(const std::string& region) {
  // No connection for this account: the connect button is given back, not left waiting.
  if (!MayGoOnline()) return SetButton(EnterLocal_Button, 3, "Search", true);
  // Without a connection on its way, at once: the friends page asks while this page is hidden.
  const RoomClient& room = Use<RoomClient>();
  if (room.idle() || room.connected()) return ConnectNow(region);
  Start(WaitAndConnect(region));
}

// The region is taken by value: the routine goes on in later frames, when a reference to the
// caller's string could be dangling.
Routine GarageMP::WaitAndConnect(std::string region) {
  RoomClient& room = Use<RoomClient>();
  // A connection that is there and ready serves as it is.
  while (!room.idle() && !room.connected()) co_await NextFrame{};
  ConnectNow(region);
}

// The account is read anew before Connect, so that a sign-in since the last attempt counts. A
// connection that already stands is kept whatever region is asked for: with one to "eu" open,
// asking for "us" changes nothing. To change region, disconnect first.
void GarageMP::ConnectNow(const std::string& region) {
  RoomClient& room = Use<RoomClient>();
  LogInfo("Connecting to online play server...");
  SetUpMultiplayerUserFromAccount();
  RoomIdentity::PrepareCredentials(world(), multiplayer_info);
  room.offline_mode = false;
  if (room.connected()) {
    connectedContinue();
  } else {
    room.Connect(region);
  }
  SetUpUIButtons();
}

void GarageMP::connectedContinue() {
  // The callback is taken out before it runs, so it runs once, and one that it registers itself is
  // kept for the next connection.
  if (std::function<void()> callback = std::exchange(onConnectedCallback, nullptr)) callback();
  RoomClient& room = Use<RoomClient>();
  // Set before the waiting room is looked at, because JoinFriend refuses while this is false.
  isReadyForRoom = !room.in_room();
  SetButton(EnterLocal_Button, 3, "Search", true);
  SetButton(PrivateRoom_Join_Button, 3, "Join Room", true);
  if (Public_Region_Indicator_Label)
    Public_Region_Indicator_Label->text = "Current Region: " + ToUpper(ReplaceAll(room.region(), "/*", ""));
  // Every connection says who this player is.
  RoomIdentity::PublishPlayer(room, multiplayer_info);
  if (!JoinFromRaceRoom.empty()) {
    // Both names are emptied before JoinFriend runs, since it may fill them again for a switch of
    // region; emptying them afterwards would lose that.
    const std::string friend_room = std::exchange(JoinFromRaceRoom, "");
    const std::string friend_region = std::exchange(JoinFromRaceRegion, "");
    return JoinFriend(friend_room, friend_region);
  }
  if (room.in_lobby()) {
    LogInfo("Already in lobby skipping...");
    ShowRooms();  // The last list again, as the mods installed since then tell it.
  } else {
    room.JoinLobby();
  }
  SetUpUIButtons();
}

void GarageMP::SetUpUIButtons() {
  if (PrivateRoom_Join_Button)
    if (const Ref<Button> button = PrivateRoom_Join_Button->Get<Button>()) button->interactable = true;
  if (JoinPrivateRoom_Button)
    if (const Ref<Button> button = JoinPrivateRoom_Button->Get<Button>()) button->interactable = true;
}

void GarageMP::JoinLocal() {
  LogInfo("Connecting to online play server");
  JoinLocalRegion("");
}
void GarageMP::JoinLocalPublic() { JoinLocalRegion(""); }
// The button waits in this state until connectedContinue, a new room list, a disconnect or a
// refused account gives it back.
void GarageMP::JoinLocalRegion(const std::string& region) {
  SetButton(EnterLocal_Button, 3, "Please wait...", false);
  CustomConnect(region);
}

void GarageMP::SearchRooms() {
  RoomClient& room = Use<RoomClient>();
  if (!room.in_lobby()) room.JoinLobby();
  SetButton(EnterLocal_Button, 3, "Please wait...", false);
  if (PrivateRoom_Join_Button)
    if (const Ref<Button> button = PrivateRoom_Join_Button->Get<Button>()) button->interactable = true;
}

// A refresh is the lobby joined once more; a list that arrives in answer reaches ShowRooms through
// on_room_list.
void GarageMP::RefreshRoomsManually() {
  RoomClient& room = Use<RoomClient>();
  if (!room.in_lobby()) return LogWarning("Not currently in a lobby — can't refresh room list.");
  room.JoinLobby();
  LogInfo("Requested room list refresh.");
}

void GarageMP::Disconnect() {
  Use<RoomClient>().Disconnect();
  SetButton(EnterLocal_Button, 3, "Search", true);
  if (PrivateRoom_Join_Button)
    if (const Ref<Button> button = PrivateRoom_Join_Button->Get<Button>()) button->interactable = false;
}

// The disconnect comes first because ConnectNow keeps a standing connection. Both drop-downs are
// brought to the same index: 2 becomes "asia", while an index outside 0 to 3 leaves the garage
// disconnected.
void GarageMP::ChangeRegionPublic() {
  Disconnect();
  PublicRoomRegion = PublicRoom_Region_DropDown ? PublicRoom_Region_DropDown->value : 0;
  if (PrivateRoom_Region_DropDown) PrivateRoom_Region_DropDown->SetValue(PublicRoomRegion);
  if (Public_Region_Indicator_Label) Public_Region_Indicator_Label->text = "Connecting to server...";
  if (const std::optional<std::string> region = RegionOf(PublicRoomRegion)) CustomConnect(*region);
}

void GarageMP::ChangePrivateRoomRegion() {
  Disconnect();
  SetButton(PrivateRoom_Join_Button, 3, "Connecting to server...", false);
  PrivateRoomRegion = PrivateRoom_Region_DropDown ? PrivateRoom_Region_DropDown->value : 0;
  if (PublicRoom_Region_DropDown) PublicRoom_Region_DropDown->SetValue(PrivateRoomRegion);
  if (const std::optional<std::string> region = RegionOf(PrivateRoomRegion)) CustomConnect(*region);
}

// Offline is cleared and the ride engine given the room's name before the join is asked for, so
// both are in place when the room answers. A failed join goes through GiveUpJoin, which sets
// Offline again.
void GarageMP::JoinRoomName(const std::string& name) {
  if (!isReadyForRoom) return Pop(world(), "Busy, wait a moment");
  LogInfo("trying to connect to {}", name);
  if (Setup()) Setup()->Offline = false;
  ShowJoiningPanel();
  SetStatus("Joining room, please wait a moment...");
  if (Setup())
    if (const Ref<RideEngine> host = Setup()->Get<RideEngine>()) host->RoomName = name;
  RoomClient& room = Use<RoomClient>();
  if (!room.connected() && room.idle()) {
    // Not connected (the connection was lost): connect to the chosen region first, then join.
    JoinFromRaceRoom = name;
    // With PrivateRoomRegion 1 this is "eu"; once connected, connectedContinue finds the name
    // waiting and calls JoinFriend, which joins if the client reports that region.
    JoinFromRaceRegion = RegionOf(PrivateRoomRegion).value_or("");
    return CustomConnect(JoinFromRaceRegion);
  }
  // A false is dealt with here at once; a refusal that comes later arrives through on_join_failed.
  if (!room.JoinRoom(name)) GiveUpJoin("Failed to join the room. Not connected.");
}

void GarageMP::JoinPrivateRoom() {
  JoinRoomName(PrivateRoomKey_Field ? std::string(Trim(PrivateRoomKey_Field->text)) : "");
}

void GarageMP::JoinRoom() {
  if (!isReadyForRoom) return Pop(world(), "Busy, wait a moment");
  if (Setup()) Setup()->Offline = false;
  SetButton(JoinRoom_Button, 0, "Joining...", false);
  ShowJoiningPanel();
  SetStatus("Joining room, please wait a moment...");
  if (!Use<RoomClient>().JoinRandomRoom()) {
    SetButton(JoinRoom_Button, 0, "Join random", true);
    GiveUpJoin("Failed to join the room. Not connected.");
  }
}

void GarageMP::JoinFriend(const std::string& room, const std::string& region) {
  if (!isReadyForRoom) return Pop(world(), "Busy, wait a moment");
  if (Setup()) Setup()->Offline = false;
  ShowJoiningPanel();
  if (Setup())
    if (const Ref<RideEngine> host = Setup()->Get<RideEngine>()) host->RoomName = room;
  RoomClient& client = Use<RoomClient>();
  // An empty region means the current one, so the room is joined without a switch.
  if (region.empty() || client.region() == region) {
    if (!client.JoinRoom(room)) GiveUpJoin("Failed to join the room. Not connected.");
    return;
  }
  LogInfo("Switching region to {}", region);
  // Both are set before Disconnect, whose event reads them: with the region still empty, the
  // handler would take the disconnect as final and the friend's room would be forgotten.
  JoinFromRaceRoom = room;
  JoinFromRaceRegion = region;
  // Without a connection to leave, the one to the friend's region goes out at once.
  if (client.idle()) return CustomConnect(region);
  Disconnect();
}

// Inside a room only the room is left; from the lobby the connection itself is closed. The next
// ride is solo in either case.
void GarageMP::LeaveRoom() {
  RoomClient& room = Use<RoomClient>();
  if (room.in_room()) {
    LogInfo("Leaving Room....");
    room.LeaveRoom();
  } else if (room.in_lobby()) {
    room.Disconnect();
  }
  if (Setup()) Setup()->Offline = true;
}

void GarageMP::CheckForMultiplayerAccess(std::function<void()> onConnected) {
  if (!KestrinAPI_User::user.isLoggedIn) {
    if (ConnectWindow) ConnectWindow->SetActive(true);
    return;
  }
  // Stored before connecting, because an open connection runs connectedContinue within the
  // CustomConnect call; stored after, the callback would wait for some later connection.
  onConnectedCallback = std::move(onConnected);
  CustomConnect("");
}

// Only a match writes the marker, and it is saved at once; hasAccess follows the latest attempt,
// so a wrong code clears it.
bool GarageMP::GiveAcess(const std::string& password) {
  hasAccess = AccessDigestMatches(world(), password);
  if (hasAccess) {
    Use<Preferences>().SetText("MP_P", kAccessMarker);
    Use<Preferences>().Save();
  }
  return hasAccess;
}

}  // namespace zav

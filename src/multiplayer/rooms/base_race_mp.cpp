/*
 * Takes a ride online and back offline, keeping the room, the menu's buttons, the chat and the
 * published status in step. Hosting runs through callbacks: StartCon sets hosting_ and connects,
 * the connected event leads through LetFriends to CreateRoom, and the joined event ends in
 * EnterGame. A guest who is already in a room when the scene starts goes through CheckCon instead.
 * Two flags steer the room events: hosting_ marks an attempt begun here, and in_room_shown_ marks
 * a room the menu presents as joined. GoOffline clears both before it disconnects.
 */
#include "multiplayer/rooms/base_race_mp.h"

#include "account/kestrin_api_user.h"
#include "multiplayer/chat/chat_gui.h"
#include "multiplayer/chat/kill_bubble.h"
#include "multiplayer/rooms/garage_mp.h"
#include "multiplayer/rooms/room_identity.h"
#include "multiplayer/rooms/safe_string.h"
#include "platform/assets/text.h"
#include "platform/net/room_client.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "race/host/game_setup.h"
#include "race/host/ride_engine.h"
#include "race/menu/in_game_main_menu.h"
#include "shell/consent/consent_manager.h"
#include "shell/loading/load_un_load.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

constexpr const char* kPrivatePreference = "MultiPlayerSettings_PrivateRoom";
constexpr int kMostPlayers = 6;
constexpr size_t kMostBubbles = 3;

// Friends see on their friends page which room this player rides in; "" for none.
void PublishRoom(World& world, const std::string& room) {
  if (const Ref<KestrinAPI_User> account = world.FindFirst<KestrinAPI_User>())
    account->UpdateUserStatus(room);
}
constexpr float kPoorAverage = 160;  // Milliseconds.

using Standing = SignedInUser::AccountStanding;

bool BannedOnline() {
  const Standing standing = KestrinAPI_User::user.account_standing;
  return standing == Standing::banned_online || standing == Standing::banned_full;
}
// A chat ban leaves online play open, while an online or full ban closes the chat as well.
bool BannedChat() {
  return KestrinAPI_User::user.account_standing == Standing::banned_chat || BannedOnline();
}

}  // namespace

ZAV_COMPONENT(BaseRaceMP) {
  ZAV_FIELDS(GameSetup, Host_Button_Label, Disconnect_Button, PrivateRoomInfo_Button, Notification_Panel,
             MessengeMP, EnterGame_Button, ChatWindow, ChatScript, PrivateRoom_UI_Text, Spectator_UI_Text,
             Collisions_UI_Text, ReplayObject, Swap_UI_Elements, Prefab_Lobby_Player,
             Lobby_Players_Scroll_Parent, PlayerName, ChatChannel, PrivateRoomKey, PrivateRoom, CollisionsMp,
             spectator_mode, Ping, Ping_Max, Ping_Low, Ping_Avrg, hasAccess);
  ZAV_ACTIONS(StartCon, GoOffline, EnterGame, EnterAsSpectator, SpectatorButton, CollisionsButton,
              PrivateRoomsButton, LeaveRoom, Populate_Lobby_UI);
}

// The field GameSetup hides the type of the same name inside this class, hence the "class" before
// it. The object is looked up by name until found and then kept; callers must still test for null.
class GameSetup* BaseRaceMP::Setup() {
  if (!GameSetup) GameSetup = world().Find("GameSetup");
  return GameSetup ? GameSetup->Get<class GameSetup>().get() : nullptr;
}

void BaseRaceMP::OnCreate() {
  RoomClient& room = Use<RoomClient>();
  room.on_connected.Listen(*this, [this] {
    // A connection made for another purpose must not create a room.
    if (!hosting_) return;
    SetHostButton("Connected to: " + Use<RoomClient>().region(), false, true);
    LetFriends();
  });
  room.on_joined_room.Listen(*this, [this] {
    if (hosting_) OnJoinedRoom();
  });
  room.on_create_failed.Listen(*this, [this](int code, const std::string&) { OnCreateFailed(code); });
  // A room that the service let go of is no longer shown as one: the ride goes on offline.
  room.on_disconnected.Listen(*this, [this](const std::string&) {
    // This test comes first because hosting_ stays true after the room is up; a host who loses the
    // room belongs in LoseRoom, not in the path for a failed creation.
    if (in_room_shown_) return LoseRoom();
    if (hosting_ && !Use<RoomClient>().in_room()) OnCreateFailed(0);
  });
  room.on_player_entered.Listen(*this, [this](const RoomPlayer& player) {
    PopMessenge("Player " + player.nickname + " is joining...");
    Populate_Lobby_UI();
  });
  room.on_player_left.Listen(*this, [this](const RoomPlayer& player) {
    PopMessenge(player.nickname + " has left the game");
    Populate_Lobby_UI();
  });
  room.on_room_properties_changed.Listen(*this, [](const RoomClient::Properties& changed) {
    for (const auto& [key, value] : changed) LogInfo("Property {} updated to {}", key, value);
  });
}

// The settings write the host button's usual label first, so that CheckCon can replace it for a
// guest who is already in a room.
void BaseRaceMP::OnFirstFrame() {
  GetSettings();
  Start_Con();
}

void BaseRaceMP::GetSettings() {
  // Only a stored 1 means friends only; another number means anyone.
  PrivateRoom = Use<Preferences>().GetInt(kPrivatePreference) == 1;
  if (PrivateRoom_UI_Text) PrivateRoom_UI_Text->text = PrivateRoom ? "Friends only" : "Anyone";
  if (Host_Button_Label) Host_Button_Label->text = HostLabel();
}

std::string BaseRaceMP::HostLabel() const {
  return PrivateRoom ? "Allow friends to join" : "Allow anyone to join";
}

void BaseRaceMP::Start_Con() {
  if (BannedOnline()) return;
  // Hidden for a start; CheckCon shows both again when the player is already in a room.
  if (Disconnect_Button) Disconnect_Button->SetActive(false);
  if (PrivateRoomInfo_Button) PrivateRoomInfo_Button->SetActive(false);
  if (KestrinAPI_User::user.nickname.empty()) return LogError("Error User is not setup correctly");
  PlayerName = KestrinAPI_User::user.nickname;
  CheckCon();
}

// A guest arrives in the riding scene already in the room.
void BaseRaceMP::CheckCon() {
  RoomClient& room = Use<RoomClient>();
  // Offline mode counts as having no room here, whatever the client reports for the other two.
  if (!room.connected() || !room.in_room() || room.offline_mode) return;
  ShowJoinedRoom();
  const Ref<RideEngine> host = Setup() ? Setup()->Get<RideEngine>() : nullptr;
  // The room's name comes from the RideEngine beside the setup component. When it is missing or
  // empty, the chat part is skipped, but the ping check and the lobby list still start.
  if (host && !host->RoomName.empty()) {
    ShowRoomInfo("Room Name: " + host->RoomName + "\nRegion: " + room.region());
    ChatChannel = host->RoomName;
    ChatGui::ChatChannelRoom = host->RoomName;
    if (MayChat()) {
      if (const Ref<ChatGui> chat = Chat()) chat->InitChatConnection();
      if (ChatWindow) ChatWindow->SetActive(true);
    }
    EnableMpSmallButtons(true);
    JoinTextChat();
    PopMessenge("Joined Chat");
  }
  Every(5, 10, [this] { CalcPing(); });
  Populate_Lobby_UI();
}

// Shared by a guest's arrival, a host's new room and a tap on the host button while in a room.
// From here on a disconnect is handled by LoseRoom.
void BaseRaceMP::ShowJoinedRoom() {
  SetHostButton("You already in game!", false, false);
  if (Disconnect_Button) {
    Disconnect_Button->SetActive(true);
    if (const Ref<Button> button = Disconnect_Button->Get<Button>()) button->interactable = true;
  }
  if (PrivateRoomInfo_Button) PrivateRoomInfo_Button->SetActive(true);
  PublishRoom(world(), Use<RoomClient>().room_name());
  in_room_shown_ = true;
}

// As the watchdog does: the ride waits in the pause menu, so that the player sees why the others have gone,
// and goes on offline from there.
void BaseRaceMP::LoseRoom() {
  LogWarning("The room service let go of this player.");
  if (const Ref<InGame_MainMenu> menu = InGame_MainMenu::Find(world()))
    menu->Buttons(InGame_MainMenu::kPause);
  GoOffline();
}

void BaseRaceMP::SetHostButton(const std::string& label, bool interactable, bool shown) {
  if (!Host_Button_Label) return;
  Host_Button_Label->text = label;
  // The label's parent is the button itself, so hiding it takes the label along. Without a label
  // the button is left untouched.
  if (const Ref<Object> button = Host_Button_Label->object().parent()) {
    button->SetActive(shown);
    if (const Ref<Button> widget = button->Get<Button>()) widget->interactable = interactable;
  }
}

void BaseRaceMP::ShowRoomInfo(const std::string& text) {
  if (!PrivateRoomInfo_Button) return;
  if (const Ref<Text> label = PrivateRoomInfo_Button->GetInChildren<Text>()) label->text = text;
}

void BaseRaceMP::StartCon() {
  if (!KestrinAPI_User::user.isLoggedIn || BannedOnline()) return;
  // Lower case makes the prefixes match however the scene is spelled: "SnowCross" becomes
  // "snowcross" and is turned away.
  const std::string scene = ToLower(world().scenes().active().name());
  if (scene.starts_with("desert_d_stage") || scene.starts_with("snowcross"))
    return PopMessenge("Event maps are not compatible with online play.");
  clock().scale = 1;
  SetHostButton("Creating a connection...", false, true);
  // Set before connecting, since the listeners for the connected and joined events do nothing
  // while it is false.
  hosting_ = true;
  GarageMP::SetUpMultiplayerUserFromAccount();
  // The account's data goes into multiplayer_info first, and the credentials are prepared from
  // that before Connect. LetFriends later publishes the same data.
  RoomIdentity::PrepareCredentials(world(), GarageMP::multiplayer_info);
  RoomClient& room = Use<RoomClient>();
  room.offline_mode = false;
  // A client that is already connected will not raise the connected event again, so LetFriends is
  // called directly. Otherwise the listener in OnCreate calls it once the connection stands.
  if (room.in_room()) {
    ShowJoinedRoom();
  } else if (room.connected()) {
    SetHostButton("Connected to: " + room.region(), false, true);
    LetFriends();
  } else {
    room.Connect();
  }
  if (Setup()) Setup()->Offline = false;
}

// Needs a live connection. The player's data and the scene sync are set before the room is
// requested, so that they are in place when it opens.
void BaseRaceMP::LetFriends() {
  RoomClient& room = Use<RoomClient>();
  RoomIdentity::PublishPlayer(room, GarageMP::multiplayer_info);
  LogInfo("SetLocalPlayersInfo nickname: {}", GarageMP::multiplayer_info.user_nickname);
  room.automatic_scene_sync = true;
  CreateRoom(PrivateRoom);
}

void BaseRaceMP::CreateRoom(bool isPrivate) {
  if (BannedOnline()) return;
  if (Host_Button_Label) Host_Button_Label->text = "Settings things up";
  RoomClient& room = Use<RoomClient>();
  // A new number is drawn at each call, which is what makes a retry after a taken name worthwhile.
  // The same number is kept as PrivateRoomKey.
  const int number = random().Int(0, 100000);
  const std::string name = RoomIdentity::ComposeRoomName(world().scenes().active().name(), number,
                                                         KestrinAPI_User::user.nickname, room.region());
  const bool mod = RideEngine::isSceneMod;
  // A mod's scene is cleaned as a path and is sent as empty text when the cleaning yields nothing.
  // isMod travels as the text "true" or "false", not as a bool.
  const RoomClient::Properties properties = {
      {"SceneName", mod ? SafeString::SanitizeModPath(RideEngine::SceneName).value_or("")
                        : SafeString::Sanitize(RideEngine::SceneName, 50)},
      {"isMod", mod ? "true" : "false"},
      {"ModName", SafeString::Sanitize(RideEngine::SceneModName, 50)},
      {"ModID", SafeString::Sanitize(RideEngine::SceneModID, 16)},
      {"Version", "1.2"}};
  // A private room is created open but not visible: it stays out of the listing, yet can be joined
  // by its name, which is how JoinFriend passes it on.
  room.CreateRoom(name, properties,
                  {.most_players = kMostPlayers,
                   .open = true,
                   .visible = !isPrivate,
                   .listed = {"SceneName", "isMod", "ModName", "ModID", "Version"}});
  // Only noted here, as the creation may still fail. OnJoinedRoom hands it to the chat, and a
  // retry overwrites it.
  ChatChannel = name;
  PrivateRoomKey = std::to_string(number);
  ShowRoomInfo("Room: \"" + name + "\" \nRegion: " + room.region());
}

// Only a taken name, while still connected, is worth another number; else the host button comes back.
void BaseRaceMP::OnCreateFailed(int code) {
  if (!hosting_) return;
  LogInfo("Failed to create room");
  if (code == RoomClient::kNameTaken && Use<RoomClient>().connected()) {
    if (Host_Button_Label) Host_Button_Label->text = "Failed to create room, Retrying";
    return CreateRoom(PrivateRoom);
  }
  // Cleared before Disconnect, or the disconnect event would come back into this method.
  hosting_ = false;
  PublishRoom(world(), "");
  Use<RoomClient>().Disconnect();
  SetHostButton(HostLabel(), true, true);
  // Takes back what StartCon set, as the ride goes on without a room.
  if (Setup()) Setup()->Offline = true;
  PopMessenge("Could not create the room.");
}

void BaseRaceMP::OnJoinedRoom() {
  PopMessenge("Room is created!");
  SetHostButton("All done!", false, false);
  ShowJoinedRoom();
  if (EnterGame_Button) EnterGame_Button->SetActive(true);
  // Set before InitChatConnection, as in CheckCon, so that the chat can start with this room's
  // channel.
  ChatGui::ChatChannelRoom = ChatChannel;
  EnableMpSmallButtons(true);
  if (MayChat()) {
    if (ChatWindow) ChatWindow->SetActive(true);
    if (const Ref<ChatGui> chat = Chat()) chat->InitChatConnection();
  }
  RoomClient& room = Use<RoomClient>();
  // Map names the scene the host rides in; QuickRoom reads the property of that name to learn what
  // to load.
  if (!room.SetRoomProperties({{"GameMode", "Free Ride"}, {"Map", world().scenes().active().name()}}))
    LogError("CurrentRoom is null. Cannot set custom properties.");
  Populate_Lobby_UI();
  // Destroyed, not hidden: GoOffline does not bring it back.
  if (ReplayObject) ReplayObject->Destroy();
  // Nor a way into one.
  for (const Ref<Button>& button : object().GetAllInChildren<Button>(Search::kHiddenToo))
    if (button->object().name() == "ReplayButton") button->object().SetActive(false);
  // The host rides at once, and this also hides the enter button shown above.
  EnterGame();
}

// Used with and without a room: it starts the ride for a new host and restarts it at the end of
// GoOffline. StartGame takes true for a spectator, hence false here.
void BaseRaceMP::EnterGame() {
  Use<RoomClient>().dispatching = true;
  if (Setup()) Setup()->StartGame(false);
  if (EnterGame_Button) EnterGame_Button->SetActive(false);
  Populate_Lobby_UI();
}

void BaseRaceMP::EnterAsSpectator() {
  Use<RoomClient>().dispatching = true;
  if (Setup()) Setup()->StartGame(true);
  if (EnterGame_Button) EnterGame_Button->SetActive(false);
  Populate_Lobby_UI();
}

void BaseRaceMP::SpectatorButton() {
  // Flipped first, so the label and the way in both follow the new state: from false, the label
  // reads "Enabled" and EnterAsSpectator runs.
  spectator_mode = !spectator_mode;
  if (Spectator_UI_Text) Spectator_UI_Text->text = spectator_mode ? "Enabled" : "Disabled";
  spectator_mode ? EnterAsSpectator() : EnterGame();
}

void BaseRaceMP::CollisionsButton() {
  // The text is picked from the value before the flip: when it is true, the label says "Disabled"
  // and the field then becomes false.
  if (Collisions_UI_Text) Collisions_UI_Text->text = CollisionsMp ? "Disabled" : "Enabled";
  CollisionsMp = !CollisionsMp;
}

// Counts for the next room to be created; nothing is sent to a present one. That is why the host
// label is left alone while in a room.
void BaseRaceMP::PrivateRoomsButton() {
  PrivateRoom = !PrivateRoom;
  if (PrivateRoom_UI_Text) PrivateRoom_UI_Text->text = PrivateRoom ? "Friends only" : "Anyone";
  if (Host_Button_Label && !Use<RoomClient>().in_room()) Host_Button_Label->text = HostLabel();
  Use<Preferences>().SetInt(kPrivatePreference, PrivateRoom ? 1 : 0);
  Use<Preferences>().Save();
}

// The first element is shown offline and the second online, never both. With fewer than two,
// nothing is switched.
void BaseRaceMP::EnableMpSmallButtons(bool on) {
  if (Swap_UI_Elements.Count() < 2) return;
  Swap_UI_Elements[0]->SetActive(!on);
  Swap_UI_Elements[1]->SetActive(on);
}

bool BaseRaceMP::MayChat() const { return !ConsentManager::isUserChild(world()) && !BannedChat(); }

// An assigned ChatScript decides alone: if it carries no ChatGui the result is null, and the world
// is not searched.
Ref<ChatGui> BaseRaceMP::Chat() const {
  if (ChatScript) return ChatScript->Get<ChatGui>();
  return world().FindFirst<ChatGui>();
}

void BaseRaceMP::JoinTextChat() {
  if (!MayChat()) return;
  if (const Ref<ChatGui> chat = Chat()) chat->Connect();
}

// The text reaches the log even when there is no panel or template to show it.
void BaseRaceMP::PopMessenge(const std::string& text) {
  LogInfo("Notification: {}", text);
  if (!MessengeMP || !Notification_Panel) return;
  Object& bubble = world().Instantiate(*MessengeMP, {.parent = Notification_Panel});
  if (bubble.children().size() > 1)
    if (const Ref<Text> label = bubble.Child(1).GetInChildren<Text>()) label->text = text;
  // A bubble stays until it is tapped; the oldest make way, so that they never cover the ride.
  std::vector<Ref<KillBubble>> staying;
  for (Object* child : Notification_Panel->children())
    if (const Ref<KillBubble> kill = child->Get<KillBubble>(); kill && !kill->isKilling)
      staying.push_back(kill);
  // With five staying, i + 3 < 5 holds for 0 and 1, so the first two close and three remain.
  // Adding to i, not subtracting from the size, keeps the unsigned arithmetic from wrapping when
  // there are fewer than three.
  for (size_t i = 0; i + kMostBubbles < staying.size(); ++i) staying[i]->KillMe();
}

void BaseRaceMP::CalcPing() {
  RoomClient& room = Use<RoomClient>();
  Ping = static_cast<float>(room.ping());
  Ping_Max = std::max(Ping_Max, Ping);
  Ping_Low = std::min(Ping_Low, Ping);
  // The midpoint of the highest and lowest ping seen, not a mean of the samples: a low of 40 and a
  // high of 300 give 170, which is over the limit of 160 whatever the present ping is.
  Ping_Avrg = (Ping_Max + Ping_Low) / 2;
  // GoOffline does not stop the repeating check, so these tests keep later rounds from announcing
  // the loss again.
  if (Ping_Avrg <= kPoorAverage || !room.connected() || !room.in_room()) return;
  if (const Ref<NotificationsExtended> pop = world().FindFirst<NotificationsExtended>())
    pop->NotificationPop("Lost connection due to poor network.", "Error", nullptr, nullptr, true);
  if (const Ref<InGame_MainMenu> menu = InGame_MainMenu::Find(world()))
    menu->Buttons(InGame_MainMenu::kPause);
  GoOffline();
}

void BaseRaceMP::GoOffline() {
  PopMessenge("You are disconnected");
  // Both must be down before Disconnect: with in_room_shown_ still set, the disconnect event would
  // call LoseRoom, which leads back here.
  hosting_ = in_room_shown_ = false;
  Use<RoomClient>().Disconnect();
  PublishRoom(world(), "");
  if (Lobby_Players_Scroll_Parent)
    for (Object* row : Lobby_Players_Scroll_Parent->children()) row->Destroy();
  LogInfo("Left and disconnected");
  if (Disconnect_Button) Disconnect_Button->SetActive(false);
  EnableMpSmallButtons(false);
  // Only the child test applies, not the ban: a chat opened before a ban is still closed.
  if (!ConsentManager::isUserChild(world())) {
    if (const Ref<ChatGui> chat = Chat()) chat->DisconectFromChat();
    if (ChatWindow) ChatWindow->SetActive(false);
  }
  if (PrivateRoomInfo_Button) PrivateRoomInfo_Button->SetActive(false);
  SetHostButton(HostLabel(), true, true);
  if (EnterGame_Button) EnterGame_Button->SetActive(false);
  // Set before EnterGame, so that StartGame already finds an offline ride.
  if (Setup()) Setup()->Offline = true;
  EnterGame();
}

void BaseRaceMP::LeaveRoom() {
  // Keeps LoseRoom out of a departure the player asked for. Unlike GoOffline, this does not resume
  // the ride but has the loader load "cleanup".
  in_room_shown_ = false;
  PublishRoom(world(), "");
  Use<RoomClient>().Disconnect();
  // The main camera is switched off while a replay or photo mode is up.
  if (const Ref<LoadUnLoad> loader = LoadUnLoad::Main(world())) loader->ForceLoad("cleanup");
}

// No joining happens here: the room and region are left in GarageMP's static fields, which outlast
// this component, before the menu is told to act.
void BaseRaceMP::JoinFriend(const std::string& room, const std::string& region) {
  GarageMP::JoinFromRaceRoom = room;
  GarageMP::JoinFromRaceRegion = region;
  if (const Ref<InGame_MainMenu> menu = InGame_MainMenu::Find(world())) menu->Buttons(6);
}

void BaseRaceMP::ViewProfile(const std::string& playerId) {
  // atoi gives 0 for text that does not begin with a number, and that 0 is passed on.
  if (const Ref<KestrinAPI_User> account = world().FindFirst<KestrinAPI_User>())
    account->OnTapViewProfile(std::atoi(playerId.c_str()));
}

// The first player with the nickname settles the answer, even if others share it. A play_id that
// is absent or not text gives nullopt.
std::optional<std::string> BaseRaceMP::GetPlayerIDByNickname(const std::string& nickname) {
  for (const RoomPlayer& player : Use<RoomClient>().players()) {
    LogInfo("Nickname: {}", player.nickname);
    if (player.nickname != nickname) continue;
    const auto found = player.properties.find("play_id");
    if (found == player.properties.end()) return std::nullopt;
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? std::optional(*text) : std::nullopt;
  }
  return std::nullopt;
}

// Returns 0 for an unknown player, a missing picture and a value that is not an int, so a caller
// cannot tell these from an avatar numbered 0.
int BaseRaceMP::GetPlayerAvatarIDByNickname(const std::string& nickname) {
  for (const RoomPlayer& player : Use<RoomClient>().players()) {
    if (player.nickname != nickname) continue;
    const auto found = player.properties.find("play_picture");
    if (found == player.properties.end()) {
      LogInfo("play_picture property not found for player: {}", nickname);
    } else if (const int* avatar = std::get_if<int>(&found->second)) {
      LogInfo("Avatar for {} found, avatar id: {}", nickname, *avatar);
      return *avatar;
    } else {
      LogInfo("avatar for {} NOT FOUND", nickname);
    }
    return 0;
  }
  LogInfo("Player with nickname {} not found.", nickname);
  return 0;
}

bool BaseRaceMP::GiveAcess(const std::string& password) {
  // Each try overwrites the last result, so a wrong password after a right one takes the access
  // away.
  hasAccess = GarageMP::AccessDigestMatches(world(), password);
  return hasAccess;
}

}  // namespace zav

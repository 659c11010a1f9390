/*
 * Fills the profile screen for one player and carries out what its buttons ask. LoadProfile has to
 * come first: it keeps the profile in Current_User, which the actions read for the id, nickname or
 * room. The requests go through users_script, and the buttons switch at once without waiting for a
 * reply.
 */
#include "account/social/view_profile_ui.h"

#include "account/kestrin_api_user.h"
#include "account/social/avatars.h"
#include "account/social/presence.h"
#include "multiplayer/rooms/base_race_mp.h"
#include "multiplayer/rooms/garage_mp.h"
#include "multiplayer/rooms/room_identity.h"
#include "platform/net/room_client.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "shell/language/ui_language_ref.h"

namespace zav {
namespace {

// The position in this table is the reason number given to UpdateReportUserDescription, so the
// order must match the choices on the screen. Each text is also what ShowTranslated is given to
// translate, so rewording one affects its translation.
constexpr const char* kReasons[] = {
    "Other: Any serious misconduct outside of gameplay or chat abuse, including cheating tools, account "
    "compromise, stalking, threats, harassment in other platforms, or any behavior that violates community "
    "guidelines.",
    "Chat Abuse: Offensive, inappropriate, or disruptive behavior in chat, such as swearing, spamming, "
    "posting "
    "harmful or unsolicited links, harassment, or any other messages meant to disturb or offend other "
    "players.",
    "Gameplay Sabotage: Intentional actions that disrupt fair play or the experience of other players, such "
    "as "
    "cheating, exploiting bugs, griefing, blocking progress, or otherwise interfering with normal gameplay.",
};

// Whether this player rides in that room already.
bool InThatRoom(World& world, const std::string& room) {
  const RoomClient& rooms = world.Use<RoomClient>();
  return rooms.connected() && rooms.in_room() && rooms.room_name() == room;
}

}  // namespace

ZAV_COMPONENT(ViewProfileUI) {
  ZAV_FIELDS(Multiplayer, Multiplayer_Race, users_script, UserProfile_Avatar_Holder, Return_Label,
             Username_Label, LastSeen_Label, Remove_Friend_Button, Add_Friend_Button, JoinGame_Friend_Button,
             Outline_status, Report_User_Button, Report_User_DropDown_UI, Report_User_Description,
             Block_User_Button, Unblock_User_Button);
  ZAV_ACTIONS(UpdateReportUserDescription, AddFriend, RemoveFriend, BlockUser, UnblockUser, JoinGame,
              ReportUser);
}

// False while no profile is loaded.
bool ViewProfileUI::Own() const { return Current_User && Current_User->id == KestrinAPI_User::user.id; }

void ViewProfileUI::LoadProfile(const KestrinAPI::UserProfile& profile) {
  // Stored before anything else because Own(), used below for the join, friend and block buttons,
  // compares against it.
  Current_User = profile;
  const SignedInUser& user = KestrinAPI_User::user;
  const bool blocked = KestrinAPI::Holds(user.blocked_users, profile.id);
  const int64_t now = users_script->Now();
  const bool online = IsOnline(profile.lastLogin, now);
  // A room counts only while the player is online, so a room name left over from an earlier
  // session is not shown or offered for joining.
  const bool in_room = online && !profile.current_room.empty();
  Return_Label->text = profile.nickname;
  Username_Label->text = profile.nickname;
  Report_User_Button->SetInteractable(true);
  const Object& at = LastSeen_Label->object();
  // The time is translated first and then placed in the translated sentence: a login two hours ago
  // reads "Last Seen Online: 2 hours ago" in English. "Is Online" has no place for a value, so the
  // empty one is ignored.
  LastSeen_Label->text =
      !online   ? SayWith(at, "Last Seen Online: {0}", GetTimeAgo(profile.lastLogin, now, " ago", &at))
      : in_room ? SayWith(at, "In {0}", RoomScene(profile.current_room))
                : SayWith(at, "Is Online", "");
  Outline_status->object().SetActive(online);
  // Green means riding in a room, yellow online elsewhere; offline, the outline is hidden.
  Outline_status->color = in_room ? Color{0, 1, 0, 1} : Color{1, 0.922f, 0.016f, 1};
  if (const Ref<Button> join = JoinGame_Friend_Button->Get<Button>())
    join->SetInteractable(in_room && !Own() && !InThatRoom(world(), profile.current_room));
  if (Own()) {
    JoinGame_Friend_Button->SetActive(false);
    Remove_Friend_Button->SetActive(false);
    Add_Friend_Button->SetActive(false);
  } else {
    JoinGame_Friend_Button->SetActive(true);
    const bool asked_me =
        KestrinAPI::Holds(KestrinAPI_User::friendRequests, profile.id, &KestrinAPI::FriendRequest::sender_id);
    // While this player's own request waits for an answer, neither adding nor removing is offered.
    // If the two are friends already, a request still in the list is ignored and the remove button
    // shows.
    if (asked_me && !user.HasFriend(profile.id)) {
      Remove_Friend_Button->SetActive(false);
      Add_Friend_Button->SetActive(false);
    } else {
      ShowFriendButtons(user.HasFriend(profile.id));
    }
  }
  ShowBlockButtons(blocked);
  UpdateAvatar(*UserProfile_Avatar_Holder, profile.icon);
}

void ViewProfileUI::ShowFriendButtons(bool is_friend) {
  Remove_Friend_Button->SetActive(is_friend);
  Add_Friend_Button->SetActive(!is_friend);
}

void ViewProfileUI::ShowBlockButtons(bool blocked) {
  // On the player's own profile both buttons stay hidden, whatever `blocked` says.
  Unblock_User_Button->SetActive(blocked && !Own());
  Block_User_Button->SetActive(!blocked && !Own());
}

void ViewProfileUI::UpdateReportUserDescription(int reason) {
  // A number outside the table leaves the previous description in place.
  if (reason >= 0 && reason < static_cast<int>(std::size(kReasons)))
    ShowTranslated(*Report_User_Description, kReasons[reason]);
}

void ViewProfileUI::AddFriend() {
  if (!Current_User) return;
  users_script->SendFriendRequest(Current_User->nickname);
  // Shows the remove button as soon as the request is sent, although the other player has not
  // accepted yet.
  ShowFriendButtons(true);
}

void ViewProfileUI::RemoveFriend() {
  if (!Current_User) return;
  users_script->RemoveFriend(Current_User->id);
  ShowFriendButtons(false);
}

void ViewProfileUI::BlockUser() {
  if (Current_User) {
    users_script->BlockOrUnblockUser(Current_User->id, true);
    // Blocking a friend also ends the friendship; RemoveFriend then brings the add button back.
    if (KestrinAPI_User::user.HasFriend(Current_User->id)) RemoveFriend();
  }
  ShowBlockButtons(true);
}

void ViewProfileUI::UnblockUser() {
  if (Current_User) users_script->BlockOrUnblockUser(Current_User->id, false);
  ShowBlockButtons(false);
}

void ViewProfileUI::JoinGame() {
  if (!Current_User) return;
  const std::string& room = Current_User->current_room;
  // The region comes out of the room's name, since joining needs both. Either multiplayer
  // reference may be unset, and the one present takes the player there.
  const std::string region = RoomInfoData::FromRoomName(room).region;
  if (Multiplayer) Multiplayer->JoinFriend(room, region);
  if (Multiplayer_Race) Multiplayer_Race->JoinFriend(room, region);
}

void ViewProfileUI::ReportUser() {
  if (!Current_User) return;
  // The report carries the dropdown's current index, not the text of the reason.
  users_script->ReportUser(Current_User->id, Report_User_DropDown_UI->value);
}

}  // namespace zav

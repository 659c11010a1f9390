#include "account/social/friends_ui.h"

#include "account/kestrin_api_user.h"
#include "account/news/news_text.h"
#include "account/social/avatars.h"
#include "account/social/presence.h"
#include "multiplayer/rooms/base_race_mp.h"
#include "multiplayer/rooms/garage_mp.h"
#include "multiplayer/rooms/room_identity.h"
#include "platform/net/room_client.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

void SetCount(Object& tab, const std::string& text) { tab.FindChild("Label")->Get<Text>()->text = text; }

Text& TextIn(Object& row, const char* name) { return *row.FindChild(name)->Get<Text>(); }

void OnClick(Object& button, Component& owner, std::function<void()> call) {
  Button& pressed = *button.Get<Button>();
  pressed.click.Clear();
  pressed.on_click.Clear();
  pressed.on_click.Listen(owner, std::move(call));
}

void Pop(World& world, const std::string& text) {
  if (const Ref<BaseNotifications> pop = world.FindFirst<BaseNotifications>()) pop->NotificationPop(text);
}

}  // namespace

ZAV_COMPONENT(FriendsUI) {
  ZAV_FIELDS(Friend_UI_Template, Friends_Scroll_Parent, Friends_Button, FriendRequests_UI_Template,
             FriendRequests_Scroll_Parent, FriendRequests_Button, users, Friend_NickName_UI, Multiplayer,
             Multiplayer_race);
  ZAV_ACTIONS(SendFriendRequest);
}

std::string FriendsUI::CalculateMD5Hash(const std::string& text) { return NewsCacheName(text); }

void FriendsUI::OnActivate() {
  KestrinAPI_User::OnFriendRequestsUpdated.Listen(*this,
                                                  [this](const auto&) { InstantFriendRequestsList(); });
  KestrinAPI_User::OnFriendUpdated.Listen(*this, [this](const auto&) { InstantFriendsList(); });
  Use<RoomClient>().on_friends.Listen(*this, [this](const auto& list) { OnFriendListUpdate(list); });
  if (Multiplayer && KestrinAPI_User::user.isLoggedIn) Multiplayer->JoinLocal();
  Start(Open());
}

void FriendsUI::OnDeactivate() {
  KestrinAPI_User::OnFriendRequestsUpdated.Forget(*this);
  KestrinAPI_User::OnFriendUpdated.Forget(*this);
  Use<RoomClient>().on_friends.Forget(*this);
}

Routine FriendsUI::Open() {
  const Pending<std::string> checked = KestrinAPI_User::Authenticate(*this);
  const std::string word = co_await checked;
  if (word == "Session Expired" || word == "Bad Response") {
    if (users && users->notificationsBubble)
      users->notificationsBubble->NotificationPop("Your login session has expired. Please login again.", "",
                                                  nullptr, nullptr, true);
    if (users) users->Logout();
    co_return;
  }
  const bool signed_in = KestrinAPI_User::user.isLoggedIn;
  if (const Ref<Object> hint = object().FindChild("Offline")) hint->SetActive(!signed_in);
  if (!signed_in) co_return;
  InstantFriendRequestsList();
  InstantFriendsList();
}

void FriendsUI::SendFriendRequest() {
  users->SendFriendRequest(Friend_NickName_UI->text, Friend_NickName_UI);
}

void FriendsUI::InstantFriendsList() {
  Friends_Scroll_Parent->DestroyChildren();
  friendsData.clear();
  for (const KestrinAPI::Friend& row : KestrinAPI_User::user.friends) {
    Object& shown = world().Instantiate(*Friend_UI_Template, {.parent = Friends_Scroll_Parent});
    const int id = row.id;
    OnClick(shown, *this, [this, id] { users->OnTapViewProfile(id); });
    TextIn(shown, "Words/Nickname").text = row.username;
    TextIn(shown, "Words/Status").text =
        SayWith(shown, "Offline for {0}", GetTimeAgo(row.last_login, users->Now(), "", &shown));
    friendsData[CalculateMD5Hash(std::to_string(row.id) + row.username)] = {shown};
    UpdateAvatar(*shown.FindChild("Ring/Avatar"), row.icon);
  }
  SetCount(*Friends_Button, SayWith(*Friends_Button, "({0}) Friends", std::to_string(friendsData.size())));
  Start(Presence());
}

void FriendsUI::InstantFriendRequestsList() {
  FriendRequests_Scroll_Parent->DestroyChildren();
  for (const KestrinAPI::FriendRequest& request : KestrinAPI_User::friendRequests) {
    Object& shown =
        world().Instantiate(*FriendRequests_UI_Template, {.parent = FriendRequests_Scroll_Parent});
    const int sender = request.sender_id, id = request.id;
    OnClick(shown, *this, [this, sender] { users->OnTapViewProfile(sender); });
    TextIn(shown, "Nickname").text = request.sender_username;
    UpdateAvatar(*shown.FindChild("Avatar"), request.sender_icon);
    OnClick(*shown.FindChild("Decline"), *this, [this, id] { Start(Answer(id, false)); });
    OnClick(*shown.FindChild("Accept"), *this, [this, id] { Start(Answer(id, true)); });
  }
  SetCount(*FriendRequests_Button, SayWith(*FriendRequests_Button, "({0}) Friend Requests",
                                           std::to_string(KestrinAPI_User::friendRequests.size())));
}

Routine FriendsUI::Answer(int id, bool accept) {
  const Pending<std::string> answered =
      accept ? users->AcceptFriendRequest(id) : users->DeclineFriendRequest(id);
  const std::string word = co_await answered;
  if (!accept || word != "Success") Pop(world(), word);
  InstantFriendRequestsList();
}

// In the room service's lobby, it says who is about; without it, the web service's last logins do.
Routine FriendsUI::Presence() {
  while (true) {
    if (KestrinAPI_User::user.isLoggedIn) {
      RoomClient& rooms = Use<RoomClient>();
      if (rooms.connected() && rooms.in_lobby() && !rooms.offline_mode) {
        std::vector<std::string> ids;
        for (const auto& [key, entry] : friendsData) ids.push_back(key);
        rooms.FindFriends(ids);
      } else {
        FindFriendsBackend();
      }
    }
    co_await Seconds{5};
  }
}

void FriendsUI::OnFriendListUpdate(const std::vector<FriendWhereabouts>& list) {
  for (const FriendWhereabouts& answer : list) {
    const auto found = friendsData.find(answer.user_id);
    if (found == friendsData.end() || !found->second.UI_Button) continue;
    UpdateFriendUI(found->second, answer.online ? answer.room : "", answer.online);
  }
}

void FriendsUI::FindFriendsBackend() {
  const int64_t now = users->Now();
  for (auto& [key, entry] : friendsData) {
    const auto& friends = KestrinAPI_User::user.friends;
    const auto found = std::ranges::find_if(friends, [&](const KestrinAPI::Friend& row) {
      return CalculateMD5Hash(std::to_string(row.id) + row.username) == key;
    });
    if (found == friends.end() || !entry.UI_Button) continue;
    const bool online = IsOnline(found->last_login, now);
    UpdateFriendUI(entry, online ? found->current_room : "", online);
  }
}

void FriendsUI::UpdateFriendUI(Friend_Data& entry, const std::string& room, bool online) {
  Object& row = *entry.UI_Button;
  Object& join = *row.FindChild("Join");
  Object& room_panel = *row.FindChild("Room");
  const auto light = [&](Color color) {
    for (const char* name : {"Light", "Ring"}) row.FindChild(name)->Get<Sprite>()->color = color;
  };
  const auto brightness = [&](float alpha) {
    row.FindChild("Ring/Avatar")->Get<FadeGroup>()->alpha = alpha;
    for (const char* name : {"Words/Nickname", "Words/Status"})
      TextIn(row, name).color = kWhite.WithAlpha(alpha);
  };
  if (!online) {
    entry.Presence_Status = "Offline";
    join.SetActive(false);
    room_panel.SetActive(false);
    light({0.148f, 0.148f, 0.148f, 1});
    brightness(0.1f);
    return;
  }
  brightness(1);
  row.SetSiblingIndex(0);
  if (room.empty()) {
    entry.Presence_Status = "Online";
    TextIn(row, "Words/Status").text = SayWith(row, "Online", "");
    join.SetActive(false);
    room_panel.SetActive(false);
    light({1, 0.85f, 0, 1});
    return;
  }
  entry.Presence_Status = room;
  const std::string scene = RoomScene(room);
  TextIn(row, "Words/Status").text = SayWith(row, "In {0}", scene);
  room_panel.SetActive(true);
  const Asset<Picture> thumbnail = resources().Find<Picture>("UI/Levels/Thumbnails/" + scene + "_thumbnail");
  Object& picture = *room_panel.FindChild("Thumbnail");
  picture.SetActive(thumbnail != nullptr);
  if (thumbnail) picture.Get<Sprite>()->picture = thumbnail;
  light({0.283f, 1, 0, 1});
  const RoomClient& rooms = Use<RoomClient>();
  join.SetActive(!(rooms.connected() && rooms.in_room() && rooms.room_name() == room));
  OnClick(join, *this, [this, room] {
    const std::string region = RoomInfoData::FromRoomName(room).region;
    if (Multiplayer) {
      Multiplayer->JoinFriend(room, region);
    } else if (Multiplayer_race) {
      Multiplayer_race->JoinFriend(room, region);
    }
  });
}

}  // namespace zav

// The race canvas's list of the room's players.
#include "account/kestrin_api_user.h"
#include "account/social/avatars.h"
#include "multiplayer/rooms/base_race_mp.h"
#include "platform/net/room_client.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "shell/consent/consent_manager.h"

namespace zav {
namespace {

// The row's children, by place.
enum RowPart { kAvatar = 0, kName = 1, kNote = 2, kNotFriend = 3, kStatus1 = 4, kStatus2 = 5 };
constexpr Color kStatusColor{0.2827661f, 1, 0, 1};

// An absent key and a value of another type both give an empty string, since get_if answers null
// for the wrong type instead of throwing.
std::string TextOf(const RoomPlayer& player, const std::string& key) {
  const auto found = player.properties.find(key);
  if (found == player.properties.end()) return "";
  const std::string* text = std::get_if<std::string>(&found->second);
  return text ? *text : "";
}

// Falls back to 0 in the same two cases, and that 0 then goes to UpdateAvatar as the picture
// number.
int IntOf(const RoomPlayer& player, const std::string& key) {
  const auto found = player.properties.find(key);
  const int* number = found == player.properties.end() ? nullptr : std::get_if<int>(&found->second);
  return number ? *number : 0;
}

// A row with too few children is left as it is: part 2 needs at least three.
void SetText(Object& row, int part, const std::string& text) {
  if (static_cast<int>(row.children().size()) <= part) return;
  if (const Ref<Text> label = row.Child(part).GetInChildren<Text>()) {
    label->markup = false;  // Nicknames are shown as they are.
    label->text = text;
    label->color = Color{1, 1, 1, 1};
  }
}

}  // namespace

// Rebuilds the list from scratch. The old rows go before the connection is checked, so a lost or
// left room ends in an empty list and not in stale names.
void BaseRaceMP::Populate_Lobby_UI() {
  if (!Lobby_Players_Scroll_Parent) return;
  for (Object* row : Lobby_Players_Scroll_Parent->children()) row->Destroy();
  const RoomClient& room = Use<RoomClient>();
  if (!room.connected() || !room.in_room() || !Prefab_Lobby_Player) return;
  const SignedInUser& user = KestrinAPI_User::user;
  const bool child = ConsentManager::isUserChild(world());
  for (const RoomPlayer& player : room.players()) {
    Object& row = world().Instantiate(*Prefab_Lobby_Player, {.parent = Lobby_Players_Scroll_Parent});
    const std::string name = player.nickname.empty() ? "Guest" : player.nickname;
    row.SetName(name);  // So that a row is found by its rider.
    const std::string id = TextOf(player, "play_id");
    const bool you = name == user.nickname;
    // Friend ids are numbers and are compared as text: 42 matches a play_id of "42". A player
    // without that property has an empty id, which no number's text equals.
    const bool a_friend = std::ranges::any_of(
        user.friends, [&](const KestrinAPI::Friend& other) { return std::to_string(other.id) == id; });
    SetText(row, kName, name);
    SetText(row, kNote, you ? "(You)" : a_friend ? "From friends list" : "");
    const int parts = static_cast<int>(row.children().size());
    if (parts > kNotFriend) row.Child(kNotFriend).SetActive(!you && !a_friend);
    for (const int status : {kStatus1, kStatus2})
      if (parts > status)
        if (const Ref<Sprite> image = row.Child(status).Get<Sprite>()) image->color = kStatusColor;
    if (parts > kAvatar) UpdateAvatar(row.Child(kAvatar), IntOf(player, "play_picture"));
    // For a child the row is complete by now and simply gets no tap, so no profile opens from it.
    if (child) continue;
    // The id is captured by value because the listener runs after this pass of the loop has ended.
    if (const Ref<Button> button = row.Get<Button>())
      button->on_click.Listen(*this, [this, id] { ViewProfile(id); });
  }
}

}  // namespace zav

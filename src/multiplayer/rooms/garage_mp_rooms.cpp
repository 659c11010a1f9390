// The garage's list of the lobby's rooms.
#include "mods/mod_manager.h"
#include "multiplayer/rooms/garage_mp.h"
#include "multiplayer/rooms/safe_string.h"
#include "platform/assets/text.h"
#include "platform/net/room_client.h"
#include "platform/render/picture.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

// The room button's children, by place.
enum Part { kPicture = 0, kMapLabel = 1, kTitle = 2, kRiders = 3, kModBadge = 4, kEighth = 7 };

std::string PropertyOf(const RoomListing& room, const std::string& key) {
  const auto found = room.properties.find(key);
  return found == room.properties.end() ? "" : found->second;
}

Ref<Text> TextAt(Object& button, int part) {
  if (static_cast<int>(button.children().size()) <= part) return nullptr;
  return button.Child(part).GetInChildren<Text>();
}

}  // namespace

void GarageMP::ShowRooms() {
  if (RoomsList_UI) {
    for (Object* child : RoomsList_UI->children())
      if (child->name() != "Back" && child->name() != "RoomSearch") child->Destroy();
  }
  for (const RoomListing& room : Use<RoomClient>().rooms())
    if (room.players > 0) AddRoomButton(room);
  SetButton(EnterLocal_Button, 3, "Search", true);
}

void GarageMP::AddRoomButton(const RoomListing& room) {
  if (!RoomsButton_Prefab || !RoomsList_UI) return;
  const RoomInfoData info = RoomInfoData::FromRoomName(room.name);
  const bool mod = ToLower(PropertyOf(room, "isMod")) == "true";
  Object& button = world().Instantiate(*RoomsButton_Prefab, {.parent = RoomsList_UI});
  const Ref<Button> press = button.Get<Button>();
  std::string map_label;
  Asset<Picture> picture;
  if (!mod) {
    map_label = SafeString::Sanitize(PropertyOf(room, "SceneName"), 32);
    picture = resources().Find<Picture>("UI/Levels/Thumbnails/" + map_label + "_thumbnail");
    if (!picture) picture = resources().Find<Picture>("UI/Levels/" + map_label);  // The ride menu's own.
    const std::string name = room.name;
    if (press) press->on_click.Listen(*this, [this, name] { JoinRoomName(name); });
  } else {
    // No mod is installed yet, and the mod service is not asked for rooms' mods: every mod room is missing.
    map_label = "<color=#FF0000>Unknown (Missing)</color>";
    picture = SpriteNotFoundForThisMap;
    LogWarning("Mod not found: {} with id: {}", PropertyOf(room, "ModName"), PropertyOf(room, "ModID"));
    if (press)
      press->on_click.Listen(*this, [this] {
        if (const Ref<BaseNotifications> pop = world().FindFirst<BaseNotifications>())
          pop->NotificationPop("Mod not found in Mod Browser.");
      });
  }
  if (static_cast<int>(button.children().size()) > kPicture)
    if (const Ref<Sprite> image = button.Child(kPicture).GetInChildren<Sprite>())
      image->picture = picture ? picture : SpriteNotFoundForThisMap;
  if (const Ref<Text> label = TextAt(button, kMapLabel)) {
    label->text = map_label;
    label->color = {1, 1, 1, 1};
  }
  if (const Ref<Text> title = TextAt(button, kTitle)) {
    title->markup = false;
    title->text = info.nickname + "'s Lobby";
  }
  if (const Ref<Text> riders = TextAt(button, kRiders))
    riders->text = "Riders: " + std::to_string(room.players) + "/" + std::to_string(room.most_players);
  if (static_cast<int>(button.children().size()) > kModBadge) {
    Object& badge = button.Child(kModBadge);
    badge.SetActive(mod);
    if (const Ref<Sprite> mark = badge.GetInChildren<Sprite>()) mark->color = {1, 0, 0, 1};
  }
  if (static_cast<int>(button.children().size()) > kEighth) button.Child(kEighth).SetActive(false);
}

}  // namespace zav

// The garage's list of the lobby's rooms.
#include <algorithm>

#include "mods/browser/mod_browser.h"
#include "mods/mod_manager.h"
#include "multiplayer/rooms/garage_mp.h"
#include "multiplayer/rooms/safe_string.h"
#include "platform/assets/text.h"
#include "platform/net/room_client.h"
#include "platform/render/picture.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/ui/layout/ui_rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "race/main_camera.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

// The room button's children, by place.
enum Part { kPicture = 0, kMapLabel = 1, kTitle = 2, kRiders = 3, kModBadge = 4, kEighth = 7 };

// A missing key reads as empty, so a room without "isMod" is listed as an ordinary one.
std::string PropertyOf(const RoomListing& room, const std::string& key) {
  const auto found = room.properties.find(key);
  return found == room.properties.end() ? "" : found->second;
}

Ref<Text> TextAt(Object& button, int part) {
  if (static_cast<int>(button.children().size()) <= part) return nullptr;
  return button.Child(part).GetInChildren<Text>();
}

// The place of `value` in `list`, if it is there.
std::optional<size_t> PlaceOf(const List<std::string>& list, const std::string& value) {
  const auto found = std::ranges::find(list, value);
  if (found == list.end()) return std::nullopt;
  return static_cast<size_t>(found - list.begin());
}

// A mod to fetch first: the badge grows to a disc with the download sign in the picture's top right corner,
// where the mod browser's tiles have theirs, and leaves the picture and the card's texts in view.
void ShowDownloadBadge(Object& badge) {
  constexpr float kDisc = 44;
  constexpr float kInset = 6;
  UiRect& place = UiRect::Of(badge);
  place.size = {kDisc, kDisc};
  place.pivot = {0.5F, 0.5F};
  place.margin = {};
  // The pivot is the disc's centre, so it lies 6 + 22 = 28 in from both edges, which leaves the
  // rim 6 clear of them.
  place.at = {-kInset - kDisc / 2, -kInset - kDisc / 2};  // From the card's top right.
  if (const Ref<Sprite> disc = badge.Get<Sprite>()) disc->radius = kDisc / 2;
  if (const Ref<Icon> sign = badge.Get<Icon>()) {
    sign->icon = "download";
    sign->size = kDisc * 0.6F;
  }
}

}  // namespace

ModManager* GarageMP::Mods() {
  if (!ModMan) ModMan = OnMainCamera<ModManager>(world());
  return ModMan.get();
}

// Depends on the mod manager unless set beforehand, so it is null when there is neither.
ModBrowser* GarageMP::Browser() {
  if (!ModBro)
    if (ModManager* mods = Mods()) ModBro = mods->Mod_Browser;
  return ModBro.get();
}

// Clears and redraws the whole list, sparing the two fixed children. Rooms with no riders are
// passed over, and the search button comes back even when nothing is listed, as this is where a
// search ends.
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
    // The name comes from the room's properties and goes into a resource path as well as the
    // label, hence the sanitizing. For a label of "Hills" the pictures tried are
    // "UI/Levels/Thumbnails/Hills_thumbnail" and then "UI/Levels/Hills".
    map_label = SafeString::Sanitize(PropertyOf(room, "SceneName"), 32);
    picture = resources().Find<Picture>("UI/Levels/Thumbnails/" + map_label + "_thumbnail");
    if (!picture) picture = resources().Find<Picture>("UI/Levels/" + map_label);  // The ride menu's own.
  }
  // ShowModRoom is tested before the button so that the mod's label and picture are filled in even
  // without a Button. When it answers false it has put its own action on the tap, and a join must
  // not be added to that. The name is copied, as the listener runs after this listing has been
  // handled.
  if ((!mod || ShowModRoom(room, button, map_label, picture)) && press)
    press->on_click.Listen(*this, [this, name = room.name] { JoinRoomName(name); });
  if (static_cast<int>(button.children().size()) > kPicture)
    if (const Ref<Sprite> image = button.Child(kPicture).GetInChildren<Sprite>())
      image->picture = picture ? picture : SpriteNotFoundForThisMap;
  // The label's markup setting is left alone, because ShowModRoom marks missing mods with colour
  // tags.
  if (const Ref<Text> label = TextAt(button, kMapLabel)) {
    label->text = map_label;
    label->color = {1, 1, 1, 1};
  }
  if (const Ref<Text> title = TextAt(button, kTitle)) {
    // The nickname is another player's text, so tags in it are shown as typed.
    title->markup = false;
    title->text = info.nickname + "'s Lobby";
  }
  if (const Ref<Text> riders = TextAt(button, kRiders))
    riders->text = "Riders: " + std::to_string(room.players) + "/" + std::to_string(room.most_players);
  if (static_cast<int>(button.children().size()) > kModBadge) button.Child(kModBadge).SetActive(mod);
  if (static_cast<int>(button.children().size()) > kEighth) button.Child(kEighth).SetActive(false);
}

// An installed mod's room shows the mod's picture and joins; a missing one offers the mod's page when the
// mod service knows it, and says that it is missing when not.
bool GarageMP::ShowModRoom(const RoomListing& room, Object& button, std::string& map_label,
                           Asset<Picture>& picture) {
  const std::string id = PropertyOf(room, "ModID");
  const std::string mod_name = PropertyOf(room, "ModName");
  ModManager* mods = Mods();
  Object* badge = static_cast<int>(button.children().size()) > kModBadge ? &button.Child(kModBadge) : nullptr;
  const Ref<Sprite> mark = badge ? badge->GetInChildren<Sprite>() : nullptr;
  // An id counts as installed only if its place also lies within Mod_Path: with three ids and two
  // paths, the third mod is treated as missing.
  const std::optional<size_t> installed = mods ? PlaceOf(mods->ModIds, id) : std::nullopt;
  if (installed && *installed < mods->Mod_Path.size()) {
    // Maps have an id list of their own, whose places are used for Previews. A mod without a
    // preview leaves the picture empty, and AddRoomButton then puts SpriteNotFoundForThisMap
    // there.
    if (const std::optional<size_t> map = PlaceOf(mods->MapModsIds, id); map && *map < mods->Previews.size())
      picture = mods->Previews[*map];
    map_label = mod_name;
    if (mark) mark->color = {1, 1, 1, 1};
    if (const Ref<Icon> sign = badge ? badge->Get<Icon>() : nullptr) sign->color = {0.1F, 0.1F, 0.12F, 1};
    return true;
  }

  const Ref<Button> press = button.Get<Button>();
  ModBrowser* browser = Browser();
  // An id that is not a number is asked for as 0. Without a browser there is no record, and the
  // room is shown as unknown.
  const std::optional<ZavModIo::Mod> record =
      browser ? browser->GetModInfoFromWeb(ToInt(id).value_or(0)) : std::nullopt;
  if (record) {
    map_label = record->name + " <color=#FF0000>(Download Required)</color>";
    picture = SpriteNeedsDownloadForThisMap;
    if (badge) ShowDownloadBadge(*badge);
    // The record is copied into the listener, since the local one is gone by the time of a tap.
    if (press)
      press->on_click.Listen(*this, [this, mod = *record] {
        if (ModManager* manager = Mods()) manager->ViewRoomModMapInBrowser(mod);
      });
  } else {
    map_label = "<color=#FF0000>Unknown (Missing)</color>";
    picture = SpriteNotFoundForThisMap;
    if (press)
      press->on_click.Listen(*this, [this] {
        if (const Ref<BaseNotifications> pop = world().FindFirst<BaseNotifications>())
          pop->NotificationPop("Mod not found in Mod Browser.");
      });
  }
  // Reached by both kinds of missing mod; the false result tells AddRoomButton not to add the
  // join.
  LogWarning("Mod not found: {} with id: {}", mod_name, id);
  if (mark) mark->color = {1, 0, 0, 1};
  return false;
}

}  // namespace zav

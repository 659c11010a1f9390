/*
 * Lists a server's maps as tiles and plays the one that is picked. One routine reads the list,
 * then makes each tile and fetches its picture before it goes on to the next. A pick stores the
 * entry in DLC_Name and starts the other routine, which resolves the address, downloads the bundle
 * into the cache unless it is there, and has the ModManager on the main camera open it. Both
 * routines take their server from mUri.
 */
#include "mods/server_maps/dlc_manager.h"

#include "mods/mod_manager.h"
#include "platform/assets/image.h"
#include "platform/assets/text.h"
#include "platform/hosted/backend.h"
#include "platform/log/log.h"
#include "platform/net/http.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/digests.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_field.h"
#include "race/main_camera.h"
#include "shell/notifications/notifications.h"

namespace zav {

ZAV_COMPONENT(DLCManager) {
  ZAV_FIELDS(mUri, DLC_Name, ScenePath, Maps, FirstLoad, mClearCache, DLCMap_UI, DLCButton_UI,
             DownloadingCanvas, ProgressBar, DLC_Button_Menu, DebugSource, NoImage);
  ZAV_ACTIONS(GetDLCs, SetSource, PlayDLCbyId, PlayDLCbyString);
}

namespace {

constexpr size_t kLongestList = 1 << 20;
constexpr size_t kMostMaps = 500;

void Pop(World& world, const std::string& text) {
  if (const Ref<NotificationsExtended> notifications = world.FindFirst<NotificationsExtended>())
    notifications->NotificationPop(text, "error");
}

}  // namespace

std::string DlcLabelOf(const std::string& entry) {
  return entry.ends_with(".txt") ? entry.substr(0, entry.size() - 4) : entry;
}

std::string DLCManager::CacheFolder() const { return Use<DataFolder>().PathOf("Cache/ServerMaps"); }

void DLCManager::OnCreate() {
  // A source saved by SetSource takes the place of the component's own, and does so before
  // OnFirstFrame tests it.
  if (Use<Preferences>().Has(kSourceKey)) mUri = Use<Preferences>().GetText(kSourceKey);
  if (mClearCache) RemovePath(CacheFolder());
}

void DLCManager::OnFirstFrame() {
  if (DLC_Button_Menu) DLC_Button_Menu->SetInteractable(!mUri.empty());
}

std::string DLCManager::Base() { return Use<Backend>().Address(mUri); }

void DLCManager::GetDLCs() {
  if (!std::exchange(FirstLoad, false)) return;
  Start(LoadDLCS());
}

void DLCManager::SetSource() {
  if (!DebugSource) return;
  mUri = DebugSource->text;
  Use<Preferences>().SetText(kSourceKey, mUri);
  Use<Preferences>().Save();
  if (DLC_Button_Menu) DLC_Button_Menu->SetInteractable(!mUri.empty());
}

void DLCManager::PlayDLCbyId(int index) {
  if (index >= 0 && index < static_cast<int>(Maps.size())) PlayDLCbyString(Maps[index]);
}

void DLCManager::PlayDLCbyString(const std::string& entry) {
  DLC_Name = entry;
  Start(DownloadScene());
}

Object& DLCManager::MakeTile(const std::string& line) {
  Object& tile = world().Instantiate(*DLCButton_UI);
  tile.SetParent(DLCMap_UI, Keep::kLocalPose);
  tile.SetName(line);
  if (tile.ChildCount() > 1)
    if (const Ref<Text> label = tile.Child(1).GetInChildren<Text>(Search::kHiddenToo))
      label->text = DlcLabelOf(line);
  // The press passes the whole entry, not the label: DownloadScene needs the ".txt" to know that
  // the file only holds an address.
  if (const Ref<Button> button = tile.Get<Button>())
    button->on_click.Listen(*this, [this, line] { PlayDLCbyString(line); });
  return tile;
}

Routine DLCManager::LoadDLCS() {
  Asset<Picture> screenshot = NoImage;
  // Taken once, so that a source set while pictures are loading does not mix two servers in one
  // list.
  const std::string base = Base();
  const Pending<HttpReply> list = Use<Http>().Send({.url = base + "dlcs.txt", .timeout = 15});
  const HttpReply reply = co_await list;
  // A list that cannot be had makes no tiles.
  if (!reply.ok() || reply.body.size() > kLongestList) {
    LogWarning("The map server's list cannot be read: {}", reply.ok() ? "it is too long" : reply.error);
    co_return;
  }
  // Cleared only now, so a failed request leaves the earlier entries for PlayDLCbyId.
  Maps.clear();
  for (std::string_view piece : Split(reply.body, '\n')) {
    if (Maps.size() >= kMostMaps) break;
    // With Windows line ends "hill.txt\r" becomes "hill.txt"; otherwise the "\r" would get into
    // names and addresses.
    std::string line(piece);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    Maps.push_back(line);
  }
  // Goes over a copy, because Maps may change while the loop waits for a picture.
  for (const std::string& line : std::vector<std::string>(Maps.begin(), Maps.end())) {
    if (!DLCButton_UI || !DLCMap_UI) break;
    const Ref<Object> tile = MakeTile(line);
    // The ending stays in: "hill.txt" asks for "screenshot/hill.txt.JPG".
    const std::string address = base + "screenshot/" + EscapeUrl(line) + ".JPG";
    const Pending<HttpReply> picture = Use<Http>().Send({.url = address, .timeout = 15});
    const HttpReply shot = co_await picture;
    std::optional<Image> decoded = shot.ok() ? DecodeImage(shot.body) : std::nullopt;
    if (decoded) {
      screenshot = std::make_shared<Picture>(std::move(*decoded));
    } else {
      LogWarning("{} url: {}", shot.ok() ? "the picture cannot be read" : shot.error, address);
    }
    // The tile may have been destroyed during the wait, which is why it is held by Ref and tested
    // here.
    if (!tile || tile->ChildCount() == 0) continue;
    if (const Ref<Sprite> sprite = tile->Child(0).GetInChildren<Sprite>(Search::kHiddenToo)) {
      sprite->picture = screenshot;
      sprite->color = {1, 1, 1, 1};
    }
  }
}

// mUri and "files/" are joined as they stand, so the setting has to end in "/".
Routine DLCManager::DownloadScene() {
  // Addresses, or paths at the game's services, as the setting and the server's texts give them.
  std::string named = mUri + "files/" + EscapeUrl(DLC_Name);
  if (DLC_Name.ends_with(".txt")) {
    const Pending<HttpReply> text = Use<Http>().Send({.url = Use<Backend>().Address(named), .timeout = 15});
    const HttpReply reply = co_await text;
    // The text is the bundle's address; a failed one leaves the entry's own.
    const std::string given(Trim(reply.body));
    // Anything else, such as an error page, is no address, and the entry's own is used. A text
    // "/maps/hill" with line ends around it passes once trimmed.
    const bool address =
        given.starts_with("http://") || given.starts_with("https://") || given.starts_with('/');
    if (reply.ok() && address && given.size() < 2048) {
      named = given;
    } else if (!reply.ok()) {
      LogWarning("{}", reply.error);
    }
  }
  // Kept by its address: a map played again comes from here without a download.
  const std::string kept = CacheFolder() + "/" + Md5Hex(named) + ".zavlevel";
  // Entries that lead to one address share a file, and a text that names a new address brings a
  // new download. What changes behind the same address is not fetched while the kept file is
  // there.
  if (FileExists(kept)) {
    LogInfo("The map {} is kept from an earlier download", DLC_Name);
  } else {
    LogInfo("Downloading the map {}", DLC_Name);
    const std::shared_ptr<const HttpDownload> download =
        Use<Http>().Download({.url = Use<Backend>().Address(named), .timeout = 20}, kept);
    if (DownloadingCanvas) DownloadingCanvas->SetActive(true);
    while (!download->finished.done()) {
      if (ProgressBar) ProgressBar->amount = download->progress;
      co_await NextFrame{};
    }
    // Put away before the result is looked at, so that a failure does not leave the progress
    // display on the screen.
    if (ProgressBar) ProgressBar->amount = 0;
    if (DownloadingCanvas) DownloadingCanvas->SetActive(false);
    if (!download->finished.value().ok()) {
      // A failed download plays nothing.
      LogError("The map {} cannot be downloaded: {}", DLC_Name, download->finished.value().error);
      Pop(world(), "The map could not be downloaded.");
      co_return;
    }
  }
  Play(kept);
}

void DLCManager::Play(const std::string& bundle) {
  const Ref<ModManager> mods = OnMainCamera<ModManager>(world());
  // Without a ModManager the bundle is not opened in some other way, as OpenMapBundle does the
  // checking.
  if (!mods) return LogError("There is no mod manager to check the map {}", DLC_Name);
  ScenePath = DLC_Name;
  mods->OpenMapBundle(bundle);
}

}  // namespace zav

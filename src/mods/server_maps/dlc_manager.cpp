#include "mods/server_maps/dlc_manager.h"

#include "mods/mod_manager.h"
#include "platform/assets/image.h"
#include "platform/hosted/backend.h"
#include "platform/net/http.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/digests.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/loading/load_un_load.h"

namespace zav {
namespace {

constexpr const char* kCache = "Cache/Bundles";
constexpr size_t kMostEntries = 200;

}  // namespace

ZAV_COMPONENT(DLCManager) {
  ZAV_FIELDS(mUri, DLC_Name, ScenePath, Maps, FirstLoad, mClearCache, DLCMap_UI, DLCButton_UI,
             DownloadingCanvas, ProgressBar, DLC_Button_Menu, DebugSource, NoImage);
  ZAV_ACTIONS(GetDLCs, SetSource, PlayDLCbyId, PlayDLCbyString, ClearCache);
}

void DLCManager::OnCreate() {
  if (Use<Preferences>().Has("DLCSource")) mUri = Use<Preferences>().GetText("DLCSource");
  if (mClearCache) ClearCache();
}

void DLCManager::OnFirstFrame() {
  if (const Ref<Button> button = DLC_Button_Menu ? DLC_Button_Menu->Get<Button>() : nullptr)
    button->interactable = !mUri.empty();
}

std::string DLCManager::Base() { return Use<Backend>().Address(mUri); }

void DLCManager::ClearCache() { RemovePath(Use<DataFolder>().PathOf(kCache)); }

std::string DLCManager::CachedBundle(const std::string& address) const {
  return Use<DataFolder>().PathOf(std::string(kCache) + "/" + Md5Hex(address) + ".zavlevel");
}

void DLCManager::GetDLCs() {
  if (!std::exchange(FirstLoad, false)) return;
  Start(LoadDLCS());
}

void DLCManager::SetSource() {
  mUri = DebugSource->text;
  Use<Preferences>().SetText("DLCSource", mUri);
  Use<Preferences>().Save();
  OnFirstFrame();
}

void DLCManager::PlayDLCbyId(int index) { PlayDLCbyString(Maps[index]); }

void DLCManager::PlayDLCbyString(const std::string& entry) {
  if (download_) return;  // One at a time.
  DLC_Name = entry;
  Start(DownloadScene());
}

Routine DLCManager::LoadDLCS() {
  Asset<Picture> screenshot;
  const Pending<HttpReply> list = Use<Http>().Send({.url = Base() + "dlcs.txt"});
  const HttpReply reply = co_await list;
  if (!reply.ok()) {
    LogError("{} url: {}dlcs.txt", reply.error, mUri);
    co_return;
  }
  Maps.clear();
  for (size_t start = 0; start <= reply.body.size() && Maps.size() < kMostEntries;) {
    const size_t end = std::min(reply.body.find('\n', start), reply.body.size());
    std::string line = reply.body.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    Maps.push_back(line);
    start = end + 1;
  }
  for (const std::string& line : std::vector<std::string>(Maps)) {
    Object& tile = world().Instantiate(*DLCButton_UI, {.parent = DLCMap_UI});
    tile.SetLocalScale(Vec3(1));
    tile.SetName(line);
    tile.Child(1).GetInChildren<Text>(Search::kHiddenToo)->text =
        line.ends_with(".txt") ? line.substr(0, line.size() - 4) : line;
    tile.GetInChildren<Button>(Search::kHiddenToo)->on_click.Listen(*this, [this, line] {
      PlayDLCbyString(line);
    });
    const Pending<HttpReply> picture =
        Use<Http>().Send({.url = Base() + "screenshot/" + EscapeUrl(line) + ".JPG"});
    const HttpReply shot = co_await picture;
    std::optional<Image> image = shot.ok() ? DecodeImage(shot.body) : std::nullopt;
    // A map without its own picture shows none, rather than the one before it.
    screenshot = image ? MakeAsset<Picture>(std::move(*image)) : NoImage;
    if (!image) LogError("{} url: {}screenshot/{}.JPG", shot.ok() ? "not a picture" : shot.error, mUri, line);
    if (tile.active_self()) tile.Child(0).GetInChildren<Sprite>(Search::kHiddenToo)->picture = screenshot;
  }
}

Routine DLCManager::DownloadScene() {
  std::string address = Base() + "files/" + EscapeUrl(DLC_Name);
  if (DLC_Name.ends_with(".txt")) {
    const Pending<HttpReply> text = Use<Http>().Send({.url = address});
    const HttpReply reply = co_await text;
    if (reply.ok()) {
      co_await NextFrame{};
      address = reply.body;
    } else {
      LogError("{}", reply.error);
    }
  }
  // Downloaded once for each address; a later visit takes it from the cache.
  const std::string file = CachedBundle(address);
  if (FileExists(file)) {
    LogInfo("The map {} is taken from the cache.", DLC_Name);
  } else {
    MakeFolders(Use<DataFolder>().PathOf(kCache));
    download_ = Use<Http>().Download({.url = address}, file);
    if (DownloadingCanvas) DownloadingCanvas->SetActive(true);
    Sprite* fill = ProgressBar ? ProgressBar->Get<Sprite>().get() : nullptr;
    while (!download_->finished.done()) {
      if (fill) fill->amount = download_->progress;
      co_await NextFrame{};
    }
    const HttpReply reply = download_->finished.value();
    download_ = nullptr;
    if (fill) fill->amount = 0;
    if (DownloadingCanvas) DownloadingCanvas->SetActive(false);
    if (!reply.ok()) {
      LogError("The map {} cannot be downloaded: {}", DLC_Name, reply.error);
      Get<LoadUnLoad>()->Load(world().scenes().active().name(), false);
      co_return;
    }
  }
  // Nothing downloaded is ridden as it was built.
  Get<ModManager>()->OpenMapBundle(file);
}

}  // namespace zav

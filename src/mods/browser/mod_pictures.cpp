/*
 * Shows a picture from the disk cache if its file is there, and otherwise downloads, shrinks,
 * stores and shows it. Show takes the quick path through LoadCachedImage or starts Fetch as a
 * routine of the owner. Both paths find the file through FileOf, which needs the folder that
 * OnCreate sets, so OnCreate has to run first. Waiting fetches share the fetching_ count.
 */
#include "mods/browser/mod_pictures.h"

#include <cmath>

#include "platform/assets/image.h"
#include "platform/assets/resources.h"
#include "platform/net/http.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/digests.h"
#include "platform/storage/files.h"
#include "platform/ui/sprite.h"

namespace zav {

namespace {

constexpr int kMostAtOnce = 4;

}  // namespace

ZAV_COMPONENT(ModBrowser_Cache) { ZAV_FIELDS(cache_dir); }

// Fits one side to the box and derives the other from the aspect: 1000 x 500 inside 640 x 360 has
// aspect 2, so the width is min(640, 720) = 640 and the height min(360, 320) = 320. The height
// must not be zero.
Vec2 FitInside(int width, int height, int box_width, int box_height) {
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  return {std::min<float>(box_width, std::nearbyint(aspect * box_height)),
          std::min<float>(box_height, std::nearbyint(box_width / aspect))};
}

void ModBrowser_Cache::OnCreate() {
  cache_dir = Use<DataFolder>().PathOf("Cache/Mod_Browser");
  MakeFolders(cache_dir);
}

std::string ModBrowser_Cache::FileOf(const std::string& url) const {
  std::string ascii = url;
  for (char& c : ascii) {
    if (static_cast<unsigned char>(c) > 127) c = '?';
  }
  return cache_dir + "/" + Md5Hex(ascii);
}

bool ModBrowser_Cache::CheckIfCacheFileExists(const std::string& url) const {
  return FileExists(FileOf(url));
}

Asset<Picture> ModBrowser_Cache::LoadCachedImage(const std::string& url) const {
  const std::optional<std::string> bytes = ReadWholeFile(FileOf(url));
  if (!bytes) LogWarning("Cached image not found!");
  std::optional<Image> image = bytes ? DecodeImage(*bytes) : std::nullopt;
  return image ? MakeAsset<Picture>(std::move(*image)) : nullptr;
}

void ModBrowser_Cache::Show(Component& owner, const std::string& url, Ref<Sprite> sprite, Ref<Object> loading,
                            Vec2 box) {
  if (loading) loading->SetActive(true);
  if (CheckIfCacheFileExists(url)) {
    sprite->picture = LoadCachedImage(url);
    if (loading) loading->SetActive(false);
    return;
  }
  LogInfo("Cache not found so downloading preview");
  owner.Start(Fetch(url, sprite, loading, box));
}

// A page of 500 tiles asks for 500 pictures: a few at a time, so that the service still answers the rest.
Routine ModBrowser_Cache::Fetch(std::string url, Ref<Sprite> sprite, Ref<Object> loading, Vec2 box) {
  while (fetching_ >= kMostAtOnce) co_await NextFrame{};
  if (!sprite) co_return;
  // Counted out also when the tile goes before its picture comes.
  struct Slot {
    int& count;
    explicit Slot(int& fetching) : count(++fetching) {}
    ~Slot() { --count; }
  };
  // No wait lies between the loop's check and this count, so two routines cannot take the same
  // last place.
  std::optional<Slot> slot(std::in_place, fetching_);
  const Pending<HttpReply> request = Use<Http>().Send({.url = url});
  const HttpReply reply = co_await request;
  // The place is given back before decoding, so a waiting fetch can start on a later frame.
  slot.reset();
  std::optional<Image> image = reply.ok() ? DecodeImage(reply.body) : std::nullopt;
  if (!image) {
    LogError("Error downloading image: {}", reply.ok() ? "not a picture" : reply.error);
    co_return;
  }
  const Vec2 size = FitInside(image->width, image->height, static_cast<int>(box.x), static_cast<int>(box.y));
  *image = image->Resized(static_cast<int>(size.x), static_cast<int>(size.y));
  if (const std::string failed = ReplaceFile(FileOf(url), EncodeJpeg(*image), {.sync = false});
      !failed.empty())
    LogError("{}", failed);
  // The sprite can go during the request, so it is checked again; the file is already written by
  // then and serves the next Show.
  if (!sprite) co_return;
  sprite->picture = MakeAsset<Picture>(std::move(*image));
  if (loading) loading->SetActive(false);
}

}  // namespace zav

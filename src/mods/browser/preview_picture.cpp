#include "mods/browser/preview_picture.h"

#include <cmath>
#include <optional>

#include "mods/browser/mod_browser_cache.h"
#include "platform/assets/image.h"
#include "platform/log/log.h"
#include "platform/net/http.h"
#include "platform/render/picture.h"
#include "platform/scene/clock.h"
#include "platform/ui/sprite.h"

namespace zav {
namespace {

int Nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

// Pictures decoded in one frame: a page of 500 tiles whose pictures arrive together is shown over some
// frames instead of holding one.
constexpr int kPicturesAFrame = 6;

// Pictures asked for at once: a page of 500 tiles must not crowd out the service's other answers, such
// as the featured list, a mod's files or a room's lookup, which would then run out of time.
constexpr int kMostFetching = 6;
int fetching = 0;

// Holds one of the places while it lives, also when the screen goes before its picture comes.
class FetchPlace {
 public:
  FetchPlace() { ++fetching; }
  ~FetchPlace() { --fetching; }
  FetchPlace(const FetchPlace&) = delete;
  FetchPlace& operator=(const FetchPlace&) = delete;
};

bool TakeTurn(const Clock* clock) {
  static int64_t frame = -1;
  static int taken = 0;
  if (!clock) return true;
  if (clock->frame != frame) {
    frame = clock->frame;
    taken = 0;
  }
  return taken++ < kPicturesAFrame;
}

void Show(const PreviewRequest& request, Image image) {
  if (request.target) {
    request.target->picture = std::make_shared<Picture>(std::move(image));
    request.target->fit = SpriteFit::kContain;
    request.target->color = {1, 1, 1, 1};
  }
  if (request.overlay) request.overlay->SetActive(false);
}

}  // namespace

PictureSize FitInside(PictureSize picture, PictureSize box) {
  if (picture.width <= 0 || picture.height <= 0) return {0, 0};
  const float aspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
  return {std::min(box.width, Nearest(aspect * static_cast<float>(box.height))),
          std::min(box.height, Nearest(static_cast<float>(box.width) / aspect))};
}

Image FitImage(const Image& image, PictureSize box) {
  const PictureSize size = FitInside({image.width, image.height}, box);
  return size.width > 0 && size.height > 0 ? image.Resized(size.width, size.height) : Image(1, 1);
}

PreviewRequest PreviewFor(Component& owner, std::string url, PictureSize box, Ref<ModBrowser_Cache> cache,
                          Ref<Sprite> target, Ref<Object> overlay) {
  return {.url = std::move(url),
          .box = box,
          .cache = std::move(cache),
          .target = std::move(target),
          .overlay = std::move(overlay),
          .http = &owner.Use<Http>(),
          .clock = &owner.clock()};
}

Routine ShowPreview(PreviewRequest request) {
  if (request.overlay) request.overlay->SetActive(true);
  const auto kept = [&] { return request.cache && request.cache->CheckIfCacheFileExists(request.url); };
  bool cached = kept();
  // Another screen may keep the same picture while this one waits for its place.
  while (!cached && fetching >= kMostFetching) {
    co_await NextFrame{};
    if (fetching < kMostFetching) cached = kept();
  }
  if (cached) {
    while (!TakeTurn(request.clock)) co_await NextFrame{};
    if (std::optional<Image> image = request.cache->LoadCachedImage(request.url))
      Show(request, std::move(*image));
    co_return;
  }
  LogInfo("Cache not found so downloading preview");
  std::optional<FetchPlace> place(std::in_place);
  const Pending<HttpReply> fetch = request.cache ? request.cache->Fetch(*request.http, request.url)
                                                 : request.http->Send({.url = request.url, .timeout = 20});
  const HttpReply reply = co_await fetch;
  place.reset();
  while (!TakeTurn(request.clock)) co_await NextFrame{};
  std::optional<Image> image = reply.ok() ? DecodeImage(reply.body) : std::nullopt;
  if (!image) {
    LogError("Error downloading image: {}", reply.ok() ? "the picture cannot be read" : reply.error);
    co_return;
  }
  const PictureSize size = FitInside({image->width, image->height}, request.box);
  const bool fits = size == PictureSize{image->width, image->height};
  Image fitted = fits ? std::move(*image) : FitImage(*image, request.box);
  // Screens that shared the download find it kept by the first. A JPEG that fits already is kept as it came.
  if (request.cache && !request.cache->CheckIfCacheFileExists(request.url)) {
    if (fits && reply.body.starts_with("\xff\xd8")) {
      request.cache->KeepEncoded(reply.body, request.url);
    } else {
      request.cache->CreateImageCache(fitted, request.url);
    }
  }
  Show(request, std::move(fitted));
}

}  // namespace zav

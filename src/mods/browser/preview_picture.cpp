#include "mods/browser/preview_picture.h"

#include <cmath>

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
  if (request.cache && request.cache->CheckIfCacheFileExists(request.url)) {
    while (!TakeTurn(request.clock)) co_await NextFrame{};
    if (std::optional<Image> cached = request.cache->LoadCachedImage(request.url))
      Show(request, std::move(*cached));
    co_return;
  }
  LogInfo("Cache not found so downloading preview");
  const Pending<HttpReply> fetch = request.cache ? request.cache->Fetch(*request.http, request.url)
                                                 : request.http->Send({.url = request.url, .timeout = 20});
  const HttpReply reply = co_await fetch;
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

#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class Http;
struct Clock;
class ModBrowser_Cache;
class Sprite;
struct Image;

struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// The largest size inside `box` with the picture's own shape, to the nearest pixel and halves to the even
// one.
PictureSize FitInside(PictureSize picture, PictureSize box);
Image FitImage(const Image& image, PictureSize box);

// A mod screen's picture: from the cache when it has it, or else downloaded, fitted inside the box and kept
// in the cache (when there is one). The overlay is up until the picture shows, and stays up when it cannot
// be fetched.
struct PreviewRequest {
  std::string url;
  PictureSize box;
  Ref<ModBrowser_Cache> cache;  // None for a picture that is not kept.
  Ref<Sprite> target;
  Ref<Object> overlay;
  Http* http = nullptr;
  const Clock* clock = nullptr;  // For the share of pictures that one frame takes on.
};
Routine ShowPreview(PreviewRequest request);
// A request of `owner`'s screen, fetched through its world's connection and paced by its clock.
PreviewRequest PreviewFor(Component& owner, std::string url, PictureSize box, Ref<ModBrowser_Cache> cache,
                          Ref<Sprite> target, Ref<Object> overlay);

}  // namespace zav

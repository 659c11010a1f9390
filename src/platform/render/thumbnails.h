#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zav {

class Template;

struct ThumbnailView {
  int width = 256;
  int height = 192;
  float yaw = 240;   // Of the camera. 180 looks at the thing's front, 270 at its right side.
  float pitch = 12;  // Degrees down.
  bool operator==(const ThumbnailView&) const = default;
};

// Studio pictures of things, on a clear background, framed to fit. Asking costs next to nothing: each is
// drawn once, when it is first shown.
class Thumbnails : public System {
 public:
  explicit Thumbnails(World& world) : world_(world) {}

  // The meshes of the objects that a template has switched on. None of its components runs. Cached.
  Asset<Picture> Of(const Asset<Template>& original, const ThumbnailView& view = {});
  // An object, even a hidden one, with those below it that are switched on, as they are now.
  Asset<Picture> Of(const Object& object, const ThumbnailView& view = {});

 private:
  struct Cached {
    Asset<Template> original;
    ThumbnailView view;
    Asset<Picture> picture;
  };

  World& world_;
  std::vector<Cached> cache_;
};

}  // namespace zav

#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class Picture;
class Sprite;

// The size that keeps a picture's shape inside a box: 1000 x 1000 inside 640 x 360 is 360 x 360.
Vec2 FitInside(int width, int height, int box_width, int box_height);

// Previews of the mod service's pictures, kept as JPEG files in the data folder's Cache/Mod_Browser, named by
// the MD5 of their address. Each is fetched once.
class ModBrowser_Cache : public Component {
 public:
  std::string cache_dir;

  void OnCreate() override;
  std::string FileOf(const std::string& url) const;
  bool CheckIfCacheFileExists(const std::string& url) const;
  Asset<Picture> LoadCachedImage(const std::string& url) const;
  // Puts the picture at `url`, fitted inside the box, into `sprite` and hides `loading` once it is there.
  // The work belongs to `owner`, and ends with it.
  void Show(Component& owner, const std::string& url, Ref<Sprite> sprite, Ref<Object> loading, Vec2 box);

 private:
  Routine Fetch(std::string url, Ref<Sprite> sprite, Ref<Object> loading, Vec2 box);

  int fetching_ = 0;
};

}  // namespace zav

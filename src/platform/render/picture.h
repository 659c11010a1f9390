#pragma once

#include <functional>
#include <optional>

#include "platform/assets/image.h"
#include "platform/assets/resources.h"

namespace zav {

// Pixels that materials and menus show, or that a camera draws into. As a resource it is a ".png" or
// ".jpg" file, or <RenderTarget width="512" height="512"/>. Nothing is decoded or drawn until somebody
// looks at it.
class Picture : public Resource {
 public:
  using Source = std::function<Image()>;
  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
  };

  static Asset<Picture> Load(Resources& resources, const std::string& path);

  // A clear picture; also the way to make a render target.
  Picture(int width, int height);
  explicit Picture(Image image);

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return Vec2(width_, height_); }

  // Decodes it or reads it back, if that has not been done yet.
  const Image& image() const;
  void SetImage(Image image);
  // Overwrites the pixels from (x, y) up and to the right. What does not fit is left out.
  void Paste(const Image& piece, int x, int y);
  // Takes the size and content that `other` has now. A render that nobody has looked at yet stays undone,
  // so this is the cheap way to read a target back.
  void CopyFrom(const Picture& other);
  // `source` makes the pixels when they are first needed.
  void SetSource(int width, int height, Source source);
  // The same for a source that always gives the same pixels, so that they need not be kept.
  void SetLastingSource(int width, int height, Source source);
  // The pixels as a value; if they can be made again they are not kept.
  Image TakeImage() const { return lasting_ && !image_ ? source_() : image(); }

  // For the renderer: a counter that moves on with every change; the part that has changed since it last
  // asked; and leave to forget pixels that can be made again.
  uint32_t version() const { return version_; }
  Region TakeChanges();
  void ForgetDecoded();

  bool mipmaps = true;  // Switch it off for pictures that change often and are shown at their own size.

 private:
  void Replaced(int width, int height);

  int width_ = 0;
  int height_ = 0;
  uint32_t version_ = 0;
  bool lasting_ = false;
  Region changed_;
  mutable Source source_;
  mutable std::optional<Image> image_;
};

}  // namespace zav

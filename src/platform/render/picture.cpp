/*
 * Holds a picture as pixels, or as a function that makes them the first time image() needs them.
 * Changes of the whole content go through Replaced, which resets size, changed region, source and
 * pixels together, so a new source or image has to be stored after that call. Paste alone edits
 * pixels in place and widens the changed region itself. Both paths move the version on.
 */
#include "platform/render/picture.h"

#include <stb_image.h>

#include <utility>

namespace zav {
namespace {

Image DecodeFile(const std::string& file) {
  std::optional<Image> image = DecodeImage(ReadWholeFile(file).value_or(""));
  if (!image) throw ContentError(file + ": not a PNG or JPEG picture");
  return std::move(*image);
}

}  // namespace

Asset<Picture> Picture::Load(Resources& resources, const std::string& path) {
  for (const char* extension : {".png", ".jpg"}) {
    const std::optional<std::string> file = resources.FindFile(path, extension);
    if (!file) continue;
    int width = 0, height = 0;
    // Reads just the size, so that a picture can be laid out before it is decoded, and a file of
    // the wrong kind fails at loading.
    if (!stbi_info(file->c_str(), &width, &height, nullptr)) {
      throw ContentError(*file + ": not a PNG or JPEG picture");
    }
    const auto picture = MakeAsset<Picture>(width, height);
    picture->SetLastingSource(width, height, [file] { return DecodeFile(*file); });
    return picture;
  }
  const auto markup = resources.FindMarkup(path);
  if (!markup || markup->tag != "RenderTarget") return nullptr;
  markup->AllowOnly("name key width height");
  return MakeAsset<Picture>(markup->Get<int>("width"), markup->Get<int>("height"));
}

Picture::Picture(int width, int height) { Replaced(std::max(width, 1), std::max(height, 1)); }

Picture::Picture(Image image) { SetImage(std::move(image)); }

const Image& Picture::image() const {
  if (image_) return *image_;
  // A camera that sees its own target asks again while it is being drawn, and gets the blank.
  image_.emplace(1, 1);
  try {
    image_ = source_ ? source_() : Image(width_, height_);
  } catch (...) {
    image_.reset();
    throw;
  }
  // Reached only on success: after an exception the source is still there, and the next call tries
  // again. A lasting source stays, since ForgetDecoded may drop the pixels.
  if (!lasting_) source_ = nullptr;
  return *image_;
}

void Picture::SetImage(Image image) {
  Replaced(image.width, image.height);
  image_ = std::move(image);
}

void Picture::SetSource(int width, int height, Source source) {
  Replaced(width, height);
  source_ = std::move(source);
}

void Picture::SetLastingSource(int width, int height, Source source) {
  SetSource(width, height, std::move(source));
  lasting_ = true;
}

void Picture::CopyFrom(const Picture& other) {
  if (&other == this) return;
  // An undrawn source is handed over without being run. The lasting mark does not go with it, so
  // the copy keeps its pixels once made.
  other.image_ ? SetImage(*other.image_) : SetSource(other.width_, other.height_, other.source_);
}

void Picture::Paste(const Image& piece, int x, int y) {
  // Makes sure that image_ holds pixels to write over.
  image();
  const int left = std::max(x, 0), right = std::min(x + piece.width, width_);
  const int bottom = std::max(y, 0), top = std::min(y + piece.height, height_);
  if (left >= right || bottom >= top) return;
  for (int row = bottom; row < top; ++row) {
    // A piece 4 wide at x = -1 gives left = 0 and right = 3, so each row copies 3 pixels, from the
    // piece's column 1 on.
    std::copy_n(&piece.pixels[(row - y) * piece.width + left - x], right - left, &image_->At(left, row));
  }

  // Grows to one rectangle around old and new changes, which may take in untouched pixels between
  // them. With no earlier change it starts as an empty one at the pasted corner.
  const Region was = changed_.width > 0 ? changed_ : Region{left, bottom, 0, 0};
  changed_.x = std::min(was.x, left);
  changed_.y = std::min(was.y, bottom);
  changed_.width = std::max(was.x + was.width, right) - changed_.x;
  changed_.height = std::max(was.y + was.height, top) - changed_.y;
  // The source could not bring back what was pasted, so these pixels must not be forgotten.
  lasting_ = false;
  ++version_;
}

Picture::Region Picture::TakeChanges() { return std::exchange(changed_, {}); }

void Picture::ForgetDecoded() {
  if (lasting_) image_.reset();
}

void Picture::Replaced(int width, int height) {
  width_ = width;
  height_ = height;
  changed_ = {0, 0, width, height};
  lasting_ = false;
  source_ = nullptr;
  image_.reset();
  ++version_;
}

}  // namespace zav

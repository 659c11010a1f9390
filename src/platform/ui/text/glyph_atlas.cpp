/*
 * Draws a letter the first time it is asked for and packs it into the last page, in shelves from
 * left to right. Get then answers from the map, whose entries stay in place as it grows. Tidy
 * drops all pages and entries together, so no reference from Get may be used after it has done so.
 */
#include "platform/ui/text/glyph_atlas.h"

#include <utility>

#include "platform/ui/text/font.h"

namespace zav {

const GlyphAtlas::Glyph& GlyphAtlas::Get(Typeface& face, char32_t letter, float pixels, int shift) {
  // Sizes are rounded to a quarter pixel, so 15.9 and 16.1 share the picture that was drawn first.
  const auto [entry, is_new] = glyphs_.try_emplace({&face, letter, RoundToInt(pixels * 4), shift});
  Glyph& glyph = entry->second;
  if (!is_new) return glyph;

  const auto [image, corner] = face.Draw(letter, pixels, static_cast<float>(shift) / kShifts);
  // The empty entry stays in the map, so a blank is not drawn again.
  if (image.pixels.empty()) return glyph;
  const int padding = mipmaps_ ? 8 : 2;
  if (x_ + image.width + padding > kPageSize) {
    x_ = padding;
    y_ += std::exchange(row_height_, 0);
  }
  if (pages_.empty() || y_ + image.height + padding > kPageSize) AddPage();
  pages_.back()->Paste(image, x_, y_);
  // A clear pixel all round keeps the edges soft when it is turned or scaled.
  const Vec4 area(x_ - 1, y_ - 1, image.width + 2, image.height + 2);
  const Vec4 uv = area / static_cast<float>(kPageSize);
  glyph = {pages_.back(), {uv.x, uv.y, uv.z, uv.w}, {corner.x - 1, corner.y - 1, area.z, area.w}};
  x_ += image.width + padding;
  row_height_ = std::max(row_height_, image.height + padding);
  return glyph;
}

void GlyphAtlas::AddPage() {
  Asset<Picture> page = MakeAsset<Picture>(Image(kPageSize, kPageSize, kWhite.WithAlpha(0)));
  page->mipmaps = mipmaps_;
  // This patch is what kWhiteSpot points into; letters start at 8 to keep clear of it.
  page->Paste(Image(4, 4, kWhite), 0, 0);
  pages_.push_back(page);
  x_ = y_ = 8;
  row_height_ = 0;
}

bool GlyphAtlas::IsPage(const Asset<Picture>& picture) const {
  return !mipmaps_ && std::find(pages_.begin(), pages_.end(), picture) != pages_.end();
}

void GlyphAtlas::Tidy() {
  constexpr size_t kMostPages = 6;
  if (pages_.size() > kMostPages) *this = GlyphAtlas(mipmaps_);
}

}  // namespace zav

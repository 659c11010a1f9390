#pragma once

#include <map>
#include <tuple>

#include "platform/render/picture.h"
#include "platform/scene/system.h"

namespace zav {

class Typeface;

// Pictures of letters, packed into pages as they are first asked for. What is on a page never changes.
class GlyphAtlas {
 public:
  static constexpr int kShifts = 3;                            // Horizontal positions within a pixel.
  static constexpr Vec2 kWhiteSpot{2.0f / 1024, 2.0f / 1024};  // Every page is solid white here.

  struct Glyph {
    Asset<Picture> page;  // Unset for a blank.
    Rect uv;
    Rect place;  // Pixels from the pen.
  };

  // Pages that are seen from afar need mipmaps, and room between their letters.
  explicit GlyphAtlas(bool mipmaps) : mipmaps_(mipmaps) {}

  const Glyph& Get(Typeface& face, char32_t letter, float pixels, int shift);
  bool IsPage(const Asset<Picture>& picture) const;
  // Starts afresh once many pages have filled, as they do when the window is resized.
  void Tidy();

 private:
  static constexpr int kPageSize = 1024;

  void AddPage();

  bool mipmaps_;
  std::vector<Asset<Picture>> pages_;
  std::map<std::tuple<const Typeface*, char32_t, int, int>, Glyph> glyphs_;
  int x_ = 0, y_ = 0, row_height_ = 0;  // The shelf being filled.
};

struct GlyphAtlases : System {
  explicit GlyphAtlases(World&) {}

  GlyphAtlas screen{false};
  GlyphAtlas world{true};
};

}  // namespace zav

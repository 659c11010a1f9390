#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace zav {

class Font;
class Typeface;

// A text as a row of measured letters, which can be broken into lines of any width.
class TextBlock {
 public:
  struct Source {
    std::string text;
    const Font* font = nullptr;
    float size = 0, spacing = 0, line_height = 0;
    bool bold = false, italic = false, capitals = false, tabular = false, markup = false;
    bool operator==(const Source&) const = default;
  };
  struct Letter {
    char32_t code;
    Typeface* face;
    float size;
    float advance;
    float inset;  // From the pen to the glyph, for a narrow digit in a wide place.
    std::optional<Color> color;
  };
  struct Line {
    int first, end;
    float width;
    float size;  // Of its largest letter.
  };
  struct Lines {
    float max_width = -1;
    std::vector<Line> lines;
    Vec2 extent;
  };

  explicit TextBlock(Source source);

  const Source& source() const { return source_; }
  const std::vector<Letter>& letters() const { return letters_; }
  const std::string& plain() const { return plain_; }
  // The result lasts until the next call.
  const Lines& Break(float max_width);

 private:
  Line NextLine(int first, float max_width, int& next) const;

  Source source_;
  std::vector<Letter> letters_;
  std::string plain_;
  Lines recent_[3];  // A layout asks for the same few widths again and again.
  int oldest_ = 0;
};

}  // namespace zav

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/shapes.h"

namespace zav::bake {

using Outline = std::vector<Vec2>;
// Closed outlines. Where they wind against each other there is a hole.
using Figure = std::vector<Outline>;

Outline RectOutline(const Rect& rect, float corner_radius = 0);
Outline EllipseOutline(Vec2 center, Vec2 size);
// What a round pen covers along a line.
Figure Stroke(const Outline& line, float width, bool closed);
// Only x and y count.
Figure Transformed(Figure figure, const Mat4& matrix);
Rect Extent(const Figure& figure);

// A line of UTF-8 text from the origin on, with capitals one unit high. `face` is one of Inter's, such
// as "Regular" or "BlackItalic"; `spacing` is added between the letters.
Figure Lettering(std::string_view text, const std::string& face, float spacing = 0);
// A glyph of the icon font, in the unit square about the origin.
Figure Icon(char32_t code);

}  // namespace zav::bake

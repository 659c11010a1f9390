#include "platform/ui/paint/ui_painter.h"

#include "platform/ui/paint/rounded_shape.h"
#include "platform/ui/text/glyph_atlas.h"

namespace zav {

float UiPainter::PixelSize() const { return 2 / std::max(Length(to_screen.x) + Length(to_screen.y), 1e-3f); }

void UiPainter::Polygon(std::span<const PaintVertex> corners, const Asset<Picture>& picture) {
  if (corners.size() < 3) return;
  // Plain colour joins a batch of letters by way of the page's white spot.
  const Overlay::Batch* last = overlay_.batches.empty() ? nullptr : &overlay_.batches.back();
  const bool joins =
      last && last->clip == clip && (last->picture == picture || (!picture && atlas_.IsPage(last->picture)));
  if (!joins) overlay_.batches.push_back({picture, clip, static_cast<uint32_t>(overlay_.indices.size()), 0});

  const uint32_t first = overlay_.vertices.size();
  for (const PaintVertex& corner : corners) {
    overlay_.vertices.push_back({to_screen(corner.position), picture ? corner.uv : GlyphAtlas::kWhiteSpot,
                                 ToPixel(corner.color.WithAlpha(corner.color.a * alpha))});
  }
  for (uint32_t i = 2; i < corners.size(); ++i) {
    overlay_.indices.insert(overlay_.indices.end(), {first, first + i - 1, first + i});
    overlay_.batches.back().index_count += 3;
  }
}

void UiPainter::Quad(const Rect& area, const Rect& uv, const Color& color, const Asset<Picture>& picture) {
  const auto corner = [&](Vec2 at) {
    return PaintVertex{area.min() + area.size() * at, uv.min() + uv.size() * at, color};
  };
  const PaintVertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  Polygon(corners, picture);
}

void UiPainter::Rounded(const Rect& area, float radius, const Color& color, float border) {
  const RoundedShape shape(area, radius, PixelSize());
  const auto paint = [&](std::span<const RoundedShape::Corner> corners) {
    std::vector<PaintVertex> vertices;
    for (const auto& [position, cover] : corners)
      vertices.push_back({position, {}, color.WithAlpha(color.a * cover)});
    Polygon(vertices, nullptr);
  };
  border > 0 ? shape.Border(border, paint) : shape.Body(paint);
}

void UiPainter::Letter(Typeface& face, char32_t code, float size, Vec2 pen, const Color& color) {
  constexpr float kLargestPixels = 256;
  const float pixels = Clamp(size * sharpness, 2, kLargestPixels);
  const float unit = size / pixels;  // Units to a pixel of the letter's picture.
  int shift = 0;
  if (std::abs(to_screen.x.x * unit - 1) < 1e-3f && std::abs(to_screen.y.y * unit - 1) < 1e-3f) {
    // Upright and at its own size, a letter is crisp only if it lies on the screen's pixels.
    const Vec2 exact = to_screen(pen);
    const Vec2 whole(std::floor(exact.x), std::round(exact.y));
    shift = std::min(FloorToInt((exact.x - whole.x) * GlyphAtlas::kShifts), GlyphAtlas::kShifts - 1);
    pen += (whole - exact) * unit;
  }
  const GlyphAtlas::Glyph& glyph = atlas_.Get(face, code, pixels, shift);
  if (!glyph.page) return;
  const Vec2 corner = pen + glyph.place.min() * unit;
  Quad({corner.x, corner.y, glyph.place.width * unit, glyph.place.height * unit}, glyph.uv, color,
       glyph.page);
}

}  // namespace zav

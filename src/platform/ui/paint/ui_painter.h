#pragma once

#include <span>

#include "platform/render/overlay.h"
#include "platform/ui/layout/placing.h"

namespace zav {

class GlyphAtlas;
class Typeface;
struct Screen;

struct PaintVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Turns shapes, given in the units of one rectangle, into the triangles of an overlay.
class UiPainter {
 public:
  UiPainter(Overlay& overlay, GlyphAtlas& atlas) : overlay_(overlay), atlas_(atlas) {}

  // What follows is drawn with these. `sharpness` is the pixels to a unit that letters are made for.
  Affine to_screen;
  Rect clip;
  float alpha = 1;
  float sharpness = 1;

  // The units that one pixel is wide.
  float PixelSize() const;
  // A convex outline; without a picture, in plain colour.
  void Polygon(std::span<const PaintVertex> corners, const Asset<Picture>& picture);
  void Quad(const Rect& area, const Rect& uv, const Color& color, const Asset<Picture>& picture);
  // With smooth edges. With a `border`, only a line of that width inside the edge.
  void Rounded(const Rect& area, float radius, const Color& color, float border = 0);
  // `pen` is on the baseline.
  void Letter(Typeface& face, char32_t code, float size, Vec2 pen, const Color& color);

 private:
  Overlay& overlay_;
  GlyphAtlas& atlas_;
};

}  // namespace zav

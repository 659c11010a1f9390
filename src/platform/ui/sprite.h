#pragma once

#include "platform/assets/asset.h"
#include "platform/ui/paint/graphic.h"

namespace zav {

class Picture;

enum class SpriteFit { kStretch, kContain, kCover };
constexpr std::string_view EnumNames(SpriteFit) { return "stretch contain cover"; }
// The direction in which a sprite fills up, or its colour fades.
enum class Sweep { kNone, kRight, kLeft, kUp, kDown, kClockwise, kAnticlockwise };
constexpr std::string_view EnumNames(Sweep) { return "none right left up down clockwise anticlockwise"; }

// The picture widget: a tinted picture or a plain colour, with rounded corners if wanted.
class Sprite : public Graphic {
 public:
  Asset<Picture> picture;
  SpriteFit fit = SpriteFit::kStretch;
  Rect uv{0, 0, 1, 1};  // The part of the picture that is shown.
  Edges slice;          // Edges of the picture, in its pixels, that keep their size when it stretches.
  float radius = 0;     // Of the corners; a large one makes a pill or a disc.
  float slant = 0;      // Units by which the top leans right for each unit of height.
  float border = 0;     // Width of a line inside the edge. With a clear `color` it is a ring.
  Color border_color;
  float shadow = 0;           // Width of a soft shadow around it.
  Sweep fade = Sweep::kNone;  // Along which `color` turns into `fade_color`.
  Color fade_color = kClear;
  Sweep fill = Sweep::kNone;
  float amount = 1;      // The share that a fill shows, 0..1.
  float fill_start = 0;  // Of a round fill, in degrees clockwise from the top.
  float fill_spin = 0;   // Degrees a real second by which that start turns.

  void Paint(UiPainter& painter, const Rect& area) override;
};

}  // namespace zav

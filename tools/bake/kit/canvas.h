#pragma once

#include <functional>

#include "bake/kit/figure.h"
#include "platform/assets/image.h"

namespace zav::bake {

// The colour to paint at a point, in pixels.
using Brush = std::function<Color(Vec2 pixel)>;

// A picture being painted, with smooth edges. Pixel (0, 0) is the bottom left.
class Canvas {
 public:
  // Where nothing is painted the background's colour stays, even if it is clear.
  Canvas(int width, int height, const Color& background = kClear);

  // Paints only inside `clip`. With `erase`, the brush's alpha is taken away.
  void Fill(const Figure& figure, const Brush& brush, const Rect& clip, bool erase = false);
  Rect area() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

  Image ToImage() const;
  // Reads brightness as height; white stands `depth` pixels above black.
  Image ToNormalMap(float depth) const;

 private:
  int width_, height_;
  std::vector<Color> pixels_;
};

// Noise in 0..1 that repeats over the unit square, in which its coarsest octave has `cells` features.
float TilingNoise(Vec2 point, Vec2 cells, int octaves = 1, int seed = 0);

}  // namespace zav::bake

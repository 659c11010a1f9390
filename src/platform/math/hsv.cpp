/*
 * Converts between RGB and HSV by cutting the hue circle into sixths, with red at 0, green at 2
 * and blue at 4.
 */
#include "platform/math/hsv.h"

namespace zav {

Color FromHsv(Vec3 hsv) {
  const auto channel = [hsv](float offset) {
    const float sixth = Repeat(offset + hsv.x * 6, 6);
    // Each channel is the same trapezoid, shifted by its offset: lowest for `sixth` in 1..3, full
    // in 4..6. Pure red (0, 1, 1) clamps to 0, 1 and 1 for the three channels, which gives (1, 0,
    // 0).
    return hsv.z * (1 - hsv.y * Clamp01(std::min(sixth, 4 - sixth)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

Vec3 ToHsv(const Color& color) {
  const float value = std::max({color.r, color.g, color.b});
  const float range = value - std::min({color.r, color.g, color.b});
  // Grey has no hue; returning early also avoids dividing by a zero range or, for black, a zero
  // value.
  if (range <= 0) return {0, 0, value};
  const float sixth = value == color.r   ? (color.g - color.b) / range
                      : value == color.g ? 2 + (color.b - color.r) / range
                                         : 4 + (color.r - color.g) / range;
  // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to 0.917.
  return {Repeat(sixth / 6, 1), range / value, value};
}

}  // namespace zav

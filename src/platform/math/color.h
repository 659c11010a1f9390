/*
 * A plain colour value with componentwise tinting and blending, done on the sRGB values as they
 * stand.
 */
#pragma once

#include "platform/math/scalar.h"

namespace zav {

// Components in 0..1, sRGB, straight alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Takes red from the highest of the three bytes: 0xFF8000 gives r = 1, g = 128 / 255 = 0.502 and
  // b = 0.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Black under its zero alpha, so blending white toward it also darkens: halfway is 0.5 in all four
// components. To fade without that, use WithAlpha.
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace zav

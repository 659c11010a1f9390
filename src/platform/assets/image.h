#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace zav {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

Pixel ToPixel(const Color& color);
Color ToColor(Pixel pixel);

// Pixels in memory. Row 0 is the bottom one, as on the screen and in texture coordinates.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int width, int height, const Color& fill = kClear);

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Blends the four pixels around a point in 0..1, clamped at the edges.
  Color Sample(float u, float v) const;
  Image Resized(int new_width, int new_height) const;
  // Each pixel is the plain mean of four.
  Image Halved() const;
};

// PNG or JPEG; nothing if the bytes are neither.
std::optional<Image> DecodeImage(std::string_view bytes);
std::string EncodePng(const Image& image);
std::string EncodeJpeg(const Image& image, int quality = 90);

}  // namespace zav

/*
 * Moves images between memory, where the bottom row comes first, and PNG or JPEG bytes, where the
 * top row does, and samples and scales them in memory. Pixels are stored as bytes and turned into
 * floats in 0..1 for blending. Decoding and both encoders pass through the same row flip, so a
 * decoded image keeps its orientation when it is encoded again.
 */
#include "platform/assets/image.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

namespace zav {
namespace {

constexpr int kChannels = 4;

// Files begin with the top row.
std::vector<Pixel> Flipped(const Pixel* pixels, int width, int height) {
  std::vector<Pixel> flipped;
  flipped.reserve(static_cast<size_t>(width) * height);
  // The test reads the index before the decrement, so row 0 is still copied and a height of 0
  // copies nothing.
  for (size_t row = height; row-- > 0;)
    flipped.insert(flipped.end(), pixels + row * width, pixels + (row + 1) * width);
  return flipped;
}

// stb delivers a file in pieces, so each call must add to the string rather than replace it.
void Append(void* bytes, void* data, int size) {
  static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

// Adding a half before the cut rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Clamping first
// keeps the cast in range.
uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

}  // namespace

Pixel ToPixel(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}
Color ToColor(Pixel pixel) {
  return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

Image::Image(int width, int height, const Color& fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, ToPixel(fill)) {}

Color Image::Sample(float u, float v) const {
  if (pixels.empty()) return kClear;
  // Pixel centres lie at half steps, hence the shift: with a width of 4, u = 0.5 gives x = 1.5, an
  // even blend of pixels 1 and 2.
  const float x = Clamp(u * width - 0.5f, 0, width - 1), y = Clamp(v * height - 0.5f, 0, height - 1);
  const int left = static_cast<int>(x), bottom = static_cast<int>(y);
  const auto along = [&](int row) {
    return Lerp(ToColor(At(left, row)), ToColor(At(std::min(left + 1, width - 1), row)), x - left);
  };
  return Lerp(along(bottom), along(std::min(bottom + 1, height - 1)), y - bottom);
}

Image Image::Halved() const {
  Image half(std::max(width / 2, 1), std::max(height / 2, 1));
  // A side one pixel long has no second neighbour, so its step is 0 and the same pixel counts
  // twice.
  const int right = width > 1, up = height > 1;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Pixel a = At(2 * x, 2 * y), b = At(2 * x + right, 2 * y);
      const Pixel c = At(2 * x, 2 * y + up), d = At(2 * x + right, 2 * y + up);
      const auto mean = [&](uint8_t Pixel::*v) {
        // The sum is an int, so it cannot overflow a byte. The 2 rounds to nearest: 1, 1, 2 and 2
        // give (6 + 2) / 4 = 2.
        return static_cast<uint8_t>((a.*v + b.*v + c.*v + d.*v + 2) / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

Image Image::Resized(int new_width, int new_height) const {
  Image resized(new_width, new_height);
  if (pixels.empty() || resized.pixels.empty()) return resized;
  // Unlike Halved, this blends colours in linear light. The 3 is the index of alpha, and strides
  // of 0 mean tightly packed rows.
  stbir_resize_uint8_srgb(&pixels[0].r, width, height, 0, &resized.pixels[0].r, new_width, new_height, 0,
                          kChannels, 3, 0);
  return resized;
}

std::optional<Image> DecodeImage(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;
  Image image;
  stbi_uc* data =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &image.width, &image.height, nullptr, kChannels);
  if (!data) return std::nullopt;
  // Four channels were asked for, so the bytes line up with Pixel. The copy must come before the
  // free.
  image.pixels = Flipped(reinterpret_cast<const Pixel*>(data), image.width, image.height);
  stbi_image_free(data);
  return image;
}

std::string EncodePng(const Image& image) {
  std::string bytes;
  stbi_write_png_to_func(Append, &bytes, image.width, image.height, kChannels,
                         Flipped(image.pixels.data(), image.width, image.height).data(), 0);
  return bytes;
}

std::string EncodeJpeg(const Image& image, int quality) {
  std::string bytes;
  stbi_write_jpg_to_func(Append, &bytes, image.width, image.height, kChannels,
                         Flipped(image.pixels.data(), image.width, image.height).data(), quality);
  return bytes;
}

}  // namespace zav

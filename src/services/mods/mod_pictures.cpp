#include "services/mods/mod_pictures.h"

#include <cmath>
#include <fstream>

#include "platform/assets/image.h"
#include "platform/assets/resources.h"
#include "platform/assets/text.h"
#include "services/mods/stored_files.h"

namespace zav {
namespace {

constexpr int kLargest = 1920;

uint32_t Mix(uint64_t value) {
  value ^= value >> 33;
  value *= 0xff51afd7ed558ccdULL;
  value ^= value >> 33;
  return static_cast<uint32_t>(value);
}

}  // namespace

Image DrawModPicture(int64_t mod_id, const std::string& name, int width, int height) {
  const uint32_t hue = Mix(static_cast<uint64_t>(mod_id) * 31 + std::hash<std::string>{}(name.substr(0, 6)));
  const Color top{((hue >> 0) & 255) / 255.0f, ((hue >> 8) & 255) / 400.0f + 0.2f,
                  ((hue >> 16) & 255) / 300.0f, 1};
  const Color bottom{0.08f, 0.08f, 0.1f, 1};
  Image image(width, height);
  const float stripe = 6 + (hue >> 24) % 10;
  for (int y = 0; y < height; ++y) {
    const float v = static_cast<float>(y) / height;
    for (int x = 0; x < width; ++x) {
      const float u = static_cast<float>(x) / width;
      // A hill line over a gradient sky, with a few diagonal bands for the eye.
      const float hill = 0.35f + 0.12f * std::sin(u * stripe + (hue & 7));
      Color color = v > hill ? Color{top.r * v, top.g * v, top.b * v, 1} : bottom;
      if (v > hill && std::fmod(u * width + v * height, width / stripe) < 3) color = {1, 1, 1, 1};
      image.At(x, y) = ToPixel(color);
    }
  }
  return image;
}

std::optional<std::string> ModPictureFile(const std::string& folder, int64_t mod_id,
                                          const std::string& name) {
  const size_t bar = name.find('_');
  const size_t cross = name.find('x', bar);
  if (bar == name.npos || cross == name.npos) return std::nullopt;
  const std::string kind = name.substr(0, bar);
  const std::optional<int> width = ToInt(std::string_view(name).substr(bar + 1, cross - bar - 1));
  const std::optional<int> height = ToInt(std::string_view(name).substr(cross + 1));
  const bool known = kind == "logo" || kind == "image1" || kind == "image2" || kind == "image3" ||
                     kind == "screenshot" || kind == "avatar";
  if (!known || !width || !height || *width < 8 || *height < 8 || *width > kLargest || *height > kLargest)
    return std::nullopt;
  const std::string file = folder + "/" + std::to_string(mod_id) + "_" + name + ".jpg";
  if (std::optional<std::string> kept = ReadWholeFile(file)) return kept;
  const std::string bytes = EncodeJpeg(DrawModPicture(mod_id, name, *width, *height), 85);
  (void)StoreFile(file, bytes);  // Only a cache: drawn again if lost.
  return bytes;
}

}  // namespace zav

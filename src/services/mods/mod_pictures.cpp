#include "services/mods/mod_pictures.h"

#include <cmath>
#include <filesystem>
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
  const Pixel ground = ToPixel({0.08f, 0.08f, 0.1f, 1});
  const Pixel line = ToPixel({1, 1, 1, 1});
  const float waves = 6 + (hue >> 24) % 10;
  const int band = std::max(4, static_cast<int>(width / waves));
  Image image(width, height);
  // A hill line over a gradient sky, with a few diagonal bands for the eye.
  std::vector<int> hill(width);
  for (int x = 0; x < width; ++x)
    hill[x] = static_cast<int>(height *
                               (0.35f + 0.12f * std::sin(static_cast<float>(x) / width * waves + (hue & 7))));
  std::vector<Pixel> sky(height);
  for (int y = 0; y < height; ++y) {
    const float v = static_cast<float>(y) / height;
    sky[y] = ToPixel({top.r * v, top.g * v, top.b * v, 1});
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Pixel& pixel = image.At(x, y);
      if (y <= hill[x]) {
        pixel = ground;
      } else {
        pixel = (x + y) % band < 2 ? line : sky[y];
      }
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
  // Only a cache, drawn again if it is lost or cut short: not worth waiting for the disk.
  std::ofstream(file + ".partial", std::ios::binary) << bytes;
  std::error_code ignored;
  std::filesystem::rename(file + ".partial", file, ignored);
  return bytes;
}

}  // namespace zav

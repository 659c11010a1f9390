#include "services/mods/mod_pictures.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/assets/image.h"
#include "platform/assets/resources.h"
#include "platform/assets/text.h"
#include "platform/math/vector.h"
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

uint32_t HueOf(int64_t mod_id, const std::string& name) {
  return Mix(static_cast<uint64_t>(mod_id) * 31 + std::hash<std::string>{}(name.substr(0, 6)));
}

// The colours of one mod's gear: a strong main colour, a light or dark second one, and an accent.
struct Livery {
  Color main, second, accent;
};

Color Mixed(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color FromHue(float hue, float saturation, float value) {
  const float h = std::fmod(hue, 1.0f) * 6;
  const float c = value * saturation, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = value - c;
  const int sector = static_cast<int>(h) % 6;
  const float r[] = {c, x, 0, 0, x, c}, g[] = {x, c, c, x, 0, 0}, b[] = {0, 0, x, c, c, x};
  return {r[sector] + m, g[sector] + m, b[sector] + m, 1};
}

Livery LiveryOf(int64_t mod_id) {
  const uint32_t bits = Mix(static_cast<uint64_t>(mod_id) * 7919);
  const float hue = (bits & 1023) / 1024.0f;
  const bool light = (bits >> 10) & 1;
  return {FromHue(hue, 0.85f, 0.95f), light ? Color{0.96f, 0.96f, 0.94f, 1} : Color{0.12f, 0.13f, 0.16f, 1},
          FromHue(hue + 0.45f + ((bits >> 11) & 3) * 0.05f, 0.9f, 1)};
}

// Signed distances, in shares of the picture's height, negative inside.
float Segment(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const Vec2 ab = b - a;
  const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t)) - radius;
}

float Box(Vec2 p, Vec2 center, Vec2 half, float round) {
  const Vec2 q = glm::abs(p - center) - half + round;
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

float Circle(Vec2 p, Vec2 center, float radius) { return glm::length(p - center) - radius; }

// A gear picture is drawn in a square of the picture's height, x right and y down from its top left.
struct Painter {
  Image& image;
  float size, left, top = 0;

  // Lays `color` over what is there wherever `distance` is inside, with a soft edge one pixel wide.
  template <class Shape>
  void Fill(Shape distance, const auto& color) {
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const Vec2 p((x + 0.5f - left) / size, (image.height - y - 0.5f - top) / size);
        const float inside = glm::clamp(0.5f - distance(p) * size, 0.0f, 1.0f);
        if (inside <= 0) continue;
        Pixel& pixel = image.At(x, y);
        pixel = ToPixel(Mixed(ToColor(pixel), color(p), inside));
      }
    }
  }
  // The shape with a dark outline round it.
  template <class Shape>
  void Outlined(Shape distance, const auto& color) {
    Fill([&](Vec2 p) { return distance(p) - 0.012f; }, [](Vec2) { return Color{0.06f, 0.06f, 0.08f, 1}; });
    Fill(distance, color);
  }
};

// A warm spot of light on the mod's colour, and the shadow that the gear casts on the floor.
Image Backdrop(const Livery& livery, int width, int height) {
  Image image(width, height);
  const Color dark = Mixed({0.1f, 0.1f, 0.12f, 1}, livery.main, 0.18f);
  const Color light = Mixed({0.92f, 0.9f, 0.86f, 1}, livery.main, 0.25f);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float dx = (x - width * 0.5f) / height, dy = (y - height * 0.55f) / height;
      const float spot = glm::clamp(1 - std::sqrt(dx * dx + dy * dy) * 1.5f, 0.0f, 1.0f);
      image.At(x, y) = ToPixel(Mixed(dark, light, spot * spot));
    }
  }
  return image;
}

void DrawSuit(Painter& paint, const Livery& livery) {
  const auto body = [](Vec2 p) { return Box(p, {0.5f, 0.37f}, {0.15f, 0.16f}, 0.06f); };
  const auto jersey = [&](Vec2 p) {
    return std::min({body(p), Segment(p, {0.37f, 0.26f}, {0.21f, 0.52f}, 0.055f),
                     Segment(p, {0.63f, 0.26f}, {0.79f, 0.52f}, 0.055f)});
  };
  const auto pants = [](Vec2 p) {
    return std::min({Box(p, {0.5f, 0.6f}, {0.14f, 0.07f}, 0.03f),
                     Segment(p, {0.42f, 0.6f}, {0.4f, 0.88f}, 0.062f),
                     Segment(p, {0.58f, 0.6f}, {0.6f, 0.88f}, 0.062f)});
  };
  // The pants, with a band down each leg and knee panels.
  paint.Outlined(pants, [&](Vec2 p) {
    if (std::fabs(std::fabs(p.x - 0.5f) - 0.13f) < 0.018f) return livery.accent;
    return p.y > 0.7f && p.y < 0.78f ? livery.second : livery.main;
  });
  // The jersey: an arrow of the second colour across the chest, a band at the waist, the gloves in the
  // accent.
  paint.Outlined(jersey, [&](Vec2 p) {
    const float arrow = std::fabs(p.x - 0.5f) * 0.8f + p.y;
    if (arrow > 0.42f && arrow < 0.49f) return livery.second;
    if (p.y > 0.49f && body(p) < 0) return livery.accent;
    if (std::min(Circle(p, {0.21f, 0.52f}, 0.07f), Circle(p, {0.79f, 0.52f}, 0.07f)) < 0)
      return livery.accent;
    return livery.main;
  });
  paint.Fill(
      [](Vec2 p) {
        return Box(p, {0.5f, 0.225f}, {0.055f, 0.018f}, 0.018f);
      },
      [](Vec2) {
        return Color{0.06f, 0.06f, 0.08f, 1};
      });
}

void DrawHelmet(Painter& paint, const Livery& livery) {
  // Seen from the side, facing right: the shell, the chin guard below the eye port, and the peak over it.
  const auto shell = [](Vec2 p) {
    return std::min({Circle(p, {0.46f, 0.46f}, 0.27f), Box(p, {0.42f, 0.62f}, {0.2f, 0.12f}, 0.08f),
                     Segment(p, {0.52f, 0.7f}, {0.78f, 0.64f}, 0.075f)});
  };
  paint.Outlined(shell, [&](Vec2 p) {
    // The lower back in the second colour under a line of the accent, the chin guard in the accent.
    const float line = p.y - 0.58f + (p.x - 0.3f) * 0.35f;
    if (std::fabs(line) < 0.02f) return livery.accent;
    if (line > 0) return p.x > 0.6f ? livery.accent : livery.second;
    return Mixed(livery.main, {1, 1, 1, 1},
                 glm::clamp(0.3f - glm::length(p - Vec2(0.38f, 0.3f)), 0.0f, 1.0f));
  });
  paint.Outlined(
      [](Vec2 p) {
        return Segment(p, {0.48f, 0.23f}, {0.9f, 0.33f}, 0.04f);
      },
      [&](Vec2 p) { return p.x > 0.78f ? livery.accent : livery.main; });
  // The goggles: their strap round the shell and their tinted lens in the eye port.
  paint.Fill(
      [](Vec2 p) {
        return Box(p, {0.42f, 0.47f}, {0.24f, 0.028f}, 0.02f);
      },
      [](Vec2) {
        return Color{0.08f, 0.08f, 0.1f, 1};
      });
  paint.Fill(
      [](Vec2 p) {
        return Box(p, {0.69f, 0.48f}, {0.1f, 0.065f}, 0.035f);
      },
      [](Vec2) {
        return Color{0.05f, 0.05f, 0.06f, 1};
      });
  paint.Fill(
      [](Vec2 p) {
        return Box(p, {0.7f, 0.48f}, {0.075f, 0.045f}, 0.03f);
      },
      [&](Vec2 p) {
        return Mixed(livery.accent, {1, 1, 1, 1}, p.y < 0.46f ? 0.45f : 0.1f);
      });
  // A few vents on the chin guard.
  for (int i = 0; i < 3; ++i) {
    const float x = 0.7f + i * 0.035f;
    paint.Fill(
        [x](Vec2 p) {
          return Segment(p, {x, 0.62f}, {x, 0.68f}, 0.008f);
        },
        [](Vec2) {
          return Color{0.06f, 0.06f, 0.08f, 1};
        });
  }
}

// Bold diagonal bands in the mod's colours: what the rider wears when the mod is put on.
Image DrawLivery(int64_t mod_id, int width, int height) {
  const Livery livery = LiveryOf(mod_id);
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float u = static_cast<float>(x) / width, v = static_cast<float>(y) / height;
      const float stripe = std::fmod(u + v * 0.6f, 0.25f);
      image.At(x, y) = ToPixel(stripe < 0.15f ? livery.main : stripe < 0.2f ? livery.second : livery.accent);
    }
  }
  return image;
}

Image DrawScene(int64_t mod_id, const std::string& name, int width, int height) {
  const uint32_t hue = HueOf(mod_id, name);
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

}  // namespace

Image DrawModPicture(int64_t mod_id, const std::string& name, int width, int height, ModSubject subject) {
  if (subject == ModSubject::kScene) return DrawScene(mod_id, name, width, height);
  const Livery livery = LiveryOf(mod_id);
  Image image = Backdrop(livery, width, height);
  // In the middle of a wide picture and towards its top, clear of the names that tiles lay over their lower
  // part; the gallery's pictures come closer.
  const float zoom = name.starts_with("image") ? 1.2f + 0.25f * (name[5] - '0') : 0.8f;
  const float size = std::min(width, height) * zoom;
  Painter paint{image, size, (width - size) * 0.5f,
                name.starts_with("image") ? (height - size) * (name.starts_with("image2") ? 0.9f : 0.3f) : 0};
  subject == ModSubject::kSuit ? DrawSuit(paint, livery) : DrawHelmet(paint, livery);
  return image;
}

Image DrawGearTexture(int64_t mod_id, int size) { return DrawLivery(mod_id, size, size); }

std::optional<std::string> ModPictureFile(const std::string& folder, int64_t mod_id, const std::string& name,
                                          ModSubject subject, bool kept) {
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
  constexpr const char* kSubjects[] = {"", "suit_", "helmet_"};
  const std::string file =
      folder + "/" + std::to_string(mod_id) + "_" + kSubjects[static_cast<int>(subject)] + name + ".jpg";
  if (std::optional<std::string> stored = ReadWholeFile(file)) return stored;
  const std::string bytes = EncodeJpeg(DrawModPicture(mod_id, name, *width, *height, subject), 85);
  if (!kept) return bytes;
  // Only a cache, drawn again if it is lost or cut short: not worth waiting for the disk.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::ofstream(file + ".partial", std::ios::binary) << bytes;
  std::filesystem::rename(file + ".partial", file, ignored);
  return bytes;
}

}  // namespace zav

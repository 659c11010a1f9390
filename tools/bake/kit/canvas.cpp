/*
 * Draws filled outlines with soft edges on a grid of float colors and turns the result into an
 * image or a normal map. Fill finds where the edges cross four scan lines per pixel row, AddLine
 * turns the crossings into changes of coverage, and a running sum along the row gives the alpha
 * for blending. The noise function stands apart and needs no canvas.
 */
#include "bake/kit/canvas.h"

namespace zav::bake {
namespace {

constexpr int kLinesPerRow = 4;

// The winding is 1 where the edge runs towards larger y and -1 where it runs back.
struct Crossing {
  float x;
  int winding;
};

// Where the figure's edges cross each of the scan lines from `first` up to `end`.
std::vector<std::vector<Crossing>> Crossings(const Figure& figure, int first, int end) {
  std::vector<std::vector<Crossing>> lines(end - first);
  const auto line_above = [](float y) { return static_cast<int>(std::ceil(y * kLinesPerRow - 0.5f)); };
  for (const Outline& outline : figure) {
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      const int stop = std::min(line_above(std::max(a.y, b.y)), end);
      for (int line = std::max(line_above(std::min(a.y, b.y)), first); line < stop; ++line) {
        const float t = InverseLerp(a.y, b.y, (line + 0.5f) / kLinesPerRow);
        lines[line - first].push_back({Lerp(a.x, b.x, t), b.y > a.y ? 1 : -1});
      }
    }
  }
  return lines;
}

// Notes where a scan line enters and leaves the figure; the running sum of `changes` is the coverage.
void AddLine(std::vector<Crossing>& line, float left, float right, std::vector<float>& changes) {
  std::ranges::sort(line, {}, &Crossing::x);
  int winding = 0;
  for (const Crossing& crossing : line) {
    // A crossing matters just where the winding sum leaves or returns to zero, so overlaps of the
    // same direction add nothing. The change is then a quarter up or down.
    const float change = float((winding + crossing.winding != 0) - (winding != 0)) / kLinesPerRow;
    winding += crossing.winding;
    const float x = Clamp(crossing.x, left, right) - left;
    const int pixel = static_cast<int>(x);
    // Splits the change by where in the pixel it happens: at x = 2.25, pixel 2 gets three quarters
    // and pixel 3 the rest, so the running sum is complete from pixel 3 on.
    changes[pixel] += change * (pixel + 1 - x);
    changes[pixel + 1] += change * (x - pixel);
  }
}

Color Over(const Color& top, float alpha, const Color& below) {
  // Colors are not premultiplied, so the top's share is its alpha over the total: 0.5 over 0.5
  // gives 0.75 and a share of two thirds. With a total of 0 there is nothing to divide by.
  const float total = alpha + below.a * (1 - alpha);
  return total > 0 ? Lerp(below, top, alpha / total).WithAlpha(total) : below;
}

float LatticeValue(int x, int y, int seed) {
  // Unsigned arithmetic wraps by definition, so the hash is repeatable. Adding 1 to the seed keeps
  // the origin from hashing to zero with seed 0.
  uint32_t hash = x * 0x8da6b343u ^ y * 0xd8163841u ^ (seed + 1) * 0xcb1ab31fu;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  hash = (hash ^ hash >> 12) * 0x297a2d39u;
  // The upper 24 bits fit a float exactly, which keeps the result below 1.
  return (hash >> 8) / float(1 << 24);
}

}  // namespace

Canvas::Canvas(int width, int height, const Color& background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

void Canvas::Fill(const Figure& figure, const Brush& brush, const Rect& clip, bool erase) {
  const Rect extent = Extent(figure);
  const glm::ivec2 low = glm::max(glm::max(glm::floor(extent.min()), glm::round(clip.min())), area().min());
  const glm::ivec2 high = glm::min(glm::min(glm::ceil(extent.max()), glm::round(clip.max())), area().max());
  if (low.x >= high.x || low.y >= high.y) return;

  auto lines = Crossings(figure, low.y * kLinesPerRow, high.y * kLinesPerRow);
  std::vector<float> changes;
  for (int y = low.y; y < high.y; ++y) {
    // Two spare entries: a crossing clamped to the right edge writes at the row's width and one
    // past it.
    changes.assign(high.x - low.x + 2, 0);
    for (int i = 0; i < kLinesPerRow; ++i)
      AddLine(lines[(y - low.y) * kLinesPerRow + i], low.x, high.x, changes);
    float coverage = 0;
    for (int x = low.x; x < high.x; ++x) {
      coverage += changes[x - low.x];
      // Skips uncovered pixels and the tiny remainders that adding and subtracting floats leaves.
      if (coverage < 0.002f) continue;
      const Color color = brush({x + 0.5f, y + 0.5f});
      const float alpha = color.a * Clamp01(coverage);
      Color& pixel = pixels_[static_cast<size_t>(y) * width_ + x];
      // Erasing lowers the alpha and keeps the color beneath.
      pixel = erase            ? pixel.WithAlpha(pixel.a * (1 - alpha))
              : alpha > 0.998f ? color
                               : Over(color, alpha, pixel);
    }
  }
}

Image Canvas::ToImage() const {
  Image image(width_, height_);
  std::ranges::transform(pixels_, image.pixels.begin(), ToPixel);
  return image;
}

Image Canvas::ToNormalMap(float depth) const {
  const auto height = [&](int x, int y) {
    // Green serves as height. Adding the size before the remainder makes -1 wrap to the last
    // pixel, so the map tiles without a seam.
    return pixels_[(y + height_) % height_ * width_ + (x + width_) % width_].g * depth;
  };
  Image image(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Neighbors lie two pixels apart, hence the 2. A flat spot gives (0, 0, 1), stored as (0.5,
      // 0.5, 1).
      const Vec3 slope(height(x - 1, y) - height(x + 1, y), height(x, y - 1) - height(x, y + 1), 2);
      const Vec3 packed = Normalized(slope) * 0.5f + 0.5f;
      image.At(x, y) = ToPixel({packed.x, packed.y, packed.z, 1});
    }
  }
  return image;
}

// Repeats every whole unit of point, because lattice corners wrap at the period and doubling keeps
// that period whole. Dividing by the summed weights keeps the result between 0 and 1, which takes
// at least one octave.
float TilingNoise(Vec2 point, Vec2 cells, int octaves, int seed) {
  float sum = 0, total = 0, weight = 1;
  glm::ivec2 period = glm::max(glm::ivec2(cells), 1);
  for (int octave = 0; octave < octaves; ++octave, period *= 2, weight *= 0.55f) {
    const Vec2 p = glm::fract(point) * Vec2(period);
    const glm::ivec2 cell(p);
    const auto corner = [&](int x, int y) {
      // Sixteen numbers per seed keep the octaves of neighboring seeds apart for up to 16 octaves.
      return LatticeValue((cell.x + x) % period.x, (cell.y + y) % period.y, seed * 16 + octave);
    };
    const float u = SmoothStep(0, 1, p.x - cell.x), v = SmoothStep(0, 1, p.y - cell.y);
    sum += weight * Lerp(Lerp(corner(0, 0), corner(1, 0), u), Lerp(corner(0, 1), corner(1, 1), u), v);
    total += weight;
  }
  return sum / total;
}

}  // namespace zav::bake

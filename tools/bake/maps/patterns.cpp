/*
 * Makes square pictures that repeat without a seam. Each starts as a Pattern, a grid of grey
 * values around zero, which is filled from tiling noise and then drawn over with stones, strokes
 * or grooves that wrap at the edges. Spread brings the values to a known strength, after which
 * Pack puts four patterns into the channels of one picture, or a function such as Clouds or
 * Ripples turns a single pattern into colours. The seeds are all fixed in the code, so a change to
 * a count or to the order of the random draws changes the picture.
 */
#include "bake/maps/patterns.h"

#include <array>
#include <numeric>

#include "bake/kit/canvas.h"
#include "platform/math/random.h"

namespace zav::bake {
namespace {

// Must stay a power of two, because At wraps coordinates with a bit mask.
constexpr int kSide = 512;

// One tiling grey pattern around zero.
class Pattern {
 public:
  // Leaves all values at zero, which Pack turns into one half, the value that changes nothing.
  Pattern() = default;
  template <class Function>
  explicit Pattern(Function value_at) {
    // The function gets pixel centres from 0 to 1, so the first is 0.5 / 512.
    for (int i = 0; i < kSide * kSide; ++i)
      values_[i] = value_at(Vec2(i % kSide + 0.5f, i / kSide + 0.5f) / float{kSide});
  }

  // Coordinates off one side come back on the other: -1 & 511 is 511, and 512 & 511 is 0. This is
  // what lets strokes and stones cross an edge and still tile.
  float& At(int x, int y) { return values_[(y & (kSide - 1)) * kSide + (x & (kSide - 1))]; }
  // Gives it the mean 0, so that it fades to nothing with distance, and this spread.
  Pattern& Spread(float deviation) {
    // The 0.0 makes the sum a double, which keeps its precision over 262144 values.
    const float mean = std::accumulate(values_.begin(), values_.end(), 0.0) / values_.size();
    for (float& value : values_) value -= mean;
    // With the mean gone, the root of the mean square is the deviation. It is divided by below, so
    // the pattern must not be flat.
    const float now =
        std::sqrt(std::inner_product(values_.begin(), values_.end(), values_.begin(), 0.0) / values_.size());
    for (float& value : values_) value *= deviation / now;
    return *this;
  }
  // Small round things with a lit side and a shadow.
  Pattern& Strew(int count, float largest, float strength) {
    // The count is also the seed, so the same count strews the same places.
    Random random(count);
    for (int i = 0; i < count; ++i) {
      const int x = random.Int(0, kSide), y = random.Int(0, kSide);
      // The fourth power makes big stones rare: with a largest of 3.5, a draw of 0.5 gives a
      // radius of only about 1.4, and a draw of 1 gives 4.7.
      const float radius = 1.2f + largest * std::pow(random.Value(), 4.0f);
      for (int k = 0, reach = radius + 3, side = 2 * reach + 1; k < side * side; ++k) {
        const Vec2 offset(k % side - reach, k / side - reach);
        // With the larger bound first, SmoothStep falls as the distance grows: 1 well inside the
        // stone, 0 outside it, and a soft rim of 1.2 pixels between.
        const float stone = SmoothStep(radius + 0.6f, radius - 0.6f, Length(offset));
        // The shadow's middle is moved towards lower x and y, opposite to the side that is lit
        // below.
        const float shadow = SmoothStep(radius + 1.2f, radius - 1, Length(offset + radius * 0.45f));
        At(x + offset.x, y + offset.y) +=
            strength * Lerp(-shadow, 0.5f + 0.4f * (offset.x + offset.y) / radius, stone);
      }
    }
    return *this;
  }

 private:
  std::vector<float> values_ = std::vector<float>(kSide * kSide);
};

float Swirl(Vec2 point, Vec2 cells, int octaves, int seed) {
  return TilingNoise(point, cells, octaves, seed) - 0.5f;
}

// Noise as if it were lit from one side.
float Relief(Vec2 point, Vec2 cells, int octaves, int seed) {
  // The slope between two points that lie two pixels apart on both axes. Near the edge the second
  // lies beyond 1, which works only because the noise tiles.
  return Swirl(point, cells, octaves, seed) - Swirl(point + 2.0f / kSide, cells, octaves, seed);
}

// Maps -1 to 1 onto 0 to 1, so a spread of 0.1 becomes 0.05 in the channel. The patterns are taken
// by value because At needs one that is not const.
Image Pack(std::array<Pattern, 4> patterns) {
  Image image(kSide, kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    const auto at = [&](int channel) { return 0.5f + patterns[channel].At(i % kSide, i / kSide) / 2; };
    image.pixels[i] = ToPixel({at(0), at(1), at(2), at(3)});
  }
  return image;
}

Pattern Blades() {
  Pattern grass([](Vec2 p) { return Swirl(p, Vec2(14), 4, 1) * 1.6f; });
  Random random(3);
  for (int blade = 0; blade < 26000; ++blade) {
    const Vec2 root{random.Range(0, kSide), random.Range(0, kSide)};
    const float angle = random.Range(0, 2 * kPi), light = random.Range(-0.3f, 0.35f);
    // Each step moves one pixel along the blade, and crossing blades add up. That shifts the mean,
    // so Spread has to come last.
    for (int step = 0, length = random.Int(4, 10); step < length; ++step) {
      grass.At(root.x + std::cos(angle) * step, root.y + std::sin(angle) * step) += light;
    }
  }
  return grass.Spread(0.13f);
}

// Grooves that wander along the track, each with a ridge of thrown soil on both sides.
Pattern WheelLines() {
  Pattern soil([](Vec2 p) { return Swirl(p, {40, 3}, 3, 2) * 0.9f; });
  Random random(11);
  for (int line = 0; line < 64; ++line) {
    const float middle = kSide * random.Range(0.15f, 0.85f), sway = random.Range(2, 15),
                half = random.Range(2.2f, 4.2f);
    const float phase = random.Range(0, 2 * kPi), fade_phase = random.Range(0, 2 * kPi),
                depth = random.Range(0.2f, 0.6f);
    for (int y = 0; y < kSide; ++y) {
      // The angle makes exactly one turn over the height of the picture, so the groove and its
      // fading meet themselves at the top and bottom.
      const float turn = 2 * kPi * y / kSide, x = middle + sway * std::sin(turn + phase);
      const float strength = depth * SmoothStep(-0.7f, 0.4f, std::sin(turn + fade_phase));
      // Rows alternate in pairs, 0.65 for rows 0 and 1, then 1 for rows 2 and 3. The period of
      // four divides 512, so the tread tiles too.
      const float knobs = y / 2 % 2 ? 1 : 0.65f;
      // Three half widths to each side are enough, since the ridges end at 1.6 + 0.9 = 2.5.
      for (int column = x - 3 * half; column < x + 3 * half; ++column) {
        const float out = (column - x) / half;
        // The ridges peak at 1.6 half widths from the middle. One is brighter than the other, as
        // if light fell from the side.
        const float ridge = SmoothStep(0.9f, 0, std::abs(std::abs(out) - 1.6f)) * (out > 0 ? 0.9f : 0.35f);
        soil.At(column, y) += strength * (ridge - knobs * SmoothStep(1.2f, 0.6f, std::abs(out)));
      }
    }
  }
  return soil.Spread(0.115f);
}

float RoadLines(Vec2 point) {
  // Counted in half track widths, so the line at 0.86 lies 0.86 / 2.5 = 0.344 of the picture from
  // the middle, near columns 80 and 432.
  const float out = std::abs(point.x - 0.5f) * kLaneWidths;
  return SmoothStep(0.026f, 0.018f, std::abs(out - 0.86f)) + 0.22f * Swirl(point, {36, 2}, 3, 8);
}

}  // namespace

Image GrainPatterns() {
  Pattern soil([](Vec2 p) { return 2.2f * Relief(p, Vec2(26), 4, 3) + 0.5f * Swirl(p, Vec2(9), 3, 4); });
  Pattern rock([](Vec2 p) {
    // A crack runs wherever the noise passes through zero, which gives thin winding lines.
    const float crack = SmoothStep(0.025f, 0, std::abs(Swirl(p, Vec2(5), 4, 6)));
    return 5 * Relief(p, Vec2(7), 5, 5) + Swirl(p, Vec2(6), 3, 9) - 0.2f * crack;
  });
  Pattern tarmac([](Vec2 p) { return Swirl(p, Vec2(200), 2, 7) + 0.4f * Swirl(p, Vec2(8), 3, 8); });
  // Soil is spread twice: first so that the stones' strength is measured against a known base,
  // then again because the stones move the mean and the deviation.
  return Pack({Blades(), soil.Spread(0.08f).Strew(1500, 3.5f, 0.2f).Spread(0.1f), rock.Spread(0.15f),
               tarmac.Spread(0.07f)});
}

// The lines on the road are not spread, so that their full strength of 1 reaches white in the
// channel.
Image LanePatterns() { return Pack({Pattern(), WheelLines(), Pattern(), Pattern(RoadLines)}); }

Image Clouds() {
  // Folding the finer noise gives the cauliflower edge of a fair-weather cloud.
  Pattern density([](Vec2 p) {
    float sum = Swirl(p, Vec2(7), 2, 21), weight = 0.5f;
    for (const float cells : {19.0f, 41.0f, 87.0f}) {
      // The number of cells serves as the seed as well, so the three layers do not repeat one
      // another.
      sum += weight * std::abs(Swirl(p, Vec2(cells), 1, cells));
      weight *= 0.52f;
    }
    return sum;
  });
  // From here on a value counts deviations from the mean, and the thresholds below rely on that.
  density.Spread(1);
  Image clouds(kSide, kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    const int x = i % kSide, y = i / kSide;
    const float here = density.At(x, y);
    // Thick cloud is grey underneath, and more so on the side away from the light.
    const float shade =
        SmoothStep(0.8f, 2.2f, here) * 0.75f + 0.4f * (density.At(x + 2, y + 2) - here) + 0.1f;
    // A firm edge between 0.6 and 0.9 over a faint haze that begins at -0.3. The two weights add
    // up to 1.
    const float cover = 0.85f * SmoothStep(0.6f, 0.9f, here) + 0.15f * SmoothStep(-0.3f, 0.9f, here);
    clouds.pixels[i] = ToPixel(Lerp(kWhite, Color::Hex(0xb8c4da), shade).WithAlpha(cover));
  }
  return clouds;
}

Image Ripples() {
  Pattern waves([](Vec2 p) { return Swirl(p, {9, 16}, 2, 41); });
  waves.Spread(1);
  Image ripples(kSide, kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    const int x = i % kSide, y = i / kSide;
    // The difference to the next pixel on each axis. At wraps, so the last column is compared with
    // the first.
    const Vec2 slope = Vec2(waves.At(x + 1, y), waves.At(x, y + 1)) - waves.At(x, y);
    // Level water gives 0.5, 0.5, 1, a normal that points straight out of the picture.
    ripples.pixels[i] = ToPixel({0.5f + 0.4f * slope.x, 0.5f + 0.4f * slope.y, 1});
  }
  return ripples.Resized(kSide / 2, kSide / 2);
}

Image Mottle() {
  Pattern leaves([](Vec2 p) { return Swirl(p, Vec2(10), 3, 31); });
  leaves.Spread(0.05f).Strew(5000, 9, 0.13f).Spread(0.1f);
  Image mottle(kSide, kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    // The mean is 0, so the flecks lie around a grey of 0.8.
    const float grey = 0.8f + leaves.At(i % kSide, i / kSide);
    mottle.pixels[i] = ToPixel({grey, grey, grey});
  }
  return mottle.Resized(kSide / 2, kSide / 2);
}

}  // namespace zav::bake

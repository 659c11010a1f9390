/*
 * Sums octaves of noise, and works out slopes and blur for the samples of a Field.
 */
#include "bake/maps/field.h"

#include "platform/math/random.h"

namespace zav::bake {
namespace {

// A running mean along each row, written as a column: twice gives both directions.
std::vector<float> MeanAndTranspose(const std::vector<float>& from, int side, int reach) {
  std::vector<float> to(from.size());
  for (int y = 0; y < side; ++y) {
    const auto at = [&](int x) { return from[y * side + ClampInt(x, 0, side - 1)]; };
    double sum = 0;
    for (int x = -reach; x <= reach; ++x) sum += at(x);
    // The sum gains the sample that enters and loses the one that leaves, so the cost hardly
    // depends on the reach. Past the ends the edge sample repeats.
    for (int x = 0; x < side; ++x) {
      to[x * side + y] = sum / (2 * reach + 1);
      sum += at(x + reach + 1) - at(x - reach);
    }
  }
  return to;
}

}  // namespace

float Fractal(Vec2 place, float size, int octaves, float seed) {
  float sum = 0, strength = 1;
  place /= size;
  for (int octave = 0; octave < octaves; ++octave) {
    // The turn below also doubles the scale, so each octave is half as large and half as strong.
    sum += strength * Noise(place.x, place.y, seed * 1.7f + octave * 3.1f + 0.37f);
    // Turning each octave hides the grid.
    place = Vec2(1.6f * place.x - 1.2f * place.y, 1.2f * place.x + 1.6f * place.y) + 5.3f;
    strength *= 0.5f;
  }
  return sum;
}

Vec3 Field::NormalAt(Vec2 place) const {
  const Vec2 x(cell(), 0), z(0, cell());
  return Normalized(Vec3(At(place - x) - At(place + x), 2 * cell(), At(place - z) - At(place + z)));
}

Field Field::Blurred(float radius) const {
  Field blurred = *this;
  const int reach = std::max(RoundToInt(radius / cell() / 2), 1);
  // The passes must be even in number, or the field ends up transposed. Two in each direction, of
  // half the radius each, reach the full radius.
  for (int pass = 0; pass < 4; ++pass) blurred.values_ = MeanAndTranspose(blurred.values_, side_, reach);
  return blurred;
}

}  // namespace zav::bake

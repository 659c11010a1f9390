/*
 * Gathers the grass around the eye into one instanced draw item for a view. The ground is split
 * into squares whose tufts are sown when they first come within reach and then kept in `squares_`.
 * Collect first lets ForgetStale drop outdated squares, then sows what is missing and adds the
 * tufts of the squares in sight. The counter `views_` marks when a square was last in reach.
 */
#include <utility>

#include "platform/terrain/vegetation.h"

namespace zav {
namespace {

constexpr float kSquareSide = 8;
constexpr float kTuftsAtFullDensity = 3200;  // In one square.

}  // namespace

void Grass::Collect(View& view, const VegetationLimits& limits) {
  if (!terrain_.grass_mesh || !terrain_.grass_material || terrain_.detail_density <= 0) return;
  // Has to come before the loop, as it also sets the `density_` that Sow reads.
  ForgetStale(limits.budget);
  ++views_;

  const float reach = std::min(terrain_.detail_distance, limits.render_distance);
  const Vec3 eye = limits.eye - terrain_.object().position();
  const Vec3 size = terrain_.data->size();
  const auto square_at = [](float at, float side) {
    // Keeps to squares on the terrain: with a side of 64, -5 gives 0 and 70 gives 63 / 8, or 7.
    return static_cast<int>(Clamp(at, 0, side - 1) / kSquareSide);
  };
  DrawItem item{.mesh = terrain_.grass_mesh, .material = terrain_.grass_material};
  for (int row = square_at(eye.z - reach, size.z); row <= square_at(eye.z + reach, size.z); ++row) {
    for (int column = square_at(eye.x - reach, size.x); column <= square_at(eye.x + reach, size.x);
         ++column) {
      auto [entry, is_new] = squares_.try_emplace({column, row});
      Square& square = entry->second;
      if (is_new) square = Sow(column, row);
      // Set before the test of sight, so that squares behind the eye are not sown afresh after a
      // turn.
      square.last_seen = views_;
      if (!view.lens.Sees(square.bounds)) continue;
      item.bounds.Include(square.bounds.min);
      item.bounds.Include(square.bounds.max);
      for (Instance tuft : square.tufts) {
        // Tufts sink into the ground toward the limit, so that none pops up.
        tuft.height *= 1 - SmoothStep(reach * 0.6f, reach, Distance(limits.eye, tuft.position));
        if (tuft.height > 0.05f) item.instances.push_back(tuft);
      }
    }
  }
  if (!item.instances.empty()) view.items.push_back(std::move(item));
}

Grass::Square Grass::Sow(int column, int row) const {
  const TerrainData& data = *terrain_.data;
  Random random(row * 4099 + column + 1);
  Square square;
  for (int i = 0; i < density_ * kTuftsAtFullDensity; ++i) {
    const float x = (column + random.Value()) * kSquareSide;
    const float z = (row + random.Value()) * kSquareSide;
    // Below a weight of 0.55 nothing grows, from 0.95 on each try does, and the random threshold
    // thins the edge between.
    if (data.WeightAt(x, z, terrain_.grass_layer) < random.Range(0.55f, 0.95f)) continue;
    const Vec3 position = terrain_.object().position() + Vec3(x, data.HeightAt(x, z), z);
    const Color color = data.GroundAt(x, z);
    const float yaw = random.Range(0, 2 * kPi);
    const float scale = random.Range(0.7f, 1.2f) + 0.5f * Noise(x * 0.15f, z * 0.15f);
    square.tufts.push_back(
        {position, scale, {std::sin(yaw), std::cos(yaw)}, scale, color.a, ToPixel(color.WithAlpha(1))});
    square.bounds.Include(position - 1.0f);
    square.bounds.Include(position + 2.0f);
  }
  return square;
}

void Grass::ForgetStale(int budget) {
  const TerrainData& data = *terrain_.data;
  if (density_ != terrain_.detail_density) squares_.clear();
  density_ = terrain_.detail_density;
  for (const SampleArea& block : data.ChangedSince(std::exchange(version_, data.version()))) {
    const Vec2 low = Vec2(block.x, block.y) * data.cell_size() / kSquareSide;
    // The 0.01 keeps a block that ends on a square's border from clearing the next one: 32 cells
    // of size 1 from square 4 end just under 8.
    const Vec2 high = low + Vec2(TerrainData::kBlockCells - 0.01f) * data.cell_size() / kSquareSide;
    for (int row = low.y; row <= high.y; ++row) {
      for (int column = low.x; column <= high.x; ++column) squares_.erase({column, row});
    }
  }
  if (std::ssize(squares_) <= budget) return;
  // A square used in one of the last three views stays, even over the budget.
  std::erase_if(squares_, [&](const auto& entry) { return entry.second.last_seen < views_ - 2; });
}

}  // namespace zav

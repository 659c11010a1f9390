/*
 * Changes terrain heights and layer weights under a brush. Each edit checks the brush, works out
 * with Footprint which samples it covers, copies that block out of the terrain, changes the copy
 * and writes it back whole. Listeners are told before the block is changed and after it is
 * written, and the general level-change event comes last. Brushes are placed in relative
 * coordinates from 0 to 1, so the same brush fits both the height grid and the weight grid.
 */
#include "editor/level_editor/terrain/le_terrain_manager.h"

#include "editor/level_editor/le_event_interface.h"
#include "platform/assets/parse.h"

namespace zav {
namespace {

constexpr float kCloseEnough = 0.0001f;
constexpr float kDirectionTolerance = 5;  // Degrees.

bool InUnitRange(float value) { return value >= 0 && value <= 1; }

// A size of 0 is refused without a log, as it lies in the valid range but covers nothing; ForEach
// divides by the size, so 0 must not get through.
bool Usable(const TerrainBrush& brush) {
  const Vec2 middle = brush.p_relativeLocalLocation;
  if (!brush.p_alphaBrushTexture) {
    LogError("LE_TerrainManager: Parameter 'p_alphaBrushTexture' is null!");
  } else if (!InUnitRange(brush.p_relativeBrushSize)) {
    LogError(
        "LE_TerrainManager: Parameter 'p_relativeBrushSize' is out of bounds expected range [0,1], but was "
        "'{}'!",
        brush.p_relativeBrushSize);
  } else if (!InUnitRange(middle.x) || !InUnitRange(middle.y)) {
    LogError(
        "LE_TerrainManager: Parameter 'p_relativeLocalLocation' is out of bounds expected range "
        "([0,1],[0,1]), "
        "but was '({}, {})'!",
        middle.x, middle.y);
  } else {
    return brush.p_relativeBrushSize > 0;
  }
  return false;
}

// The samples that a brush covers, on a square grid.
class Footprint {
 public:
  Footprint(const TerrainBrush& brush, int resolution)
      : brush_(brush),
        picture_(brush.p_alphaBrushTexture->image()),
        last_(static_cast<float>(resolution - 1)) {}

  // The margin is in samples and widens the area by half of it on each side. At resolution 65 a
  // brush at 0.5 with size 0.25 covers samples 24 to 40, and a margin of 2 makes that 23 to 41.
  // Near an edge the area is cut to the grid.
  SampleArea Area(float margin = 0) const {
    const float half = Clamp01(brush_.p_relativeBrushSize + margin / last_) / 2;
    const glm::ivec2 low(
        glm::clamp(glm::floor((brush_.p_relativeLocalLocation - half) * last_), 0.0f, last_));
    const glm::ivec2 high(
        glm::clamp(glm::ceil((brush_.p_relativeLocalLocation + half) * last_), 0.0f, last_));
    // The location's x runs along rows and its y along columns, so the two swap places here.
    return {.x = low.y, .y = low.x, .columns = high.y - low.y + 1, .rows = high.x - low.x + 1};
  }

  // Calls visit(row, column, weight), counting from the corner of `block`; column after column.
  template <class Visit>
  void ForEach(const SampleArea& block, const Visit& visit) const {
    const SampleArea area = Area();
    const float size = brush_.p_relativeBrushSize;
    const Vec2 corner = brush_.p_relativeLocalLocation - size / 2;
    for (int column = area.x; column < area.x + area.columns; ++column) {
      for (int row = area.y; row < area.y + area.rows; ++row) {
        // Maps the sample to its place across the brush, from 0 to 1, where the picture's alpha is
        // the weight. The corner is not clamped, so a brush over the terrain's edge is cut off
        // rather than squeezed.
        const Vec2 in_brush = (Vec2(row, column) / last_ - corner) / size;
        visit(row - block.y, column - block.x, picture_.Sample(in_brush.y, in_brush.x).a);
      }
    }
  }

 private:
  const TerrainBrush& brush_;
  const Image& picture_;
  float last_;
};

float StepToward(float value, float target, float step) {
  return std::abs(value - target) > kCloseEnough ? MoveTowards(value, target, step) : value;
}

// Offsets in rows and columns.
std::vector<glm::ivec2> Neighbours(int count, bool directed, float angle) {
  // The sample itself is always in the list, so the mean in SmoothHeight has at least one value to
  // divide by.
  std::vector<glm::ivec2> offsets{{0, 0}};
  // A count of 3 gives offsets from -1 to 1, and 4 gives -1 to 2.
  const int first = -((count - 1) / 2);
  for (int row = first; row < first + count; ++row) {
    for (int column = first; column < first + count; ++column) {
      const float off = std::abs(
          DeltaAngle(angle, Degrees(std::atan2(static_cast<float>(column), static_cast<float>(row)))));
      // Opposite directions form one line, so 180 degrees off counts as 0. The tolerance lets
      // whole-sample offsets match an angle between them: at 22.5 degrees, row 2 and column 1 lie
      // at about 26.6 and pass.
      const bool in_line = std::min(off, 180 - off) <= kDirectionTolerance;
      if ((row != 0 || column != 0) && (in_line || !directed)) offsets.emplace_back(row, column);
    }
  }
  return offsets;
}

// Gives the other layers what `layer` leaves, in the proportions that they had.
void Rebalance(SampleBlock& weights, int row, int column, int layer) {
  // If painting raised layer 0 from 0.5 to 0.6 beside shares of 0.3 and 0.2, 0.4 is left and the
  // others sum to 0.5, so they shrink to 0.24 and 0.16 and the total is 1 again.
  const float left = 1 - weights.At(row, column, layer);
  float others = 0;
  for (int other = 0; other < weights.layers; ++other)
    others += other == layer ? 0 : weights.At(row, column, other);
  if (others == 0) {
    // With nothing to scale, the rest goes to layer 0, which may be the painted layer itself; a
    // sole layer thus returns to 1.
    weights.At(row, column, 0) += left;
    return;
  }
  for (int other = 0; other < weights.layers; ++other) {
    if (other != layer) weights.At(row, column, other) *= left / others;
  }
}

}  // namespace

// The block is a copy, so changes to it reach the terrain only through EndHeights.
LE_TerrainManager::HeightData LE_TerrainManager::BeginHeights(const SampleArea& area) const {
  HeightData block{area.x, area.y, m_terrainData->GetHeights(area)};
  OnBeforeChangeHeights.Raise(block);
  return block;
}

void LE_TerrainManager::EndHeights(const HeightData& block) {
  m_terrainData->SetHeights(block.m_xBase, block.m_yBase, block.m_heights);
  OnAfterChangeHeights.Raise(block);
  LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::TERRAIN_HEIGHTS});
}

template <class Change>
void LE_TerrainManager::Sculpt(const TerrainBrush& brush, const Change& change) {
  if (!Usable(brush)) return;
  const Footprint footprint(brush, m_terrainData->resolution());
  const SampleArea area = footprint.Area();
  HeightData block = BeginHeights(area);
  footprint.ForEach(
      area, [&](int row, int column, float weight) { change(block.m_heights.At(row, column), weight); });
  EndHeights(block);
}

void LE_TerrainManager::ChangeHeight(float p_delta, const TerrainBrush& brush) {
  Sculpt(brush, [&](float& height, float weight) { height += weight * p_delta; });
}

void LE_TerrainManager::ChangeHeight(float p_delta, float p_targetHeight, const TerrainBrush& brush) {
  Sculpt(brush,
         [&](float& height, float weight) { height = StepToward(height, p_targetHeight, weight * p_delta); });
}

void LE_TerrainManager::SmoothHeight(float p_amount, int p_neighbourCount, const TerrainBrush& brush,
                                     bool p_isDirected, float p_angle) {
  if (!Usable(brush)) return;
  const Footprint footprint(brush, m_terrainData->resolution());
  // The wider area lets samples at the brush's rim see neighbours outside it; only samples under
  // the brush are changed.
  const SampleArea area = footprint.Area(static_cast<float>(std::max(p_neighbourCount - 1, 0)));
  const std::vector<glm::ivec2> neighbours = Neighbours(p_neighbourCount, p_isDirected, p_angle);
  HeightData block = BeginHeights(area);
  SampleBlock& heights = block.m_heights;
  footprint.ForEach(area, [&](int row, int column, float weight) {
    float sum = 0;
    float count = 0;
    for (const glm::ivec2 offset : neighbours) {
      const glm::ivec2 at = offset + glm::ivec2(row, column);
      if (at.x < 0 || at.y < 0 || at.x >= area.rows || at.y >= area.columns) continue;
      sum += heights.At(at.x, at.y);
      ++count;
    }
    // Changed in place, so samples visited later average in values already smoothed. Height 0.4,
    // mean 0.5, weight 0.5 and amount 0.5 give 0.425.
    heights.At(row, column) += (sum / count - heights.At(row, column)) * weight * p_amount;
  });
  EndHeights(block);
}

void LE_TerrainManager::PaintTexture(int p_splatPrototypeIndex, float p_delta, float p_targetValue,
                                     const TerrainBrush& brush) {
  const int layer = p_splatPrototypeIndex;
  if (layer < 0 || layer >= m_terrainData->layer_count()) {
    return LogError("LE_TerrainManager: PaintTexture: splat prototype index '{}' is out of bounds [0,{}]",
                    layer, m_terrainData->layer_count());
  }
  if (!Usable(brush)) return;
  const Footprint footprint(brush, m_terrainData->weight_resolution());
  const SampleArea area = footprint.Area();
  AlphamapData block{area.x, area.y, m_terrainData->GetWeights(area)};
  OnBeforeChangeAlphamaps.Raise(block);
  footprint.ForEach(area, [&](int row, int column, float weight) {
    float& share = block.m_alphamaps.At(row, column, layer);
    // A share already at its target is left alone, and the other layers are not rescaled either.
    if (std::abs(share - p_targetValue) <= kCloseEnough) return;
    share = MoveTowards(share, p_targetValue, weight * p_delta);
    Rebalance(block.m_alphamaps, row, column, layer);
  });
  m_terrainData->SetWeights(area.x, area.y, block.m_alphamaps);
  OnAfterChangeAlphamaps.Raise(block);
  LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::TERRAIN_ALPHAMAPS});
}

}  // namespace zav

#pragma once

#include <optional>

#include "platform/scene/event.h"
#include "platform/terrain/terrain_data.h"

namespace zav {

// A picture laid over a square of a terrain; its alpha weights the change of each sample.
struct TerrainBrush {
  Asset<Picture> p_alphaBrushTexture;
  float p_relativeBrushSize = 0;  // 1 is the whole terrain.
  Vec2 p_relativeLocalLocation;   // Its middle, 0..1: x along the terrain's length, y along its width.
};

// Sculpts and paints one terrain's data. A brush that is out of bounds is logged and changes nothing.
class LE_TerrainManager {
 public:
  // Blocks of samples, with the column and row at which they begin.
  struct HeightData {
    int m_xBase = 0, m_yBase = 0;
    SampleBlock m_heights;
  };
  struct AlphamapData {
    int m_xBase = 0, m_yBase = 0;
    SampleBlock m_alphamaps;
  };

  explicit LE_TerrainManager(Asset<zav::TerrainData> p_terrainData)
      : m_terrainData(std::move(p_terrainData)) {}
  const Asset<zav::TerrainData>& TerrainData() const { return m_terrainData; }

  void ChangeHeight(float p_delta, const TerrainBrush& brush);
  // Toward the target, and never past it.
  void ChangeHeight(float p_delta, float p_targetHeight, const TerrainBrush& brush);
  // Toward the mean of a square of neighbours; if directed, only of those along `p_angle` degrees.
  void SmoothHeight(float p_amount, int p_neighbourCount, const TerrainBrush& brush, bool p_isDirected,
                    float p_angle);
  void PaintTexture(int p_splatPrototypeIndex, float p_delta, float p_targetValue, const TerrainBrush& brush);

  Event<const HeightData&> OnBeforeChangeHeights, OnAfterChangeHeights;
  Event<const AlphamapData&> OnBeforeChangeAlphamaps, OnAfterChangeAlphamaps;

 private:
  // Calls change(height, weight) for each sample under the brush.
  template <class Change>
  void Sculpt(const TerrainBrush& brush, const Change& change);
  HeightData BeginHeights(const SampleArea& area) const;
  void EndHeights(const HeightData& block);

  Asset<zav::TerrainData> m_terrainData;
};

}  // namespace zav

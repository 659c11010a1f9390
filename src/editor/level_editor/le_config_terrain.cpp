/*
 * Answers lookups on the terrain settings: from a list index to the layer it paints, from a layer
 * back to its index, and from a terrain's size to a resolution. The methods only read the lists,
 * and an index the list lacks or an empty resolution list gets a fallback value.
 */
#include "editor/level_editor/le_config_terrain.h"

#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/terrain/terrain.h"

namespace zav {

ZAV_COMPONENT(LE_ConfigTerrain) {
  ZAV_FIELDS(m_terrainTextures, m_brushes, m_terrainTemplate, m_terrainLayer, m_heightmapResolutionSizes,
             m_heightmapResolutions, m_alphamapResolutionSizes, m_alphamapResolutions, m_maxTextureCount,
             m_initialWidth, m_initialHeight, m_initialLength, m_customDefaultTerrain);
}

TerrainLayer LE_ConfigTerrain::LayerOf(int index) const {
  return m_terrainTextures.Has(index) ? m_terrainTextures[index].Layer()
                                      : TerrainLayer{Color{0.5f, 0.5f, 0.5f, 1}};
}

// Colour and grain must match exactly, and the first of two identical textures wins.
int LE_ConfigTerrain::IndexOf(const TerrainLayer& layer) const {
  for (int i = 0; i < static_cast<int>(m_terrainTextures.size()); ++i) {
    const TerrainLayer own = m_terrainTextures[i].Layer();
    if (own.color == layer.color && own.grain == layer.grain) return i;
  }
  return -1;
}

int LE_ConfigTerrain::ResolutionFor(float size, const List<float>& thresholds, const List<int>& resolutions) {
  if (resolutions.empty()) return 129;
  const int count = static_cast<int>(std::min(thresholds.size(), resolutions.size()));
  // The last threshold is never compared: with thresholds {100, 500} and resolutions {129, 257},
  // size 99 gives 129, and 100 or more gives 257.
  for (int i = 0; i + 1 < count; ++i) {
    if (thresholds[i] > size) return resolutions[i];
  }
  return resolutions.back();
}

}  // namespace zav

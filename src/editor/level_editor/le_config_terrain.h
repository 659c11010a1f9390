#pragma once

#include "platform/assets/terrain_file.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/record.h"

namespace zav {

class Picture;
class Template;
class Terrain;
class TerrainData;

// One paint of the ground that a player may choose. Its place in the list is what level files store.
struct LE_TerrainTexture {
  std::string name;
  Asset<Picture> picture;  // How the browser shows it.
  Color color;
  int grain = 0;  // Grass, soil, rock or tarmac, as the terrain material takes it.
  ZAV_RECORD(name, picture, color, grain)

  TerrainLayer Layer() const { return {color, static_cast<Grain>(grain)}; }
};

// What the terrain parts of the editor are given by its scene.
class LE_ConfigTerrain : public Component {
 public:
  List<LE_TerrainTexture> m_terrainTextures;
  List<Asset<Picture>> m_brushes;
  Asset<Template> m_terrainTemplate;  // A Terrain and a TerrainCollider, to which the data is given.
  int m_terrainLayer = 28;
  // A terrain as long as the first threshold above its longer side gets that entry's resolution.
  List<float> m_heightmapResolutionSizes;
  List<int> m_heightmapResolutions;
  List<float> m_alphamapResolutionSizes;
  List<int> m_alphamapResolutions;
  int m_maxTextureCount = 3;
  int m_initialWidth = 500, m_initialHeight = 250, m_initialLength = 500;
  Ref<Terrain> m_customDefaultTerrain;      // A terrain that the editor opens with, if any.
  Asset<TerrainData> m_defaultTerrainData;  // As that terrain came, before any edit.

  // The layer of the texture at `index`, or a blank one.
  TerrainLayer LayerOf(int index) const;
  // The index of the texture that paints `layer`, or -1.
  int IndexOf(const TerrainLayer& layer) const;
  static int ResolutionFor(float size, const List<float>& thresholds, const List<int>& resolutions);
};

}  // namespace zav

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/level_editor/save/le_bytes.h"

namespace zav {

// The two blocks of a level file as plain records, apart from any scene.
struct LE_TerrainBlock {
  int m_heightmapResolution = 0;
  Vec3 m_size;
  std::vector<float> m_heights;  // Row after row, each 0..1.
  int m_alphamapResolution = 0;
  int m_alphamapWidth = 0, m_alphamapHeight = 0;
  std::vector<int> m_layerTextures;  // Index into the editor's texture list, or -1.
  std::vector<float> m_weights;      // Width, then height, then layer innermost.
};

struct LE_ObjectBlock {
  int m_UID = 0;
  std::string m_resourcePath;
  Vec3 m_position;
  Quat m_rotation;
  Vec3 m_scale{1};
  bool m_isRigidbodySleepingStart = false;
  bool m_isWithColorProperty = false;
  Color m_color;
  int m_variationIndex = -1;  // -1 when the file is older than variations: the template's own.
};

struct LE_LevelDataBlock {
  uint8_t m_version = 3;
  std::vector<LE_TerrainBlock> m_terrains;
  std::vector<LE_ObjectBlock> m_objects;
  std::vector<std::pair<std::string, int>> m_snapLinks;  // Snap point UID, object UID.
};

struct LE_LevelMetaBlock {
  uint8_t m_version = 3;
  std::vector<std::pair<std::string, std::string>> m_metaData;
  std::string m_levelIconPng;  // Empty without an icon.
};

inline constexpr uint8_t kLevelVersionWritten = 3;
bool IsSerializationVersionSupported(int version);

std::string WriteLevelData(const LE_LevelDataBlock& level);
std::string WriteLevelMeta(const LE_LevelMetaBlock& meta);
// Both throw LE_ReadError for a block that ends early or holds what cannot be; an unknown version is
// logged and read on as the newest.
LE_LevelDataBlock ReadLevelData(std::string_view bytes);
LE_LevelMetaBlock ReadLevelMeta(std::string_view bytes, bool p_isLevelIconLoaded);

}  // namespace zav

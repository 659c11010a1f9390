#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/level_editor/save/le_level_blocks.h"
#include "platform/scene/component.h"

namespace zav {

class LE_ConfigTerrain;
class LE_Object;
class Picture;

struct LE_SaveLoadData {
  struct ObjectData {
    enum ELoadResult { INSTANCE, STREAMED, ERROR };
    ELoadResult m_loadResult = ERROR;
    Ref<LE_Object> m_instance;
    std::string m_error;
  };
  uint8_t m_version = 0;
  Ref<Object> m_terrainObject;
  std::vector<ObjectData> m_levelObjects;
  std::vector<std::pair<std::string, int>> m_snapLinks;
};

// Turns the editor's level into the two blocks of its file and back.
class LE_SaveLoad {
 public:
  static std::string SaveCurrentLevelDataToByteArray(World& world, const LE_ConfigTerrain& p_terrainTextures);
  static std::string SaveCurrentLevelMetaToByteArray(const Asset<Picture>& p_levelIcon);
  // Objects alike in template, position, rotation and scale: each after the first is named "duplicate"
  // and destroyed. Gives how many.
  static int RemoveDuplicatesInCurrentLevel(World& world);
  // Nothing for a block that cannot be read; what was built of it by then stays. `p_isInEditor` keeps the
  // objects editable.
  static std::optional<LE_SaveLoadData> LoadLevelDataFromByteArray(World& world, std::string_view p_byteArray,
                                                                   const LE_ConfigTerrain& p_terrainTextures,
                                                                   bool p_isInEditor);
  // The meta's icon, or none.
  static Asset<Picture> LoadLevelIconFromByteArray(std::string_view p_byteArray);
  static void DisableLevelEditing(const LE_SaveLoadData& p_loadedLevel);
  // Whether a saved path can name one of the editor's object templates, and nothing else.
  static bool IsObjectResourcePath(std::string_view path);
  // The placed objects, in the order the world returns them, without those about to go.
  static List<Ref<LE_Object>> LevelObjects(World& world);
};

}  // namespace zav

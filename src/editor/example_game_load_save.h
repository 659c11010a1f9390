#pragma once

#include <optional>
#include <string>

namespace zav {

class World;

// The two blocks of a level, as they are kept in a level file.
struct LE_LevelBlocks {
  std::string m_data, m_meta;
};

// Keeps an editor level as one text file: Base64 of the level data, "#", Base64 of the meta.
class ExampleGame_LoadSave {
 public:
  // The level that the editor and the play scenes open, relative to the data folder.
  static inline std::string LEVEL_FILE_NAME = "level.txt";

  struct SaveResult {
    bool ok = false;
    std::string message;  // What the player is told: where it went and how big it is, or why it failed.
  };

  static SaveResult SaveByFileName(World& world, const std::string& p_relativeFileName,
                                   const LE_LevelBlocks& p_blocks);
  static SaveResult SaveByFilePath(const std::string& p_filePath, const LE_LevelBlocks& p_blocks);
  // Nothing for a missing or unreadable file, or one that lies outside the data folder.
  static std::optional<LE_LevelBlocks> LoadByFileName(World& world, const std::string& p_relativeFileName);
  static std::optional<LE_LevelBlocks> LoadFromStr(const std::string& p_savedLevelStr);
  static bool IsLevelFileFound(World& world, const std::string& p_fileName);
  // The full path of a name relative to the data folder, or nothing if it would lead out of it.
  static std::optional<std::string> FullPath(World& world, const std::string& p_relativeFileName);
};

}  // namespace zav

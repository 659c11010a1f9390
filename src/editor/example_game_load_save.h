#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/routine.h"

namespace zav {

class World;
struct HttpReply;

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
  // The same through a local "file://" request, which the world serves in the background: hands the two
  // blocks, or nothing, to the callback. A component starts it, and it ends with the component.
  using OnLoaded = std::function<void(std::optional<LE_LevelBlocks>)>;
  static Routine LoadRoutineByFileName(World* world, std::string p_relativeFileName, OnLoaded p_onLoaded);
  static Routine LoadRoutineByFilePath(World* world, std::string p_filePath, OnLoaded p_onLoaded);
  static std::optional<LE_LevelBlocks> LoadFromStr(const std::string& p_savedLevelStr);
  static bool IsLevelFileFound(World& world, const std::string& p_fileName);
  // The blocks of a level file that a local request has read, or nothing, logged, when it could not.
  static std::optional<LE_LevelBlocks> Received(const std::string& p_filePath, const HttpReply& p_reply);
  // The full path of a name relative to the data folder, or nothing if it would lead out of it.
  static std::optional<std::string> FullPath(World& world, const std::string& p_relativeFileName);
};

}  // namespace zav

/*
 * Writes the two blocks of a level as one text file and reads them back. Functions that take a
 * file name turn it into a path with FullPath, which refuses names leading out of the data folder;
 * those that take a path use it as given. Both ways of loading, at once or through a local request
 * in a routine, end in LoadFromStr, which splits and decodes the text. Failure comes back as an
 * empty optional or as a SaveResult with `ok` false.
 */
#include "editor/example_game_load_save.h"

#include <fmt/format.h>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/net/http.h"
#include "platform/scene/world.h"
#include "platform/storage/base64.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace zav {

std::optional<std::string> ExampleGame_LoadSave::FullPath(World& world,
                                                          const std::string& p_relativeFileName) {
  const DataFolder& data = world.Use<DataFolder>();
  // Empty and absolute names are refused before they are joined to the folder.
  if (p_relativeFileName.empty() || p_relativeFileName.starts_with('/')) return std::nullopt;
  std::string path = data.PathOf(p_relativeFileName);
  // Tests the joined path, because a name such as "../level.txt" does not start with a slash and
  // so passes the check above.
  if (!IsInsideFolder(path, data.path())) return std::nullopt;
  return path;
}

ExampleGame_LoadSave::SaveResult ExampleGame_LoadSave::SaveByFileName(World& world,
                                                                      const std::string& p_relativeFileName,
                                                                      const LE_LevelBlocks& p_blocks) {
  const std::optional<std::string> path = FullPath(world, p_relativeFileName);
  if (!path) {
    LogError("ExampleGame_LoadSave: SaveByFileName: '{}' lies outside the data folder!", p_relativeFileName);
    return {false, "The level's file name '" + p_relativeFileName + "' is not allowed."};
  }
  return SaveByFilePath(*path, p_blocks);
}

ExampleGame_LoadSave::SaveResult ExampleGame_LoadSave::SaveByFilePath(const std::string& p_filePath,
                                                                      const LE_LevelBlocks& p_blocks) {
  // '#' is not a Base64 character, so the first one in the file marks the end of the data whatever
  // the blocks hold.
  const std::string text = EncodeBase64(p_blocks.m_data) + "#" + EncodeBase64(p_blocks.m_meta);
  // ReplaceFile answers with the reason for a failure, and with an empty string when the file was
  // written.
  if (const std::string failure = ReplaceFile(p_filePath, text); !failure.empty()) {
    LogError("ExampleGame_LoadSave: SaveByFilePath: could not save '{}': {}", p_filePath, failure);
    return {false, "Level could not be saved to '" + p_filePath + "'.\n" + failure};
  }
  // Counts the raw blocks, not the text: Base64 turns 3 bytes into 4 characters, so a level
  // reported as 3.00 MB takes about 4 MB on disk.
  const double megabytes = static_cast<double>(p_blocks.m_data.size() + p_blocks.m_meta.size()) / 1048576.0;
  return {
      true,
      fmt::format("Level saved to '{}'.\nLevel size: '{:.2f}' MB\nThe load button will load from this file.",
                  p_filePath, megabytes)};
}

// Reads within the call, so the caller waits for the disk; the routines below do the same work
// without that wait.
std::optional<LE_LevelBlocks> ExampleGame_LoadSave::LoadByFileName(World& world,
                                                                   const std::string& p_relativeFileName) {
  const std::optional<std::string> path = FullPath(world, p_relativeFileName);
  if (!path) {
    LogError("ExampleGame_LoadSave: LoadRoutine: '{}' lies outside the data folder!", p_relativeFileName);
    return std::nullopt;
  }
  const std::optional<std::string> text = ReadWholeFile(*path);
  if (!text) {
    LogError("ExampleGame_LoadSave: LoadRoutine: could load file 'file://{}'! Error:\nno such file", *path);
    return std::nullopt;
  }
  return LoadFromStr(*text);
}

// The name and callback are taken by value because the routine goes on after the caller has
// returned, when references to its temporaries would be dangling.
Routine ExampleGame_LoadSave::LoadRoutineByFileName(World* world, std::string p_relativeFileName,
                                                    OnLoaded p_onLoaded) {
  const std::optional<std::string> path = FullPath(*world, p_relativeFileName);
  if (!path) {
    LogError("ExampleGame_LoadSave: LoadRoutine: '{}' lies outside the data folder!", p_relativeFileName);
    // The callback runs on failure too: callers close their loading popup and go on from there.
    p_onLoaded(std::nullopt);
    co_return;
  }
  const Pending<HttpReply> request = world->Use<Http>().ReadLocalFile(*path);
  p_onLoaded(Received(*path, co_await request));
}

// Does not go through FullPath, so the path may lie anywhere; a name relative to the data folder
// belongs in LoadRoutineByFileName.
Routine ExampleGame_LoadSave::LoadRoutineByFilePath(World* world, std::string p_filePath,
                                                    OnLoaded p_onLoaded) {
  const Pending<HttpReply> request = world->Use<Http>().ReadLocalFile(p_filePath);
  p_onLoaded(Received(p_filePath, co_await request));
}

std::optional<LE_LevelBlocks> ExampleGame_LoadSave::Received(const std::string& p_filePath,
                                                             const HttpReply& p_reply) {
  if (p_reply.ok()) return LoadFromStr(p_reply.body);
  LogError("ExampleGame_LoadSave: LoadRoutine: could load file 'file://{}'! Error:\n{}", p_filePath,
           p_reply.error);
  return std::nullopt;
}

// "QUJD#REVG" has its '#' at 4 and gives the data "ABC" and the meta "DEF". An empty text gives
// nothing, without a log line; the other failures are logged.
std::optional<LE_LevelBlocks> ExampleGame_LoadSave::LoadFromStr(const std::string& p_savedLevelStr) {
  if (p_savedLevelStr.empty()) return std::nullopt;
  const size_t hash = p_savedLevelStr.find('#');
  if (hash == std::string::npos) {
    LogError("ExampleGame_LoadSave: LoadRoutine: unknown format! Error: the level has no meta part");
    return std::nullopt;
  }
  // A second '#' ends the meta and what follows is ignored: in "QUJD#REVG#x" it stands at 9, so
  // the meta is 9 - 4 - 1 = 4 characters long. Without one, `npos` as the length takes the rest of
  // the text.
  const size_t end = p_savedLevelStr.find('#', hash + 1);
  std::optional<std::string> data = DecodeBase64(std::string_view(p_savedLevelStr).substr(0, hash));
  std::optional<std::string> meta = DecodeBase64(
      std::string_view(p_savedLevelStr).substr(hash + 1, end == std::string::npos ? end : end - hash - 1));
  // Both parts must decode, so a caller never gets data without its meta.
  if (!data || !meta) {
    LogError("ExampleGame_LoadSave: LoadRoutine: unknown format! Error: the level is not Base64");
    return std::nullopt;
  }
  return LE_LevelBlocks{std::move(*data), std::move(*meta)};
}

bool ExampleGame_LoadSave::IsLevelFileFound(World& world, const std::string& p_fileName) {
  const std::optional<std::string> path = FullPath(world, p_fileName);
  // A name that FullPath refuses counts as not found.
  return path && FileExists(*path);
}

}  // namespace zav

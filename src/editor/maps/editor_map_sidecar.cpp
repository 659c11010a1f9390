/*
 * Reads a small JSON record into three texts and accepts it only if the map path that it names
 * passes IsSafeMapPath. The first failure of reading, size, syntax or path logs a line and gives
 * nothing.
 */
#include "editor/maps/editor_map_sidecar.h"

#include <nlohmann/json.hpp>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace zav {
namespace {

constexpr size_t kLargestSidecar = 64 * 1024;

// A missing field and one that is not a string both give an empty text, so an absent Mod_File_Path
// is refused later by the path check.
std::string TextOf(const nlohmann::json& record, const char* name) {
  const auto found = record.find(name);
  return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

bool EditorMapSidecar::IsSafeMapPath(World& world, const std::string& path) {
  if (path.empty() || path.starts_with('/') || !path.ends_with(".zavadvmap") || path.size() > 512)
    return false;
  // A backslash is a separator on Windows, and a zero byte would cut the path short in calls that
  // take C strings.
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
  const DataFolder& data = world.Use<DataFolder>();
  // The joined path is what gets compared, since a relative one can climb out with "..".
  return IsInsideFolder(data.PathOf(path), data.path());
}

std::optional<EditorMapSidecar> EditorMapSidecar::Read(World& world, const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text || text->size() > kLargestSidecar) {
    LogError("Menu_TrackEditorToUI: the record '{}' cannot be read.", path);
    return std::nullopt;
  }
  // With exceptions off, bad JSON comes back as a discarded value.
  const nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
  if (record.is_discarded() || !record.is_object()) {
    LogError("Menu_TrackEditorToUI: the record '{}' is not JSON.", path);
    return std::nullopt;
  }
  EditorMapSidecar sidecar{TextOf(record, "ID"), TextOf(record, "ModName"), TextOf(record, "Mod_File_Path")};
  if (!IsSafeMapPath(world, sidecar.Mod_File_Path)) {
    LogError("Menu_TrackEditorToUI: the record '{}' names a map outside the data folder: '{}'.", path,
             sidecar.Mod_File_Path);
    return std::nullopt;
  }
  return sidecar;
}

}  // namespace zav

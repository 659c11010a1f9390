#pragma once

#include <optional>
#include <string>

namespace zav {

class World;

// The record that the mod manager leaves beside an editor map it installed: "<map file>.modmeta".
struct EditorMapSidecar {
  std::string ID;  // Empty when the record has none.
  std::string ModName;
  std::string Mod_File_Path;  // The map, relative to the data folder.

  // Nothing, with a log line, for a record that is not JSON or names a map outside the data folder.
  static std::optional<EditorMapSidecar> Read(World& world, const std::string& path);
  // A relative ".zavadvmap" path that stays inside the data folder.
  static bool IsSafeMapPath(World& world, const std::string& path);
};

}  // namespace zav

#pragma once

#include <string>
#include <vector>

namespace zav {

class World;

// Where the player's own editor maps lie: "TrackEditor/<name>.zavadvmap" in the data folder, with the icon
// "TrackEditor/Previews/<name>.jpg".
struct EditorMapFiles {
  static constexpr const char* kFolder = "TrackEditor";
  static constexpr const char* kExtension = ".zavadvmap";

  // A name that a player typed, or one that came with a file: it must be one plain file name.
  static bool IsValidMapName(const std::string& name);
  static std::string RelativeMapPath(const std::string& name) {
    return std::string(kFolder) + "/" + name + kExtension;
  }
  static std::string Folder(World& world);
  static std::string MapPath(World& world, const std::string& name);
  static std::string IconPath(World& world, const std::string& name);
  // The names of the maps in the folder, in the order of the listing.
  static std::vector<std::string> ListMaps(World& world);
};

}  // namespace zav

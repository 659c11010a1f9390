/*
 * Checks map names, builds paths from them and lists the map folder. The path builders join
 * whatever they are given, so a name must pass IsValidMapName first.
 */
#include "editor/maps/editor_map_files.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace zav {
namespace {

// In bytes, so a UTF-8 name with multi-byte letters reaches the limit at fewer than 64 characters.
constexpr size_t kLongestName = 64;

}  // namespace

bool EditorMapFiles::IsValidMapName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > kLongestName) return false;
  if (name.front() == ' ' || name.back() == ' ' || name.front() == '.') return false;
  return std::ranges::none_of(name, [](char c) {
    // The cast keeps UTF-8 bytes of 128 and above from counting as control characters where char
    // is signed.
    return static_cast<unsigned char>(c) < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
           c == '"' || c == '<' || c == '>' || c == '|' || c == 127;
  });
}

std::string EditorMapFiles::Folder(World& world) { return world.Use<DataFolder>().PathOf(kFolder); }

std::string EditorMapFiles::MapPath(World& world, const std::string& name) {
  return Folder(world) + "/" + name + kExtension;
}

std::string EditorMapFiles::IconPath(World& world, const std::string& name) {
  return Folder(world) + "/Previews/" + name + ".jpg";
}

std::vector<std::string> EditorMapFiles::ListMaps(World& world) {
  std::vector<std::string> names;
  const std::string extension = kExtension;
  for (const std::string& file : ListFolder(Folder(world))) {
    // "Dunes.zavadvmap" gives "Dunes"; a file called just ".zavadvmap" leaves no name and is
    // passed over.
    if (file.size() <= extension.size() || !file.ends_with(extension)) continue;
    std::string name = file.substr(0, file.size() - extension.size());
    if (IsValidMapName(name)) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace zav

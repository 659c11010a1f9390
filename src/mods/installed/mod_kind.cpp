/*
 * Tells what an installed mod is from the names of the files directly in its content folder,
 * without opening any of them. One directory walk serves both listings, and because its result is
 * sorted, the choice of content folder and of payload is the same on each scan of the same files.
 * The caller joins the chosen folder name to the mod's path before it asks for the kind.
 */
#include "mods/installed/mod_kind.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/text.h"

namespace zav {
namespace fs = std::filesystem;
namespace {

std::vector<std::string> NamesIn(const std::string& folder, bool folders) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives an empty list. An error on the way ends the walk and
  // keeps the names found so far.
  for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    // Links are not followed: a mod cannot point the game at files outside its folder.
    if (entry->is_symlink()) continue;
    if (folders ? entry->is_directory() : entry->is_regular_file())
      names.push_back(entry->path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace

std::vector<std::string> FilesIn(const std::string& folder) { return NamesIn(folder, false); }
std::vector<std::string> FoldersIn(const std::string& folder) { return NamesIn(folder, true); }

std::string ContentFolderName(const std::string& mod_folder) {
  for (const std::string& name : FoldersIn(mod_folder)) {
    if (name != "__MACOSX") return name;
  }
  return "";
}

ModContent ClassifyMod(const std::string& content_folder) {
  const std::vector<std::string> files = FilesIn(content_folder);
  // Each pattern is tried on all files before the next one, so the order here is the precedence:
  // "hill.zavlevel" beside "a.png" is a map, although "a.png" sorts first.
  const std::pair<std::string_view, ModKind> patterns[] = {
      {".zavlevel", ModKind::kMap},       {".obj", ModKind::kModel},      {".wav", ModKind::kSound},
      {".png", ModKind::kPicture},        {".zavtrack", ModKind::kTrack}, {".zavtracksx", ModKind::kTrack},
      {".zavadvmap", ModKind::kEditorMap}};
  for (const auto& [extension, kind] : patterns) {
    const auto found =
        std::ranges::find_if(files, [&](const std::string& name) { return name.ends_with(extension); });
    if (found == files.end()) continue;
    if (kind == ModKind::kSound) return {kind, fs::path(content_folder).filename().string() + ".wav"};
    if (kind != ModKind::kPicture) return {kind, *found};
    // Only the first ".png" in byte order counts: with "a.png" and "gear_suit.png" the mod is a
    // plain picture. The payload keeps the file's own case, since paths are built from it.
    const std::string lower = ToLower(*found);
    return {lower == "gear_suit.png"     ? ModKind::kSuit
            : lower == "gear_helmet.png" ? ModKind::kHelmet
                                         : ModKind::kPicture,
            *found};
  }
  return {};
}

std::string TitleSuffix(ModKind kind) {
  switch (kind) {
    case ModKind::kMap: return " (Map)";
    case ModKind::kModel: return " (Model)";
    case ModKind::kSound: return " (Sound)";
    case ModKind::kSuit: return " (Suit)";
    case ModKind::kHelmet: return " (helmet)";
    case ModKind::kTrack: return " (Deprecated)";
    case ModKind::kEditorMap: return " (Level Editor)";
    case ModKind::kEmpty: return " (Incompatible)";
    case ModKind::kPicture: break;
  }
  return "";
}

}  // namespace zav

#pragma once

#include <string>
#include <vector>

namespace zav {

enum class ModKind { kMap, kModel, kSound, kSuit, kHelmet, kPicture, kTrack, kEditorMap, kEmpty };

// What a mod's content folder holds, by the first of these patterns that matches a file directly in it:
// "*.zavlevel", "*.obj", "*.wav", "*.png", "*.zavtrack", "*.zavtracksx", "*.zavadvmap".
struct ModContent {
  ModKind kind = ModKind::kEmpty;
  std::string payload = "Empty";  // The file's name; for a sound, the folder's name and ".wav".
};

// Names in byte order, as the listing gives them.
std::vector<std::string> FilesIn(const std::string& folder);
std::vector<std::string> FoldersIn(const std::string& folder);
// The first folder in a mod's folder that is not "__MACOSX"; empty if there is none.
std::string ContentFolderName(const std::string& mod_folder);
ModContent ClassifyMod(const std::string& content_folder);
// " (Map)", " (Suit)"...; empty for a picture that is neither suit nor helmet.
std::string TitleSuffix(ModKind kind);

}  // namespace zav

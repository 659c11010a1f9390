#pragma once

#include <string>
#include <string_view>
#include <vector>

// The player's files. Nothing here throws; ReadWholeFile (assets/resources.h) reads them.
namespace zav {

struct WriteOptions {
  bool owner_only = false;
  bool sync = true;  // Wait until it is on the disk.
};

// Writes a new file, syncs it and renames it over the old one, which a failure leaves whole. Makes the
// folders. Gives the reason if it failed, and an empty text if not.
[[nodiscard]] std::string ReplaceFile(const std::string& file, std::string_view bytes,
                                      WriteOptions options = {});

bool FileExists(const std::string& file);
bool MakeFolders(const std::string& folder);
// A file, or a folder with all in it.
bool RemovePath(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> ListFolder(const std::string& folder);
// Whether `path` lies in `folder` once ".." and links are resolved.
bool IsInsideFolder(const std::string& path, const std::string& folder);
// Makes a new folder among the system's temporary files; empty if it cannot.
std::string MakeTemporaryFolder(const std::string& prefix);

}  // namespace zav

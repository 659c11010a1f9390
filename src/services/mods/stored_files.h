#pragma once

#include <string>
#include <string_view>

namespace zav {

// The service's own files beside its database. A file is written whole under another name and then renamed
// over the old one, so that a server stopped at any moment leaves either. Gives the reason if it failed, and
// an empty text if not; makes the folders.
std::string StoreFile(const std::string& file, std::string_view bytes);
void RemoveStored(const std::string& path);
// A new folder among the system's temporary files.
std::string ScratchFolder();

}  // namespace zav

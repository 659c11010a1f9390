#pragma once

#include <string>
#include <vector>

namespace zav {

struct ZipEntry {
  std::string name;
  std::string bytes;  // For a link, where it points.
  bool link = false;
};

// Writes a zip archive of these entries; gives the reason if it failed, and an empty text if not.
std::string WriteZip(const std::string& file, const std::vector<ZipEntry>& entries);

}  // namespace zav

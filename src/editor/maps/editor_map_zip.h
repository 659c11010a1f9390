#pragma once

#include <string>
#include <vector>

namespace zav {

// A share zip of an editor map, laid out as an installed map mod.
struct EditorMapZip {
  struct Entry {
    std::string name;  // Inside the zip.
    std::string file;  // On the disk.
  };
  // Replaces an older zip only once the new one is whole. Gives the reason if it failed.
  static std::string Write(const std::string& zip_path, const std::vector<Entry>& entries);
  // The names of the entries, in their order; none for a file that is not a zip.
  static std::vector<std::string> List(const std::string& zip_path);
};

}  // namespace zav

#pragma once

#include <cstdint>
#include <string>

namespace zav {

// "1.50 KB": two decimals and a unit, in steps of 1024, up to TB.
std::string FormatSize(uint64_t bytes);
// A file's length, or what all the files below a folder hold; "Path not found" if there is neither.
std::string SizeOnDisk(const std::string& path);

// Moves what `source` holds into `destination`. A file that is there already stays, and the old one is
// left behind; folders that are there already are merged. Gives whether everything went without a fault;
// each fault is logged.
bool MoveFolderContents(const std::string& source, const std::string& destination);
bool MergeDirectories(const std::string& source, const std::string& destination);

}  // namespace zav

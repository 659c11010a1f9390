/*
 * Measures files and folders for display, and moves folder contents into another folder without
 * overwriting anything. MoveAll handles a folder's entries through MoveEntry, which hands a folder
 * that exists on both sides to MergeDirectories, and that calls MoveAll again one level down.
 * Errors are thrown inside and caught in the public functions, which turn them into false or a
 * text.
 */
#include "mods/installed/mod_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "platform/log/log.h"

namespace zav {
namespace fs = std::filesystem;
namespace {

// Moves one entry of a folder; folders that are there already are merged.
bool MoveEntry(const fs::directory_entry& entry, const fs::path& destination, bool top) {
  const std::string name = entry.path().filename().string();
  const fs::path target = destination / name;
  // The link test comes first because is_directory follows links: a link to a folder is moved as a
  // link, not merged.
  if (!entry.is_symlink() && entry.is_directory()) {
    if (fs::exists(fs::symlink_status(target))) {
      if (top) LogInfo("Merging directory: {}", name);
      return MergeDirectories(entry.path().string(), target.string());
    }
    fs::rename(entry.path(), target);
    if (top) LogInfo("Moved directory: {}", name);
    return true;
  }
  if (fs::exists(fs::symlink_status(target))) {
    LogWarning("File already exists and was skipped: {}", name);
    // A skipped file counts as success but stays in the source, so true does not mean that
    // everything was moved.
    return true;
  }
  fs::rename(entry.path(), target);
  if (top) LogInfo("Moved file: {}", name);
  return true;
}

bool MoveAll(const fs::path& source, const fs::path& destination, bool top) {
  bool clean = true;
  fs::create_directories(destination);
  // The entries are gathered before the first move, since changing a folder during iteration
  // leaves open what the iterator still shows. Sorting makes the order the same on every system.
  std::vector<fs::directory_entry> entries{fs::directory_iterator(source), fs::directory_iterator()};
  std::sort(entries.begin(), entries.end());
  // MoveEntry stands left of && so that it still runs after an earlier entry has failed.
  for (const fs::directory_entry& entry : entries) clean = MoveEntry(entry, destination, top) && clean;
  return clean;
}

}  // namespace

std::string FormatSize(uint64_t bytes) {
  static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes);
  size_t unit = 0;
  // 1536 bytes give "1.50 KB". The second condition stops at the last unit, so 1024 TB stays
  // "1024.00 TB".
  while (value >= 1024 && unit + 1 < std::size(kUnits)) {
    value /= 1024;
    ++unit;
  }
  return fmt::format("{:.2f} {}", value, kUnits[unit]);
}

std::string SizeOnDisk(const std::string& path) {
  try {
    const fs::file_status status = fs::status(path);
    if (fs::is_regular_file(status)) return FormatSize(fs::file_size(path));
    if (!fs::is_directory(status)) return "Path not found";
    uint64_t total = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
      // is_regular_file follows links, so linked files are ruled out separately and add nothing to
      // the total.
      if (entry.is_regular_file() && !entry.is_symlink()) total += entry.file_size();
    }
    return FormatSize(total);
  } catch (const std::exception& error) {
    return std::string("Error: ") + error.what();
  }
}

// Catches its own errors, so a subfolder that fails gives false to MoveEntry while its siblings
// are still moved. The source is removed only if empty, which a skipped file prevents.
bool MergeDirectories(const std::string& source, const std::string& destination) {
  try {
    const bool clean = MoveAll(source, destination, false);
    if (fs::is_empty(source)) {
      fs::remove(source);
      LogInfo("Deleted empty source directory: {}", source);
    }
    return clean;
  } catch (const std::exception& error) {
    LogError("Error while merging directories '{}' into '{}': {}", source, destination, error.what());
    return false;
  }
}

// Unlike MergeDirectories, it leaves the source folder in place even when it has been emptied.
bool MoveFolderContents(const std::string& source, const std::string& destination) {
  try {
    LogInfo("Moving mods...");
    return MoveAll(source, destination, true);
  } catch (const std::exception& error) {
    LogError("Error while moving mods: {}", error.what());
    return false;
  }
}

}  // namespace zav

/*
 * Writes, removes and makes room for files on disk, reporting only failed writes to the caller.
 */
#include "services/mods/stored_files.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>

namespace zav {

namespace fs = std::filesystem;

std::string StoreFile(const std::string& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(fs::path(file).parent_path(), error);
  const std::string partial = file + ".partial";
  std::FILE* stream = std::fopen(partial.c_str(), "wbe");
  if (!stream) return "cannot write " + file;
  // The bytes must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                       std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  std::fclose(stream);
  if (!written || std::rename(partial.c_str(), file.c_str()) != 0) {
    fs::remove(partial, error);
    return "cannot write " + file;
  }
  return "";
}

void RemoveStored(const std::string& path) {
  std::error_code ignored;
  // A path that does not exist is no error here.
  fs::remove_all(path, ignored);
}

std::string ScratchFolder() {
  static std::atomic<int> count = 0;
  std::error_code error;
  // The process id keeps running processes apart, the counter the calls within one.
  const fs::path folder = fs::temp_directory_path(error) /
                          ("zav-mod-service-" + std::to_string(getpid()) + "-" + std::to_string(count++));
  fs::create_directories(folder, error);
  return folder;
}

}  // namespace zav

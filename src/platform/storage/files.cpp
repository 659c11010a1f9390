/*
 * File helpers that report failure through what they return. ReplaceFile writes a whole new file
 * beside the old one and renames it over, so a reader finds either the old content or the new, not
 * a mixture. The others are thin layers over the standard library and the system.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace zav {
namespace fs = std::filesystem;
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
  // write may take less than it is given, so the rest is offered again. An interrupted call
  // returns -1, which removes nothing and repeats.
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  return true;
}

// The rename is only safe from a power cut once its folder is synced.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

// Returns the system's error text, or an empty string on success. On failure the old file is left
// as it was.
std::string ReplaceFile(const std::string& file, std::string_view bytes, WriteOptions options) {
  const fs::path folder = fs::path(file).parent_path();
  MakeFolders(folder);
  const std::string fresh = file + ".new";
  unlink(fresh.c_str());  // Left by a run that was killed.
  const int descriptor =
      open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, options.owner_only ? 0600 : 0666);
  if (descriptor < 0) return std::strerror(errno);

  // Synced before the rename, so that after a power cut the name does not point at content that
  // never reached the disk. errno is saved at once, as later calls may change it.
  int error = WriteAll(descriptor, bytes) && (!options.sync || fsync(descriptor) == 0) ? 0 : errno;
  if (close(descriptor) != 0 && !error) error = errno;
  if (!error && rename(fresh.c_str(), file.c_str()) != 0) error = errno;
  if (error) {
    unlink(fresh.c_str());
    return std::strerror(error);
  }
  if (options.sync) SyncFolder(folder);
  return "";
}

bool FileExists(const std::string& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

bool MakeFolders(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return !error;
}

bool RemovePath(const std::string& path) {
  std::error_code error;
  // remove_all gives 0 if nothing was there and the largest number on error, so both tests are
  // needed.
  return fs::remove_all(path, error) > 0 && !error;
}

std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

bool IsInsideFolder(const std::string& path, const std::string& folder) {
  std::error_code error;
  const fs::path way = fs::relative(path, folder, error);
  // The folder itself gives "." and counts as inside. Whole path elements are compared, so a name
  // such as "..x" is not taken for a step up.
  return !error && !way.empty() && *way.begin() != "..";
}

std::string MakeTemporaryFolder(const std::string& prefix) {
  std::error_code error;
  std::string path = fs::temp_directory_path(error) / (prefix + "-XXXXXX");
  // mkdtemp replaces the X's in path itself, so path then holds the real name.
  return mkdtemp(path.data()) ? path : "";
}

}  // namespace zav

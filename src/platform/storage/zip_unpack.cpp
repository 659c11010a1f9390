/*
 * Unpacks a zip archive through libzip, one entry after another. UnpackEntry hands back a reason
 * as text, empty if all went well, and the first reason ends the loop. It tests an entry's name,
 * kind and declared size before it writes a file, and counts the bytes again while writing.
 */
#include "platform/storage/zip_unpack.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace zav {
namespace {

namespace fs = std::filesystem;

constexpr zip_uint64_t kLargestEntry = 512ull << 20;

// Whether the entry's name, taken apart, stays below the folder it is unpacked into.
bool StaysInside(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\0') != name.npos ||
      name.find(':') != name.npos)
    return false;
  // Depth below the folder: "a/../b" runs 1, 0, 1 and passes, while "a/../../b" falls to -1 and is
  // refused at once.
  int depth = 0;
  for (const fs::path& part : fs::path(name)) {
    if (part == "..") {
      if (--depth < 0) return false;
    } else if (part != "." && !part.empty()) {
      ++depth;
    }
  }
  return true;
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  // Entries made on Unix keep the file mode in the upper 16 bits.
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

std::string UnpackEntry(zip_t* archive, zip_uint64_t index, const fs::path& root) {
  zip_stat_t about;
  zip_stat_init(&about);
  if (zip_stat_index(archive, index, 0, &about) != 0 || !(about.valid & ZIP_STAT_NAME))
    return "an entry cannot be read";
  const std::string name = about.name;
  if (!StaysInside(name)) return "the entry " + name + " leaves its folder";
  if (IsLink(archive, index)) return "the entry " + name + " is a link";
  const fs::path target = root / name;
  std::error_code error;
  // A name ending in a slash is a folder. One that exists already is no error, unlike a file.
  if (name.back() == '/') {
    fs::create_directories(target, error);
    return error ? "cannot make " + target.string() : "";
  }
  if (about.size > kLargestEntry) return "the entry " + name + " is too large";
  // The archive need not list a folder before its files. A failure here is not reported at once,
  // but shows when the file cannot be written.
  fs::create_directories(target.parent_path(), error);
  // A folder made by an earlier entry could be a link only if one had been let through.
  if (fs::exists(fs::symlink_status(target))) return "the entry " + name + " is there already";
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0),
                                                               zip_fclose);
  if (!file) return "the entry " + name + " cannot be opened";
  std::ofstream out(target, std::ios::binary);
  char buffer[1 << 16];
  zip_uint64_t total = 0;
  for (zip_int64_t read; (read = zip_fread(file.get(), buffer, sizeof buffer)) > 0;) {
    total += static_cast<zip_uint64_t>(read);
    if (total > kLargestEntry || !out.write(buffer, read)) return "cannot write " + target.string();
  }
  // A failed read ends the loop just as the end of the entry does, so the count is compared with
  // the declared size. The flush brings out late write errors.
  if (!out.flush() || total != about.size) return "the entry " + name + " is cut short";
  return "";
}

}  // namespace

std::string UnpackZip(const std::string& archive_file, const std::string& folder) {
  int code = 0;
  zip_t* archive = zip_open(archive_file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied before zip_error_fini frees the text.
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    // Said to players, to whom the file's place means nothing.
    return "the archive cannot be opened: " + why;
  }
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // Resolved once the folder exists, so that links in its own path are already followed.
  const fs::path root = fs::weakly_canonical(folder, ignored);
  std::string failed;
  const zip_int64_t entries = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < entries && failed.empty(); ++i)
    failed = UnpackEntry(archive, static_cast<zip_uint64_t>(i), root);
  zip_discard(archive);
  return failed;
}

}  // namespace zav

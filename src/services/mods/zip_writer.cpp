/*
 * Builds a zip through libzip, which gathers the entries first and writes the file in zip_close.
 */
#include "services/mods/zip_writer.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>

namespace zav {

std::string WriteZip(const std::string& file, const std::vector<ZipEntry>& entries) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return "cannot make " + file;
  for (const ZipEntry& entry : entries) {
    // The final 0 leaves the bytes with the caller, so `entries` must stay unchanged until
    // zip_close has read them.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index =
        source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      // The archive owns a source only after a successful add.
      if (source) zip_source_free(source);
      // Copied now, because zip_discard frees the archive along with its message.
      const std::string why = zip_strerror(archive);
      zip_discard(archive);
      return "cannot add " + entry.name + ": " + why;
    }
    if (entry.link) {
      // The upper 16 bits hold the Unix mode, which marks the entry as a symbolic link.
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
  }
  if (zip_close(archive) != 0) {
    const std::string why = zip_strerror(archive);
    zip_discard(archive);
    return "cannot write " + file + ": " + why;
  }
  return "";
}

}  // namespace zav

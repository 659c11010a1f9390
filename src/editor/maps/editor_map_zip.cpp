/*
 * Builds a whole zip in memory with libzip, then hands the bytes to ReplaceFile, so a failure
 * while reading or packing leaves the target path untouched. Write reads its entries into two
 * parallel lists, names and contents, which Pack walks by one index. A failure travels back as
 * text, and an empty text means success. List only reads names.
 */
#include "editor/maps/editor_map_zip.h"

#include <zip.h>

#include <memory>
#include <optional>

#include "platform/assets/resources.h"
#include "platform/storage/files.h"

namespace zav {
namespace {

// The zip as bytes, made in memory.
std::optional<std::string> Pack(const std::vector<std::string>& names,
                                const std::vector<std::string>& contents, std::string& failure) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) {
    failure = zip_error_strerror(&error);
    return std::nullopt;
  }
  // The archive takes over one reference to the buffer and lets it go in zip_close; this extra one
  // keeps the bytes alive to be read back.
  zip_source_keep(buffer);
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> owned(buffer, &zip_source_free);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!archive) {
    failure = zip_error_strerror(&error);
    return std::nullopt;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    // The last 0 means that libzip does not free the data, and it does not copy it either, so
    // `contents` must stay unchanged until zip_close has written it.
    zip_source_t* entry = zip_source_buffer(archive, contents[i].data(), contents[i].size(), 0);
    if (!entry || zip_file_add(archive, names[i].c_str(), entry, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // Only a successful add hands the entry to the archive; otherwise it is still ours to free.
      if (entry) zip_source_free(entry);
      // The text belongs to the archive, so it is copied before the archive is discarded.
      failure = zip_strerror(archive);
      zip_discard(archive);
      return std::nullopt;
    }
  }
  if (zip_close(archive) < 0) {
    failure = zip_strerror(archive);
    // A failed zip_close leaves the archive open, so it must still be discarded.
    zip_discard(archive);
    return std::nullopt;
  }
  if (zip_source_open(buffer) < 0) {
    failure = "the zip cannot be read back";
    return std::nullopt;
  }
  zip_source_seek(buffer, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(buffer);
  zip_source_seek(buffer, 0, SEEK_SET);
  std::string bytes(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  const zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  if (read != size) {
    failure = "the zip cannot be read back";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::string EditorMapZip::Write(const std::string& zip_path, const std::vector<Entry>& entries) {
  std::vector<std::string> names, contents;
  for (const Entry& entry : entries) {
    std::optional<std::string> bytes = ReadWholeFile(entry.file);
    if (!bytes) return "cannot read " + entry.file;
    names.push_back(entry.name);
    contents.push_back(std::move(*bytes));
  }
  std::string failure;
  const std::optional<std::string> zip = Pack(names, contents, failure);
  if (!zip) return failure;
  return ReplaceFile(zip_path, *zip);
}

std::vector<std::string> EditorMapZip::List(const std::string& zip_path) {
  std::vector<std::string> names;
  int error = 0;
  zip_t* archive = zip_open(zip_path.c_str(), ZIP_RDONLY, &error);
  if (!archive) return names;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    if (const char* name = zip_get_name(archive, i, 0)) names.emplace_back(name);
  }
  zip_discard(archive);
  return names;
}

}  // namespace zav

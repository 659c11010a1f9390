/*
 * Opens a map bundle in stages: the archive itself, then the name, kind and declared size of its
 * entries, then the manifest with its scenes, and at last the unpacking of assets. A stage that
 * fails returns null with the reason in `error`. The target folder is first touched when the
 * stages before unpacking have passed, so a bundle refused earlier leaves the folder as it was.
 * Scenes stay in memory as parsed markup; only assets are written to disk.
 */
#include "platform/assets/bundle.h"

#include <sys/stat.h>
#include <zip.h>

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "platform/assets/resources.h"
#include "platform/assets/text.h"

namespace zav {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kManifest = "bundle.xml";
constexpr std::string_view kAssets = "assets/";
constexpr uint8_t kUnixHost = 3;

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

struct Entry {
  zip_uint64_t index;
  uint64_t size;
};

// Also true for devices, pipes and the like, and for attributes that cannot be read. For a Unix
// host the file mode is in the upper 16 bits: 0xA1FF0000 gives the mode 0xA1FF, a symbolic link. A
// mode without type bits passes as an ordinary file.
bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
  const mode_t mode = attributes >> 16;
  return system == kUnixHost && (S_ISLNK(mode) || (mode & S_IFMT && !S_ISREG(mode) && !S_ISDIR(mode)));
}

std::optional<std::string> ReadEntry(zip_t* archive, const Entry& entry) {
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, entry.index, 0),
                                                         zip_fclose);
  if (!file) return std::nullopt;
  // The buffer has the declared size, which Open has already held against the limits, so a longer
  // stream cannot make it grow.
  std::string bytes(entry.size, '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
    return std::nullopt;
  // One more byte is asked for: 0 means that the data ends where it should, and a read error,
  // which is negative, refuses the entry too.
  char extra = 0;
  if (zip_fread(file.get(), &extra, 1) != 0) return std::nullopt;  // Longer than it said.
  return bytes;
}

}  // namespace

bool Bundle::IsSafeEntryName(std::string_view name) {
  if (name.empty() || name.size() > 240 || name.front() == '/' || name.find('\\') != name.npos) return false;
  for (const char c : name) {
    // The cast keeps bytes from 0x80 up from counting as negative, so letters outside ASCII pass.
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  // Checks piece by piece. "a/b/" passes, as nothing is left after its last slash, while "a//b"
  // has an empty piece with a slash behind it and fails. "a..b" passes too, since only a whole
  // piece of dots is refused.
  for (std::string_view rest = name; !rest.empty();) {
    const size_t slash = rest.find('/');
    const std::string_view piece = rest.substr(0, slash);
    if (piece == ".." || piece == "." || (piece.empty() && slash != rest.npos)) return false;
    rest = slash == rest.npos ? std::string_view() : rest.substr(slash + 1);
  }
  return true;
}

std::string Bundle::SceneName(const std::string& path) { return fs::path(path).stem().string(); }

std::unique_ptr<Bundle> Bundle::Open(const std::string& file, const std::string& folder, std::string& error,
                                     const Limits& limits) {
  int code = 0;
  Zip archive(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!archive) {
    zip_error_t reason;
    zip_error_init_with_code(&reason, code);
    error = fmt::format("{} cannot be read as a bundle: {}", file, zip_error_strerror(&reason));
    zip_error_fini(&reason);
    return nullptr;
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<size_t>(count) > limits.entries) {
    error = fmt::format("{} holds too many files", file);
    return nullptr;
  }

  std::map<std::string, Entry> entries;
  uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    // libzip marks which fields it has filled in; name and size are used only when marked.
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      error = fmt::format("{}: entry {} cannot be read", file, i);
      return nullptr;
    }
    const std::string name = stat.name;
    if (!IsSafeEntryName(name) || IsLink(archive.get(), i)) {
      error = fmt::format("{}: the entry \"{}\" is refused", file, name);
      return nullptr;
    }
    // The file's own size is tested first, so an oversized entry is never added to the total. The
    // sum covers all entries, including those that are not unpacked later.
    if (stat.size > limits.file_bytes || (total += stat.size) > limits.total_bytes) {
      error = fmt::format("{} is too large", file);
      return nullptr;
    }
    // Folder entries are checked but not kept. If two entries share a name, the later one takes
    // the place.
    if (!name.ends_with('/')) entries[name] = {static_cast<zip_uint64_t>(i), stat.size};
  }

  const auto manifest_entry = entries.find(std::string(kManifest));
  const std::optional<std::string> manifest_text =
      manifest_entry == entries.end() ? std::nullopt : ReadEntry(archive.get(), manifest_entry->second);
  if (!manifest_text) {
    error = fmt::format("{} has no readable {}", file, kManifest);
    return nullptr;
  }

  auto bundle = std::make_unique<Bundle>();
  bundle->file_ = file;
  bundle->folder_ = folder;
  // Faults in the manifest or in a scene are thrown, and are turned into `error` here.
  try {
    const Markup manifest = ParseMarkup(*manifest_text, file + ":" + std::string(kManifest));
    if (manifest.tag != "Bundle") manifest.Fail("a bundle's manifest is a <Bundle>");
    bundle->name_ = manifest.Get("name", fs::path(file).stem().string());
    for (const Markup& scene : manifest.children) {
      // Other elements in the manifest are passed over.
      if (scene.tag != "Scene") continue;
      const std::string path = scene.Get<std::string>("file");
      const auto entry = entries.find(path);
      const std::optional<std::string> xml =
          entry == entries.end() ? std::nullopt : ReadEntry(archive.get(), entry->second);
      if (!xml) scene.Fail("there is no scene \"" + path + "\" in the bundle");
      bundle->scene_paths_.push_back(path);
      bundle->scenes_.push_back(ParseMarkup(*xml, file + ":" + path));
    }
  } catch (const std::exception& fault) {
    error = fault.what();
    return nullptr;
  }

  std::error_code ignored;
  fs::remove_all(folder, ignored);
  // create_directories also gives false when the folder is already there, for instance because it
  // could not be removed, so its presence is asked for separately.
  if (!fs::create_directories(folder, ignored) && !fs::is_directory(folder)) {
    error = "cannot make " + folder;
    return nullptr;
  }
  // The prefix is dropped: "assets/models/tree.xml" lands in the folder as "models/tree.xml". A
  // failure from here on removes the folder again, so that no half-unpacked bundle stays behind.
  for (const auto& [name, entry] : entries) {
    if (!name.starts_with(kAssets)) continue;
    const std::string path = name.substr(kAssets.size());
    // A bundle brings things for its scenes to use; it cannot bring a scene that the game would load by name.
    if (ToLower(path).starts_with("scenes/")) continue;
    const std::optional<std::string> bytes = ReadEntry(archive.get(), entry);
    if (!bytes) {
      error = fmt::format("{}: \"{}\" is cut short", file, name);
      fs::remove_all(folder, ignored);
      return nullptr;
    }
    try {
      WriteWholeFile(folder + "/" + path, *bytes);
    } catch (const std::exception& fault) {
      error = fault.what();
      fs::remove_all(folder, ignored);
      return nullptr;
    }
  }
  return bundle;
}

}  // namespace zav

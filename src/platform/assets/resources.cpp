/*
 * Keeps an index of content files by lower-case path and loads from it on request. The constructor
 * and AddSource fill the index; three caches sit on top of it, for loaded resources, parsed markup
 * and expanded libraries. Each is filled at the first request that succeeds, so RemoveSource has
 * to clear the matching entries from all of them as well as from the index. Lookups that find
 * nothing are not remembered, and can succeed once a source has been added.
 */
#include "platform/assets/resources.h"

#include <malloc.h>

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/expander.h"
#include "platform/assets/text.h"

namespace zav {
namespace fs = std::filesystem;
namespace {

// Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path is the last piece.
std::string_view LastPiece(std::string_view path) { return path.substr(path.rfind('/') + 1); }
std::string_view Folder(std::string_view path) {
  const size_t slash = path.rfind('/');
  return path.substr(0, slash == path.npos ? 0 : slash);
}

}  // namespace

void ThrowUnset(const char* what) { throw std::logic_error(fmt::format("an unset {} was used", what)); }

Resources::Resources(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      fs::path path = entry.path().lexically_relative(folder);
      // The key is taken first because replace_extension changes `path` itself. "Sounds/Click.WAV"
      // gets the key "sounds/click.wav" and the path "Sounds/Click".
      std::string key = ToLower(path.string());
      files_.try_emplace(std::move(key), File{path.replace_extension().string(), entry.path().string()});
    }
  }
}

// The walk reports errors through `error` and ends at the first one, so a folder that does not
// exist adds nothing.
size_t Resources::AddSource(const std::string& source, const std::string& folder) {
  size_t added = 0;
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    // is_regular_file follows links, so links need a test of their own to be left out.
    if (!entry->is_regular_file() || entry->is_symlink()) continue;
    fs::path path = entry->path().lexically_relative(folder);
    std::string key = ToLower(path.string());
    // try_emplace keeps an entry that is already there and then reports false, which counts as 0.
    added += files_
                 .try_emplace(std::move(key),
                              File{path.replace_extension().string(), entry->path().string(), source})
                 .second;
  }
  return added;
}

void Resources::RemoveSource(const std::string& source) {
  // An empty name marks the game's own files, which stay.
  if (source.empty()) return;
  std::set<std::string> paths;
  for (auto file = files_.begin(); file != files_.end();) {
    if (file->second.source != source) {
      ++file;
      continue;
    }
    // The path has to be read before the entry is erased; the caches are cleared by it below.
    paths.insert(ToLower(file->second.path));
    file = files_.erase(file);
  }
  // A library's entries are loaded under its own path, so removing "Items.xml" must also drop
  // "items/sword". Whoever still holds such a resource keeps it alive.
  const auto from_source = [&](const std::string& key) {
    return paths.contains(key) || paths.contains(ToLower(Folder(key)));
  };
  std::erase_if(loaded_, [&](const auto& entry) { return from_source(entry.first.second); });
  std::erase_if(sources_, [&](const auto& entry) { return from_source(entry.first); });
  std::erase_if(libraries_, [&](const auto& entry) { return from_source(entry.first); });
}

// The kind is part of the key, so one path can name resources of several types.
std::shared_ptr<Resource> Resources::Cached(std::type_index kind, std::string_view path, const Loader& load) {
  const std::pair key(kind, ToLower(path));
  if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;

  // Keys are sorted, so the search for "ui/button." lands on a file such as "ui/button.png" if
  // there is one. The comparison then rules out a mere neighbour. A path without a file, such as a
  // library entry, reaches the loader as it was asked for.
  const auto file = files_.lower_bound(key.second + ".");
  const bool is_file = file != files_.end() && EqualsIgnoringCase(file->second.path, path);
  const std::string own_path(is_file ? file->second.path : path);
  std::shared_ptr<Resource> resource = load(own_path);
  if (!resource) return nullptr;
  if (resource->name.empty()) resource->name = LastPiece(own_path);
  // Stored only after loading has succeeded: a loader that throws or gives null leaves no entry
  // behind.
  return loaded_[key] = resource;
}

void Resources::ThrowMissing(std::string_view path) {
  throw std::invalid_argument(fmt::format("there is no resource \"{}\"", path));
}

void Resources::ReleaseUnused() {
  // Releasing a material may leave its pictures unused.
  const auto unused = [](const auto& entry) {
    // A count of 1 means that the cache is the only holder.
    return entry.second.use_count() == 1 && !entry.second->keep_loaded;
  };
  while (std::erase_if(loaded_, unused) > 0) {
  }
  // What was freed goes back to the system, rather than waiting in the heap for allocations that may
  // never come.
  malloc_trim(0);
}

// The extension is appended as given, so it must be in lower case to match the keys.
std::optional<std::string> Resources::FindFile(std::string_view path, std::string_view extension) {
  const auto found = files_.find(ToLower(path).append(extension));
  if (found == files_.end()) return std::nullopt;
  files_used_.insert(found->second.on_disk);
  return found->second.on_disk;
}

std::vector<std::string> Resources::PathsIn(std::string_view folder) const {
  const std::string prefix = ToLower(folder) + "/";
  std::vector<std::string> paths;
  // Keys with the same prefix lie side by side, so the loop can stop at the first one without it.
  for (auto file = files_.lower_bound(prefix); file != files_.end() && file->first.starts_with(prefix);
       ++file) {
    // Another slash after the prefix means a deeper folder. Files that differ only in extension
    // give the same path twice.
    if (file->first.find('/', prefix.size()) == std::string::npos) paths.push_back(file->second.path);
  }
  return paths;
}

const Markup* Resources::FindSource(std::string_view path) {
  const std::string key = ToLower(path);
  if (const auto found = sources_.find(key); found != sources_.end()) return &found->second;
  const std::optional<std::string> file = FindFile(path, ".xml");
  if (!file) return nullptr;
  const std::optional<std::string> xml = ReadWholeFile(*file);
  if (!xml) throw ContentError(*file + ": cannot be read");
  // Map entries do not move when others are added, so the pointer holds until RemoveSource drops
  // this entry.
  return &sources_.emplace(key, ParseMarkup(*xml, *file)).first->second;
}

std::shared_ptr<const Markup> Resources::FindMarkup(std::string_view path) {
  const std::string key = ToLower(path);
  if (const auto found = libraries_.find(key); found != libraries_.end()) return found->second;
  if (const Markup* source = FindSource(path)) {
    auto expanded = std::make_shared<const Markup>(Expand(*source, *this));
    // Only these two kinds are kept expanded; any other root is expanded anew at each call.
    if (source->tag == "Library" || source->tag == "Table") libraries_[key] = expanded;
    return expanded;
  }

  // With no file of its own, "Items/sword" may be an entry of "Items.xml". The root's tag is
  // checked before the expansion, so that other files are not expanded for nothing.
  const Markup* library_source = FindSource(Folder(path));
  if (!library_source || library_source->tag != "Library") return nullptr;
  const std::shared_ptr<const Markup> library = FindMarkup(Folder(path));
  for (const Markup& entry : library->children) {
    // An entry goes by its key, or by its name if it has no key. The result points at the entry
    // but shares ownership of the whole library, which keeps the entry alive.
    if (EqualsIgnoringCase(entry.Get("key", entry.Get("name", "")), LastPiece(path)))
      return {library, &entry};
  }
  return nullptr;
}

std::optional<std::string> ReadWholeFile(const std::string& file) {
  std::error_code error;
  std::string bytes(fs::is_regular_file(file, error) ? fs::file_size(file, error) : 0, '\0');
  std::ifstream stream(file, std::ios::binary);
  // Reading fewer bytes than the size taken above fails as a whole; an empty file gives an empty
  // string, not nothing.
  if (error || !fs::is_regular_file(file, error) || !stream.read(bytes.data(), bytes.size()))
    return std::nullopt;
  return bytes;
}

void WriteWholeFile(const std::string& file, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(fs::path(file).parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary);
  // Flushing before the test brings out errors that would otherwise pass unnoticed when the stream
  // closes. A folder that could not be made shows up here too.
  if (!stream.write(bytes.data(), bytes.size()).flush()) throw std::runtime_error("cannot write " + file);
}

}  // namespace zav

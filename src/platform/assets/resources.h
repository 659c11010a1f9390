#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/markup.h"

namespace zav {

// Finds and caches content by path. A path has no extension and ignores case: "Sounds/Menu/click".
class Resources {
 public:
  // Folders to search; where two hold the same path, the earlier wins.
  explicit Resources(const std::vector<std::string>& folders);

  // Unset if there is no such resource.
  template <class T>
  Asset<T> Find(std::string_view path) {
    return std::static_pointer_cast<T>(Cached(typeid(T), path, [this](const std::string& name) {
      return std::shared_ptr<Resource>(T::Load(*this, name).shared());
    }));
  }
  // Throws std::invalid_argument if there is none.
  template <class T>
  Asset<T> Load(std::string_view path) {
    Asset<T> asset = Find<T>(path);
    if (!asset) ThrowMissing(path);
    return asset;
  }
  // Loads what an attribute names, blaming its line if that fails. Unset if it is absent or empty.
  template <class T>
  Asset<T> Load(const Markup& element, std::string_view attribute) {
    const std::string path = element.Get(attribute, "");
    Asset<T> asset = path.empty() ? nullptr : Find<T>(path);
    if (!asset && !path.empty()) element.Fail("there is no resource \"" + path + "\"");
    return asset;
  }
  // Drops what nothing uses and nothing has changed. Cheap.
  void ReleaseUnused();

  // Adds the files below `folder`, by their paths there, under the name `source`. The game's own paths and
  // those of earlier sources win: a source never replaces what is there. Gives how many it added.
  size_t AddSource(const std::string& source, const std::string& folder);
  // Forgets the files of a source, and whatever was loaded from them.
  void RemoveSource(const std::string& source);

  // The file for a path and an extension such as ".png".
  std::optional<std::string> FindFile(std::string_view path, std::string_view extension);
  // The paths of the files directly inside a folder, in order.
  std::vector<std::string> PathsIn(std::string_view folder) const;
  // The expanded root of "path.xml", or the entry of that name in the <Library> "folder.xml"; or null.
  std::shared_ptr<const Markup> FindMarkup(std::string_view path);
  // The root of "path.xml" as it is written; or null.
  const Markup* FindSource(std::string_view path);
  // Every file that has been asked for and found.
  const std::set<std::string>& files_used() const { return files_used_; }

 private:
  using Loader = std::function<std::shared_ptr<Resource>(const std::string& path)>;
  struct File {
    std::string path;  // In its own case, without the extension.
    std::string on_disk;
    std::string source;  // Empty for the game's own.
  };

  std::shared_ptr<Resource> Cached(std::type_index kind, std::string_view path, const Loader& load);
  [[noreturn]] static void ThrowMissing(std::string_view path);

  std::map<std::string, File> files_;  // By lower-case path with extension.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Resource>> loaded_;
  std::map<std::string, Markup> sources_;
  std::map<std::string, std::shared_ptr<const Markup>> libraries_;
  std::set<std::string> files_used_;
};

// Whole files, for content and tools; the player's data goes through platform/storage. Reading gives
// nothing if it fails; writing makes the folders, and throws if it fails.
std::optional<std::string> ReadWholeFile(const std::string& file);
void WriteWholeFile(const std::string& file, std::string_view bytes);

}  // namespace zav

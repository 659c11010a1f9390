#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/markup.h"

namespace zav {

// A map bundle: a zip holding "bundle.xml", the scenes that it lists and, below "assets/", the files that
// they use, by their resource paths. Nothing in it is trusted: its names are checked, its sizes bounded,
// and what it holds is only read, never run.
//
//   <Bundle name="Hills">
//     <Scene file="scenes/Hills.xml"/>
//   </Bundle>
class Bundle {
 public:
  struct Limits {
    size_t entries = 4096;
    uint64_t file_bytes = 64ull << 20;
    uint64_t total_bytes = 256ull << 20;
  };

  // Reads the zip at `file` and unpacks its assets into `folder`, which it empties first. Null, with the
  // reason in `error`, if the zip is cut short, faulty or unsafe.
  static std::unique_ptr<Bundle> Open(const std::string& file, const std::string& folder, std::string& error,
                                      const Limits& limits);
  static std::unique_ptr<Bundle> Open(const std::string& file, const std::string& folder,
                                      std::string& error) {
    return Open(file, folder, error, Limits{});
  }

  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  // Where its assets were unpacked: a folder of resources.
  const std::string& folder() const { return folder_; }
  // The scenes' paths in the zip, in the order of the manifest.
  const std::vector<std::string>& scene_paths() const { return scene_paths_; }
  // The scene as it is written; unexpanded.
  const Markup& SceneSource(size_t index) const { return scenes_.at(index); }
  // "scenes/Hills.xml" is the scene "Hills".
  static std::string SceneName(const std::string& path);

  // Whether an entry's name may be unpacked: relative, without "..", and plain text.
  static bool IsSafeEntryName(std::string_view name);

 private:
  std::string name_;
  std::string file_;
  std::string folder_;
  std::vector<std::string> scene_paths_;
  std::vector<Markup> scenes_;
};

}  // namespace zav

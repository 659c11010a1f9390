// Editor maps and tracks from mods, copied where the editor lists them.
#include <nlohmann/json.hpp>

#include <filesystem>

#include "mods/installed/mod_kind.h"
#include "mods/mod_manager.h"
#include "platform/assets/resources.h"
#include "platform/storage/files.h"

namespace zav {
namespace fs = std::filesystem;
namespace {

// False means either that the target was there already or that the copy failed; only the failure
// is logged. The status is that of a link itself, so even a link that leads nowhere counts as
// taken and is not written through.
bool CopyNew(const std::string& from, const std::string& to) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(to, error))) return false;
  fs::copy_file(from, to, error);
  if (error) LogError("Cannot copy {} to {}: {}", from, to, error.message());
  return !error;
}

// The sidecar of the player's own map names no mod.
std::string MetaId(const std::string& sidecar) {
  // A sidecar that cannot be read, is no JSON object or has no text "ID" gives an empty id instead
  // of an exception.
  const nlohmann::json meta = nlohmann::json::parse(ReadWholeFile(sidecar).value_or(""), nullptr, false);
  return meta.is_object() && meta.contains("ID") && meta["ID"].is_string() ? meta["ID"].get<std::string>()
                                                                           : "";
}

}  // namespace

void ModManager::ImportEditorMap(const Mod& mod) {
  const std::string editor = pathMod + "/TrackEditor";
  MakeFolders(editor);
  const std::string source = mod.content + "/" + mod.what.payload;
  const std::string copy = editor + "/" + mod.what.payload;
  const bool copied = CopyNew(source, copy);

  const std::string sidecar = source + ".modmeta";
  // The sidecar is written beside the mod's own file, so a later import finds it and skips this
  // whole block.
  if (!FileExists(sidecar)) {
    const std::string prefix = pathMod + "/";
    // The path is kept relative to pathMod: with /data as pathMod, /data/12/Hill/a.map is stored
    // as 12/Hill/a.map.
    const nlohmann::ordered_json meta = {
        {"ID", mod.id},
        {"ModName", mod.name},
        {"Mod_File_Path", source.starts_with(prefix) ? source.substr(prefix.size()) : ""}};
    if (const std::string error = ReplaceFile(sidecar, meta.dump(4)); !error.empty()) LogError("{}", error);
    // Beside the player's own map of that name, the sidecar would make it play the mod's file.
    const std::string copied_sidecar = copy + ".modmeta";
    if (copied || MetaId(copied_sidecar) == mod.id) {
      std::error_code error;
      fs::copy_file(sidecar, copied_sidecar, fs::copy_options::overwrite_existing, error);
      if (error) LogError("Cannot copy {}: {}", sidecar, error.message());
    }
  }

  if (FileExists(mod.content + "/preview.jpg")) {
    MakeFolders(editor + "/Previews");
    // Named after the map without its last extension: "Hill.map" gets Previews/Hill.jpg. A preview
    // that is there already is kept.
    CopyNew(mod.content + "/preview.jpg",
            editor + "/Previews/" + fs::path(mod.what.payload).stem().string() + ".jpg");
  }
  // The three lists grow together, whether or not anything was copied, so that one index means the
  // same mod in each.
  Previews.push_back(Screenshot(mod.content + "/preview", 512, 288));
  MapMods.push_back(mod.name);
  MapModsIds.push_back(mod.id);
}

}  // namespace zav

#pragma once

#include "platform/scene/component.h"

namespace zav {

class Picture;

// The installed mods, on the garage's camera. There is no way to install one, so it finds none.
class ModManager : public Component {
 public:
  List<Asset<Picture>> Previews;  // Of the map mods.

  // `mod` is the mod's folder and its bundle file, joined by ",".
  void LoadMapBundleScene(const std::string& mod);

  std::string InstallRoot() const;
  bool CheckIfModExists(const std::string& mod_id) const;
  void DeleteMod(const std::string& mod_id, const std::string& name);
  void ReloadModsFinal_Submit() {}
};

}  // namespace zav

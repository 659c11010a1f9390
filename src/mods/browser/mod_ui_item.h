#pragma once

#include "mods/browser/zav_mod_io.h"
#include "platform/scene/component.h"

namespace zav {

class Button;
class ModBrowser;
class ModBrowser_Cache;
class ModManager;
class Sprite;
class Text;

// A tile of the browser's list: the mod's picture, name, kind and author, and its buttons.
class Mod_UI_item : public Component {
 public:
  Ref<Sprite> Mod_Preview;
  Ref<Text> Mod_Name, Mod_Tag, Mod_Author;
  Ref<Object> Loading_UI;
  Ref<Button> MainButton, DownloadModButton, DeleteModButton;
  Ref<Object> CheckMark_Downloaded;
  Ref<ModManager> modmanager;
  Ref<ModBrowser> modbrowser;
  Ref<ModBrowser_Cache> Cache;
  int Modid = 0;

  void SetModName(const std::string& text);
  void SetModAuthor(const std::string& text);
  void SetModTag(const std::string& text);
  void SetModPreview(const std::string& url);
  // Only once a download has started: a tile looks installed when its mod is on the way.
  void DownloadingTrigger(bool started);
  void Fill(const ZavModIo::Mod& mod);
  // Shows the mod as installed or not, as its folder is there or not.
  void CheckIfInstalled();

  void OnFirstFrame() override;

 private:
  void ShowInstalled(bool installed);
};

// The first tag's name, or nothing for a mod without tags.
std::string FirstTagOf(const ZavModIo::Mod& mod);

}  // namespace zav

#pragma once

#include "mods/browser/mod_records.h"
#include "platform/scene/component.h"

namespace zav {

class Button;
class ModBrowser;
class ModBrowser_Cache;
class ModManager;
class Sprite;
class Text;

// A mod's tile in the browser's list.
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

  void Show(const ZavModIo::Mod& mod);
  // After the download button: installed only if a download started.
  void DownloadingTrigger(bool started);

  void OnFirstFrame() override;

 private:
  void ShowInstalled(bool installed);
};

// The first tag's name is a mod's kind.
std::string TagOf(const ZavModIo::Mod& mod);

}  // namespace zav

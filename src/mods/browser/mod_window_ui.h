#pragma once

#include <optional>

#include "mods/browser/mod_records.h"
#include "platform/scene/component.h"

namespace zav {

class Button;
class ModBrowser;
class ModBrowser_Cache;
class ModManager;
class Pager;
class Sprite;
class Text;

// The window of one mod: its pictures in a gallery that snaps from one to the next, its texts, and its
// download, update and delete buttons.
class ModWindowUI : public Component {
 public:
  std::optional<ZavModIo::Mod> ModInfo;
  Ref<ModManager> modmanager;
  Ref<ModBrowser> modBrowser;
  Ref<ModBrowser_Cache> Cache;
  Ref<Pager> Scroll_Beh;
  Ref<Object> Images_Parent;
  Ref<Sprite> Large_Image, Thumbnail_1, Thumbnail_2, Thumbnail_3;
  Ref<Text> Mod_Name, Mod_Tag, Mod_Author, Mod_Description, Mod_Summary;
  Ref<Object> DownloadModButton, DeleteModButton, UpdateModButton, UpdateModButton_Inactive;
  Ref<Object> Loading_Main_Image, Loading_Gallery_1_Image, Loading_Gallery_2_Image, Loading_Gallery_3_Image;

  void Load(const ZavModIo::Mod& mod);
  void CheckIfDownloaded();
  void DownloadButton();
  void UpdateButton();
  void DeleteButton();

  void OnActivate() override;
};

}  // namespace zav

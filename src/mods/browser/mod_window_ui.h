/*
 * Declares the window's state: the shown mod, the scene references it fills, and the actions its
 * buttons call. The references may be unset, and the code checks them before use.
 */
#pragma once

#include <optional>

#include "mods/browser/zav_mod_io.h"
#include "platform/scene/component.h"

namespace zav {

class Button;
class ModBrowser;
class ModBrowser_Cache;
class ModManager;
class Pager;
class RedirectWindow;
class Sprite;
class Text;

// The window of one mod: its pictures in a snapping gallery, its texts, and download, update, delete and
// report.
class ModWindowUI : public Component {
 public:
  // Empty until the first Show, and replaced by each later one; the button actions need it.
  std::optional<ZavModIo::Mod> ModInfo;
  Ref<ModManager> modmanager;
  Ref<ModBrowser> modBrowser;
  Ref<ModBrowser_Cache> Cache;
  Ref<Pager> Scroll_Beh;
  // Holds the frames of gallery images that exist; frames without an image are moved out to the
  // window's own object.
  Ref<Object> Images_Parent;
  Ref<Sprite> Large_Image, Thumbnail_1, Thumbnail_2, Thumbnail_3;  // Each thumbnail sits in a frame.
  Ref<Text> Mod_Name, Mod_Tag, Mod_Author, Mod_Description, Mod_Summary;
  Ref<Button> DownloadModButton, DeleteModButton, UpdateModButton, UpdateModButton_Inactive;
  Ref<Object> Loading_Main_Image, Loading_Gallery_1_Image, Loading_Gallery_2_Image, Loading_Gallery_3_Image;
  Ref<Button> ReportModButton;
  // The object that carries the component of the same name, which ReportButton looks up on it.
  Ref<Object> RedirectWindow;
  Ref<Object> ReportModHelpUI;

  void Show(const ZavModIo::Mod& mod);
  void SetModName(const std::string& text);
  void SetModAuthor(const std::string& text);
  void SetModTag(const std::string& text);
  void SetModSummary(const std::string& text);
  void SetModDescription(const std::string& text);
  // The slot is "Main_Image" or "Gallery_1" to "Gallery_3"; other names are ignored.
  void GetImages(const std::string& url, const std::string& slot);
  void CheckIfDownloaded();
  void DownloadButton();
  void DownloadingTrigger(bool started);
  void UpdateButton();
  void DeleteButton();
  void ReportButton();
  void UpdateScroll();

  void OnActivate() override;

 private:
  void ShowButtons(bool download, bool remove);
};

}  // namespace zav

#pragma once

#include <optional>

#include "mods/browser/mod_records.h"
#include "platform/scene/component.h"

namespace zav {

class Button;
class ModBrowser;
class ModBrowser_Cache;
class ModManager;
class Sprite;
class Text;

// A large tile of the browser: one of the maker's featured mods, or one of today's most downloaded.
class Featured_mod_big_item : public Component {
 public:
  bool custom_id = false;  // Featured; otherwise popular.
  std::string Custom_Title;
  std::string Custom_Picture;
  int item_id = 0;    // In the popular list.
  int mod_io_id = 0;  // Of a featured mod.
  Ref<Sprite> Mod_Preview;
  Ref<Text> Mod_Name, Mod_Tag, Mod_Author, Mod_Description;
  Ref<Object> Loading_UI;
  Ref<Button> MainButton, DownloadModButton, DeleteModButton;
  Ref<ModManager> modmanager;
  Ref<ModBrowser> modBrowser;
  Ref<ModBrowser_Cache> Cache;
  std::optional<ZavModIo::Mod> ModInfo;

  void InitUI(const std::optional<ZavModIo::Mod>& mod);
  void ReloadElement(bool custom);
  void CheckModStatusFile();
  void DownloadingTrigger();

  void OnCreate() override;
  void OnFirstFrame() override;
};

// The most recently updated mod, at the head of the browser.
class NewModWindow : public Component {
 public:
  Ref<ModBrowser> modbrowser;
  Ref<Sprite> Preview_Mod_Image;
  Ref<Text> Mod_Type_Label, Mod_Name_Label, Mod_Author_Label;
  Ref<Object> Loading_UI;
  std::optional<ZavModIo::Mod> mostRecentMod;

  void Show();
  void ShowModWindowUI();

 private:
  Routine FetchPicture(std::string url);
};

// "Check out this mod" when both are empty; at most 50 characters, on one line.
std::string ShortDescription(const ZavModIo::Mod& mod);
std::string reduce_string_lenght(const std::string& text);
// "Sound" for the engine sounds' tags.
std::string KindLabel(const ZavModIo::Mod& mod, bool skip_safe);

}  // namespace zav

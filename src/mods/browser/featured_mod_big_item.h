#pragma once

#include <optional>
#include <string>

#include "mods/browser/zav_mod_io.h"
#include "platform/scene/component.h"

namespace zav {

class Button;
class ModBrowser;
class ModBrowser_Cache;
class ModManager;
class Picture;
class Sprite;
class Text;

// A large tile of the showcase: a featured mod, chosen by the maker, or one of the popular mods of the day.
class Featured_mod_big_item : public Component {
 public:
  bool custom_id = false;  // A featured tile; else a popular one.
  std::string Custom_Title;
  std::string Custom_Picture;
  int item_id = 0;    // A popular tile's place in the popular list.
  int mod_io_id = 0;  // A featured tile's mod.
  Ref<Sprite> Mod_Preview;
  Ref<Text> Mod_Name, Mod_Tag, Mod_Author, Mod_Description;
  Ref<Object> Loading_UI;
  Ref<Button> MainButton, DownloadModButton, DeleteModButton;
  Ref<ModManager> modmanager;
  Ref<ModBrowser> modBrowser;
  Ref<ModBrowser_Cache> Cache;
  std::optional<ZavModIo::Mod> ModInfo;
  Asset<Picture> Custom_Picture_Cache, Trending_Picture_Cache;

  void InitUI(const std::optional<ZavModIo::Mod>& mod);
  void SetModPreview(const std::string& url);
  void ReloadElement(bool custom);
  void CheckModStatusFile();
  void DownloadingTrigger();
  void SetModName(const std::string& text);
  void SetModDescription(const std::string& text);
  void SetModTag(const std::string& text);
  void SetModAuthor(const std::string& text);

  void OnFirstFrame() override;
};

// The kind shown for a mod: "Sound" for the engine-sound tags.
std::string KindLabelOf(const ZavModIo::Mod& mod);
// Line breaks out, white space in one blank, and at most 50 characters.
std::string reduce_string_lenght(const std::string& text);

}  // namespace zav

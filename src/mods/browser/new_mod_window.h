#pragma once

#include <optional>

#include "mods/browser/zav_mod_io.h"
#include "platform/scene/component.h"

namespace zav {

class ModBrowser;
class Sprite;
class Text;

// The panel with the most recently updated mod.
class NewModWindow : public Component {
 public:
  Ref<ModBrowser> modbrowser;
  Ref<Sprite> Preview_Mod_Image;
  Ref<Text> Mod_Type_Label, Mod_Name_Label, Mod_Author_Label;
  Ref<Object> Loading_UI;
  std::optional<ZavModIo::Mod> mostRecentMod;

  void ShowModWindowUI();

  void OnCreate() override;
  void OnFirstFrame() override;
};

// Featured and popular mods are fetched when this starts.
class Featured_Mods_Init : public Component {
 public:
  Ref<ModBrowser> md_browser;

  void OnFirstFrame() override;
};

}  // namespace zav

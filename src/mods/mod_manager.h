#pragma once

#include <memory>

#include "mods/browser/zav_mod_io.h"
#include "mods/installed/mod_kind.h"
#include "platform/scene/component.h"

namespace zav {

class Bundle;
class ModBrowser;
class Template;
class Picture;
class Scene;
class Text;

// The installed mods, on the garage's camera. Each scan lists the mod folders in the install root, tells
// each one's kind from what it holds, and gives it a button in the mods page; a map gets a tile in the ride
// menu, and editor maps are copied where the editor lists them.
class ModManager : public Component {
 public:
  // Below the data folder; empty takes the mod service's folder for the game id of the settings.
  std::string targetDirectory;
  std::string pathMod;  // The data folder, once scanned.

  // Parallel, one entry per mod folder in listing order.
  List<std::string> Mod_Path;  // Whole paths.
  List<std::string> Mod_PathSnapshot;
  List<std::string> Mods;    // Content folder names, which are the mods' names.
  List<std::string> ModIds;  // The mod folders' names.
  List<std::string> file;    // What decided the kind, or "Empty".
  // Parallel, one entry per map, and only ever added to: tiles refer to their pictures by index.
  List<std::string> MapMods;
  List<std::string> MapModsIds;
  List<Asset<Picture>> Previews;

  bool FirstLoad = true;
  bool ReloadRequired = false;
  int suit_children_count = 0;
  int helmet_children_count = 0;
  std::string delete_mod_id;

  Ref<Object> Mods_UI;  // The list of mod buttons.
  Asset<Template> Mods_Button;
  Asset<Template> Maps_Button;
  Asset<Template> Box_Button;  // A suit or helmet picker's entry.
  Ref<Object> Suit_UI, Helmet_UI;
  Ref<Object> Levels_UI;  // The ride menu's list of mod maps; its first three tiles are its own.
  Asset<Picture> NoImage;
  Ref<Object> DeleteUI;
  Ref<Text> Delete_Description;
  Ref<Object> LegacyModsResolverWindow, LegacyModsResolverCompleteWindow;
  Ref<ModBrowser> Mod_Browser;  // The mod service's records, the update test and the mod window.
  List<Ref<Object>> MainUI;     // The garage's pages that the browser takes the place of.
  Ref<Object> ModsUI;           // The browser's page.

  // The bundle loaded last, which its scene needs for as long as it is ridden.
  static std::unique_ptr<Bundle> mBundle;

  // `mod` is the mod's folder and its bundle file, joined by ",".
  void LoadMapBundleScene(const std::string& mod);
  // Loads the first scene of a bundle file asleep, makes it inert and checks it, and only then hands it to
  // the loader. What it loaded before goes first.
  void OpenMapBundle(const std::string& file);

  void GetMods();
  void GetModsButton();
  void DeleteInstantModBrButtons();
  void ReloadModsFinal_Submit();
  void ReloadMods_ReturnButton();
  void checkifmodschanged();
  void SaveSnapshot() { Mod_PathSnapshot = Mod_Path; }
  void ReloadRequiredMessage() { ReloadRequired = true; }
  void DeleteMod(const std::string& mod_id, const std::string& name);
  void InitDelete();
  bool CheckIfModExists(const std::string& mod_id) const;
  // Opens the browser at the mod's window; for the room list too.
  void ViewRoomModMapInBrowser(const ZavModIo::Mod& mod);
  void NotificationPop(const std::string& text);
  void CheckLegacyMods();
  void ResolveLegacyMods();

  // `p` is the picture's path in the install root, without ".png": mod id, content folder and file name.
  void LoadSkin(const std::string& p);
  void LoadHelmet(const std::string& p);
  void LoadBikeSkin(const std::string& p);
  // `bike` is the model name, in capitals, whose engine the sounds in `path` replace.
  void SoundMod(const std::string& bike, const std::string& path, Ref<Object> apply, Ref<Object> remove);
  void RemoveSoundMod(const std::string& bike, const std::string& path, Ref<Object> apply,
                      Ref<Object> remove);
  // Mounts the model at `path` (without ".obj") on the garage bike.
  void LoadModelMod(const std::string& path);
  // A PNG or JPEG, squeezed into the size if it is larger; null if there is none.
  Asset<Picture> LoadPNG(const std::string& path, int width, int height) const;

  // The install root: the data folder and targetDirectory.
  std::string InstallRoot() const;
  // Its mods' folders, whole paths in listing order.
  std::vector<std::string> ModFolders() const;

  void OnCreate() override;

 private:
  struct Mod {
    size_t index;
    std::string id;
    std::string name;     // Of the content folder.
    std::string content;  // Its whole path.
    ModContent what;
  };
  void ScanOne(size_t index);
  Object& MakeButton(const Mod& mod);
  void OfferServiceActions(const Mod& mod, Object& button);
  void MakeMapTile(const Mod& mod);
  void MakeGearEntry(const Mod& mod, Object& button);
  void MakeSoundControls(const Mod& mod, Object& button);
  void ReapplyChoices(const Mod& mod);
  static std::string GearPath(const Mod& mod);
  void ImportEditorMap(const Mod& mod);
  void CopyTrack(const Mod& mod);
  Asset<Picture> Screenshot(const std::string& path_without_extension, int width, int height) const;
  Routine LoadAndSanitizeScene(std::string name);
  void UnloadBundle();
};

}  // namespace zav

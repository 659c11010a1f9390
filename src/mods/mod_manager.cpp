/*
 * Turns the folders in the install root into entries of the garage's menus. GetMods lists the
 * folders and fills the parallel lists, and ScanOne then classifies each mod, makes its button and
 * passes it by kind to the code for maps, tracks, sounds, models or gear. GetMods only adds
 * entries, so a reload first destroys the earlier ones, which it tells from the gear pickers' own
 * by child counts that OnCreate takes before its first scan. A confirmed delete and the move of
 * old mods end in that same reload, and the list of paths kept from each scan shows later whether
 * one is due.
 */
#include "mods/mod_manager.h"

#include <filesystem>

#include "editor/menu_track_editor_to_ui.h"
#include "garage/catalogue/motocross_garage.h"
#include "garage/store/marketplace_script.h"
#include "mods/browser/local_mod_info.h"
#include "mods/browser/mod_browser.h"
#include "mods/installed/mod_files.h"
#include "mods/installed/mod_kind.h"
#include "platform/assets/bundle.h"
#include "platform/assets/image.h"
#include "platform/assets/resources.h"
#include "platform/assets/text.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "race/main_camera.h"
#include "race/selection/menu_race_pick.h"
#include "race/selection/new_ui_map_preview.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace fs = std::filesystem;
namespace {

constexpr const char* kModServiceFolder = "mod_service";
constexpr int kFixedMapTiles = 3;  // The ride menu's own tiles at the head of its list of mod maps.

Ref<Button> ButtonOf(Object& object) { return object.GetInChildren<Button>(Search::kHiddenToo); }
void SetText(Object& object, const std::string& text) {
  if (const Ref<Text> label = object.GetInChildren<Text>(Search::kHiddenToo)) label->text = text;
}

}  // namespace

std::unique_ptr<Bundle> ModManager::mBundle;

ZAV_COMPONENT(ModManager) {
  ZAV_FIELDS(targetDirectory, pathMod, Mod_Path, Mod_PathSnapshot, Mods, ModIds, file, MapMods, MapModsIds,
             Previews, FirstLoad, ReloadRequired, suit_children_count, helmet_children_count, delete_mod_id,
             Mods_UI, Mods_Button, Maps_Button, Box_Button, Suit_UI, Helmet_UI, Levels_UI, NoImage, DeleteUI,
             Delete_Description, LegacyModsResolverWindow, LegacyModsResolverCompleteWindow, Mod_Browser,
             MainUI, ModsUI);
  ZAV_ACTIONS(LoadMapBundleScene, GetModsButton, DeleteInstantModBrButtons, ReloadModsFinal_Submit,
              ReloadMods_ReturnButton, ReloadRequiredMessage, InitDelete, CheckLegacyMods, ResolveLegacyMods);
}

void ModManager::OnCreate() {
  if (targetDirectory.empty()) {
    // For the game id 7 this is "mod_service/7/mods", which InstallRoot puts below the data
    // folder.
    targetDirectory = fmt::format("{}/{}/mods", kModServiceFolder, Use<Settings>().Get("mod_game_id"));
  }
  // Counted before GetMods adds entries: with 5 own suits and 2 from mods, a reload destroys
  // children 6 and 5 and stops.
  if (Suit_UI) suit_children_count = Suit_UI->ChildCount();
  if (Helmet_UI) helmet_children_count = Helmet_UI->ChildCount();
  GetMods();
}

std::string ModManager::InstallRoot() const { return Use<DataFolder>().PathOf(targetDirectory); }

std::vector<std::string> ModManager::ModFolders() const {
  std::vector<std::string> folders;
  // What an interrupted install left is no mod. As the scan and the change test both list through
  // here, it counts in neither.
  for (const std::string& name : FoldersIn(InstallRoot()))
    if (!IsInstallLeftover(name)) folders.push_back(InstallRoot() + "/" + name);
  return folders;
}

void ModManager::GetModsButton() {
  if (!std::exchange(FirstLoad, false)) return;
  GetMods();
}

void ModManager::GetMods() {
  pathMod = Use<DataFolder>().path();
  const std::string root = InstallRoot();
  if (!fs::is_directory(root)) {
    MakeFolders(root);
    return;
  }
  MakeFolders(pathMod + "/TrackEditor_Downloaded");
  // Comes before the listing, so that Mod_Path and the snapshot show the folders as the tidying
  // leaves them.
  TidyInterruptedInstalls(root);
  Mod_Path = ModFolders();
  SaveSnapshot();
  Mods.clear();
  ModIds.clear();
  for (const std::string& folder : Mod_Path) {
    const std::string content = ContentFolderName(folder);
    // A mod folder without a content folder still gets an entry, an empty one, so that one index
    // means the same mod in each list. For "root/12" holding "Hill" the entries are "root/12/Hill"
    // and "12".
    Mods.push_back(content.empty() ? "" : folder + "/" + content);
    ModIds.push_back(content.empty() ? "" : fs::path(folder).filename().string());
  }
  file.resize(Mods.size());
  for (size_t i = 0; i < Mod_Path.size(); ++i) ScanOne(i);
}

// Mods[i] comes in as the content folder's whole path and goes out as its name, so GetMods has to
// fill the list again before another call for the same index.
void ModManager::ScanOne(size_t i) {
  Mod mod{i, fs::path(Mod_Path[i]).filename().string()};
  // Without a content folder the mod folder stands in: "root/12" gives the name "12", and the kind
  // stays kEmpty, which titles it "12 (Incompatible)".
  mod.content = Mods[i].empty() ? Mod_Path[i] : Mods[i];
  mod.name = fs::path(mod.content).filename().string();
  if (!Mods[i].empty()) mod.what = ClassifyMod(mod.content);
  Mods[i] = mod.name;
  file[i] = mod.what.payload;

  Object& button = MakeButton(mod);
  Object& controls = button.Child(3);
  // Off unless the kind has something to apply; the sound, model and gear branches switch it on
  // again.
  controls.SetActive(false);
  ReapplyChoices(mod);
  switch (mod.what.kind) {
    case ModKind::kMap: MakeMapTile(mod); break;
    case ModKind::kEditorMap: ImportEditorMap(mod); break;
    case ModKind::kTrack: CopyTrack(mod); break;
    case ModKind::kSound: MakeSoundControls(mod, button); break;
    case ModKind::kModel: {
      Object& controls = button.Child(3);
      controls.SetActive(true);
      // Child(1) is the remove control, which only sounds use.
      controls.Child(1).SetActive(false);
      // The stem drops ".obj", which LoadModelMod must not be given: "bike.obj" in "root/12/Bike"
      // becomes "root/12/Bike/bike".
      const std::string path = mod.content + "/" + fs::path(mod.what.payload).stem().string();
      ButtonOf(controls.Child(0))->on_click.Listen(*this, [this, path] { LoadModelMod(path); });
      break;
    }
    case ModKind::kSuit:
    case ModKind::kHelmet:
    case ModKind::kPicture: MakeGearEntry(mod, button); break;
    default: break;
  }
}

// The choices made at an earlier visit.
void ModManager::ReapplyChoices(const Mod& mod) {
  // Gear needs two matches: the stored path must be this mod's, and the rider's pick must be
  // kModPick, so a path kept from an earlier pick does not bring the gear back.
  const Preferences& preferences = Use<Preferences>();
  const std::string p = GearPath(mod);
  if (mod.what.kind == ModKind::kSound && preferences.Has(ToUpper(mod.name) + "_modpath")) {
    // No controls are passed: MakeSoundControls runs later in the scan and sets both from the
    // preference.
    SoundMod(ToUpper(mod.name), mod.content, nullptr, nullptr);
  } else if (mod.what.kind == ModKind::kSuit && preferences.GetText("Mod_Suit_Path") == p &&
             preferences.GetInt("Rider_Suit") == MotocrossGarage::kModPick) {
    LoadSkin(p);
  } else if (mod.what.kind == ModKind::kHelmet && preferences.GetText("Mod_Helmet_Path") == p &&
             preferences.GetInt("Rider_Helmet") == MotocrossGarage::kModPick) {
    LoadHelmet(p);
  }
}

// Mod "12" with "Red/gear_suit.png" gives "12/Red/gear_suit". ReapplyChoices compares this with
// the stored path, so a change of form would lose the choices made before.
std::string ModManager::GearPath(const Mod& mod) {
  return mod.id + "/" + mod.name + "/" + fs::path(mod.what.payload).stem().string();
}

void ModManager::MakeSoundControls(const Mod& mod, Object& button) {
  Object& controls = button.Child(3);
  controls.SetActive(true);
  const Ref<Object> apply = controls.Child(0), remove = controls.Child(1);
  // A content folder "kx450" replaces the engine of "KX450", and the key "KX450_modpath" marks it
  // as applied.
  const std::string bike = ToUpper(mod.name);
  const bool applied = Use<Preferences>().Has(bike + "_modpath");
  apply->SetActive(!applied);
  remove->SetActive(applied);
  // [=] copies the whole mod, which is needed: it is a local of ScanOne and gone when the button
  // is pressed.
  ButtonOf(*apply)->on_click.Listen(*this, [=, this] { SoundMod(bike, mod.content, apply, remove); });
  ButtonOf(*remove)->on_click.Listen(*this, [=, this] { RemoveSoundMod(bike, mod.content, apply, remove); });
}

// A suit or helmet is also chosen among the garage's own; a skin only here.
void ModManager::MakeGearEntry(const Mod& mod, Object& button) {
  const std::string p = GearPath(mod);
  // Shared by the mod page's control and the picker's entry, so both put on the same thing.
  const auto wear = [this, p, kind = mod.what.kind] {
    kind == ModKind::kSuit ? LoadSkin(p) : kind == ModKind::kHelmet ? LoadHelmet(p) : LoadBikeSkin(p);
  };
  Object& controls = button.Child(3);
  controls.SetActive(true);
  controls.Child(1).SetActive(false);
  ButtonOf(controls.Child(0))->on_click.Listen(*this, wear);
  const Ref<Object> picker = mod.what.kind == ModKind::kSuit     ? Suit_UI
                             : mod.what.kind == ModKind::kHelmet ? Helmet_UI
                                                                 : nullptr;
  if (!picker) return;
  // The entry has to lie behind the picker's own children, since a reload destroys from the
  // counted number upwards.
  Object& entry = world().Instantiate(*Box_Button);
  entry.SetParent(picker, Keep::kLocalPose);
  entry.SetLocalScale(Vec3(1));
  entry.SetName(mod.name);
  SetText(entry.Child(1), mod.name);
  entry.Child(2).SetActive(true);
  // Screenshot adds ".jpg" itself. An icon that is there but cannot be decoded shows NoImage, not
  // the preview.
  const bool has_icon = FileExists(mod.content + "/icon.jpg");
  entry.Child(0).GetInChildren<Sprite>(Search::kHiddenToo)->picture =
      has_icon ? Screenshot(mod.content + "/icon", 128, 128) : Screenshot(mod.content + "/preview", 150, 84);
  ButtonOf(entry)->on_click.Listen(*this, [this, wear] {
    wear();
    Get<MarketplaceScript>()->Checking(-1);
  });
}

Object& ModManager::MakeButton(const Mod& mod) {
  Object& button = world().Instantiate(*Mods_Button);
  button.SetParent(Mods_UI, Keep::kLocalPose);
  button.SetLocalScale(Vec3(1));
  button.SetName(mod.name);
  button.Child(1).Child(0).GetInChildren<Sprite>(Search::kHiddenToo)->picture =
      Screenshot(InstallRoot() + "/" + mod.id + "/" + mod.name + "/preview", 150, 84);
  SetText(button.Child(2), mod.name + TitleSuffix(mod.what.kind));
  Object& action = button.Child(4);
  SetText(action.Child(2), "Delete");
  ButtonOf(action)->on_click.Listen(*this, [this, id = mod.id, name = mod.name] { DeleteMod(id, name); });
  button.Child(6).SetActive(false);
  // Comes after the Delete press is attached and Child(6) is hidden, as it may replace the one and
  // undo the other.
  OfferServiceActions(mod, button);
  SetText(button.Child(5),
          "Total size: <b>" + SizeOnDisk(InstallRoot() + "/" + mod.id + "/" + mod.name + "/") + "</b>");
  return button;
}

void ModManager::MakeMapTile(const Mod& mod) {
  Object& tile = world().Instantiate(*Maps_Button);
  tile.SetParent(Levels_UI, Keep::kLocalPose);
  tile.SetLocalScale(Vec3(1));
  tile.SetName(mod.name);
  // Read before the push below, so it is the index that this tile's own picture will get: with 4
  // previews held, 4. The three lists are pushed together to stay parallel.
  const int preview = static_cast<int>(Previews.size());
  NewUIMapPreview& map = *tile.Get<NewUIMapPreview>();
  map.Mod_Button = true;
  map.Map_To_Load = mod.id + "/" + mod.name + "," + mod.what.payload;
  map.Mod_Name = mod.name;
  map.Mod_Id = mod.id;
  map.Game_Type = "FREE RIDE";
  // The preview stays where the ride menu shows every map's.
  ButtonOf(tile)->on_click.Listen(*this, [this, preview] { Get<Menu_RacePick>()->LoadPreview(preview); });
  map.title->text = mod.name;
  Previews.push_back(Screenshot(InstallRoot() + "/" + mod.id + "/" + mod.name + "/preview", 512, 288));
  MapMods.push_back(mod.name);
  MapModsIds.push_back(mod.id);
  tile.Child(0).GetInChildren<Sprite>(Search::kHiddenToo)->picture = Previews.back();
}

void ModManager::CopyTrack(const Mod& mod) {
  const std::string copy = pathMod + "/TrackEditor_Downloaded/" + mod.what.payload;
  // A copy made by an earlier scan is left alone, and so is a file of the same name from another
  // mod. GetMods has made the folder by now.
  if (FileExists(copy)) return;
  std::error_code error;
  fs::copy_file(mod.content + "/" + mod.what.payload, copy, error);
  if (error) LogError("Cannot copy {}: {}", mod.what.payload, error.message());
}

Asset<Picture> ModManager::Screenshot(const std::string& path, int width, int height) const {
  const std::optional<std::string> bytes = ReadWholeFile(path + ".jpg");
  std::optional<Image> image = bytes ? DecodeImage(*bytes) : std::nullopt;
  if (!image) return NoImage;
  // Being over in one direction is enough: asked for 512 by 288, a picture of 600 by 200 is
  // resized and one of 400 by 225 stays as it is.
  if (image->width > width || image->height > height) *image = image->Resized(width, height);
  return MakeAsset<Picture>(std::move(*image));
}

void ModManager::DeleteInstantModBrButtons() {
  if (Levels_UI) {
    // From the last child down, so that a destroyed one does not shift the indexes still to come.
    for (int i = Levels_UI->ChildCount() - 1; i >= kFixedMapTiles; --i) Levels_UI->Child(i).Destroy();
  }
  if (Mods_UI) Mods_UI->DestroyChildren();
  for (const auto& [picker, own] :
       {std::pair(Suit_UI, suit_children_count), {Helmet_UI, helmet_children_count}}) {
    if (!picker) continue;
    for (int i = picker->ChildCount() - 1; i >= own; --i) picker->Child(i).Destroy();
  }
  GetMods();
}

// The editor's list is made again after the scan, so that it holds the maps that the scan has just copied.
void ModManager::ReloadModsFinal_Submit() {
  DeleteInstantModBrButtons();
  if (const Ref<Menu_TrackEditorToUI> editor_maps = OnMainCamera<Menu_TrackEditorToUI>(world()))
    editor_maps->ReloadButtons();
  ReloadRequired = false;
}

void ModManager::ReloadMods_ReturnButton() {
  checkifmodschanged();
  if (ReloadRequired) ReloadModsFinal_Submit();
}

void ModManager::checkifmodschanged() {
  const std::vector<std::string> now = ModFolders();
  // Both lists are sorted by name, so a plain comparison finds a folder added, removed or renamed;
  // what lies inside is not looked at. An empty snapshot asks for a reload at any rate.
  ReloadRequired = Mod_PathSnapshot.empty() ||
                   now != std::vector<std::string>(Mod_PathSnapshot.begin(), Mod_PathSnapshot.end());
}

void ModManager::DeleteMod(const std::string& mod_id, const std::string& name) {
  DeleteUI->SetActive(true);
  delete_mod_id = mod_id;
  Delete_Description->text = "Are you sure you want to delete " + name + "?";
}

void ModManager::InitDelete() {
  // An empty id would make this path the install root itself, and one with "/" could reach inside
  // a mod, so both are refused before the disk is touched.
  const std::string path = InstallRoot() + "/" + delete_mod_id;
  // Only a mod's own folder, directly in the install root.
  if (delete_mod_id.empty() || !Bundle::IsSafeEntryName(delete_mod_id) ||
      delete_mod_id.find('/') != std::string::npos) {
    return LogWarning("Directory does not exist. {}", path);
  }
  std::error_code error;
  // symlink_status looks at the link and not at its target, so a link in the place of a mod folder
  // is refused.
  if (!fs::is_directory(fs::symlink_status(path, error)))
    return LogWarning("Directory does not exist. {}", path);
  fs::remove_all(path, error);
  // No reload after a failure: the button stays and the delete can be tried again.
  if (error) return LogError("Error deleting directory: {}", error.message());
  LogInfo("Directory deleted: {}", path);
  ReloadModsFinal_Submit();
}

bool ModManager::CheckIfModExists(const std::string& mod_id) const {
  // The empty id is ruled out first, because its path would be the install root, which exists
  // after a scan.
  return !mod_id.empty() && fs::exists(InstallRoot() + "/" + mod_id);
}

void ModManager::ViewRoomModMapInBrowser(const ZavModIo::Mod& mod) {
  for (const Ref<Object>& page : MainUI) {
    if (page) page->SetActive(false);
  }
  if (ModsUI) ModsUI->SetActive(true);
  if (Mod_Browser) Mod_Browser->LoadModWindow(mod);
}

void ModManager::NotificationPop(const std::string& text) {
  if (const Ref<BaseNotifications> notifications = world().FindFirst<BaseNotifications>())
    notifications->NotificationPop(text);
}

void ModManager::CheckLegacyMods() {
  if (LegacyModsResolverWindow && fs::is_directory(Use<DataFolder>().PathOf("Mods")))
    LegacyModsResolverWindow->SetActive(true);
}

void ModManager::ResolveLegacyMods() {
  const std::string source = Use<DataFolder>().PathOf("Mods");
  std::error_code error;
  if (!fs::is_directory(source, error)) return;
  if (fs::is_empty(source, error)) {
    LogInfo("Legacy Mods folder exists but empty");
    fs::remove_all(source, error);
    return;
  }
  LogInfo("Legacy Mods folder exists and has mods");
  const std::string destination = InstallRoot();
  // What did not move stays where it was, for another try.
  if (!MoveFolderContents(source, destination)) return;
  // Reached only after a move without a fault; takes whatever is still in the old folder.
  fs::remove_all(source, error);
  LogInfo("Mods moved from '{}' to '{}' and source folder deleted.", source, destination);
  DeleteInstantModBrButtons();
  if (LegacyModsResolverCompleteWindow) LegacyModsResolverCompleteWindow->SetActive(true);
}

}  // namespace zav

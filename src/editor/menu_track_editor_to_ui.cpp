/*
 * Fills the editor-map menu from the map folder and turns its button presses into scene loads,
 * deletions and zip exports. ReloadButtons clears the old buttons and tiles, then LoadFiles makes
 * a management button and a ride tile for the listed maps, tied to them by name or by an index
 * into Previews. Opening a listed map goes through OpenInEditor, which sets the shared level file
 * name before a scene is loaded. Deleting and sharing take two steps: the first stores the name,
 * the second acts on it.
 */
#include "editor/menu_track_editor_to_ui.h"

#include "editor/example_game_editor.h"
#include "editor/example_game_load_save.h"
#include "editor/maps/editor_map_files.h"
#include "editor/maps/editor_map_sidecar.h"
#include "editor/maps/editor_map_zip.h"
#include "editor/tiles/track_editor.h"
#include "platform/assets/image.h"
#include "platform/assets/resources.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_field.h"
#include "race/host/ride_engine.h"
#include "race/selection/menu_race_pick.h"
#include "race/selection/new_ui_map_preview.h"

#include <filesystem>
#include "shell/interface/canvas_screen_ratio_adjustment.h"
#include "shell/loading/load_un_load.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

// Text on the object itself wins over that of a descendant called "Label"; with neither, nothing
// is written.
void SetLabel(Object& holder, const std::string& text) {
  if (const Ref<Text> label = holder.Get<Text>()) {
    label->text = text;
  } else if (const Ref<Object> inner = holder.FindDescendant("Label")) {
    if (const Ref<Text> found = inner->Get<Text>()) found->text = text;
  }
}

void SetPicture(Object& holder, const Asset<Picture>& picture) {
  if (const Ref<Sprite> sprite = holder.Get<Sprite>()) {
    sprite->picture = picture;
    sprite->color = kWhite;
  }
}

void OnPress(Component& owner, Object& button, std::function<void()> call) {
  if (const Ref<Button> pressed = button.Get<Button>()) pressed->on_click.Listen(owner, std::move(call));
}

}  // namespace

ZAV_COMPONENT(Menu_TrackEditorToUI) {
  ZAV_FIELDS(canvasratio, ContentUI, ContentFreeRideUI, ContentFreeRideUI_tablet, Free_Button, Track_Button,
             Track_Mod_Button, Track_Name_Create_Textbox, Name_Refusal, No_Maps, Delete_window, Export_window,
             Export_window_Label, notifications, NoPreview, Preview_Map_Play_Parent, Tracks, DLCTracks,
             DLCSXTracks, Previews, DeleteMap_String, sharemodname);
  ZAV_ACTIONS(ShowButtons, ReloadButtons, OpenAdvanceEditor, PlayTrack, LoadTrack, CreateNew_AdvMapEditor,
              DeleteMap_Button, DeleteMap_Confirm, Share_Button, ExportToZip, TrackEditorMode,
              NotificationPop, LoadFilesSX, LoadFilesDLC, LoadFilesSXDLC, RemoveUIButtons,
              RemoveUIFreeButtons);
}

// The tiles join the ride menu's list as soon as the garage opens.
void Menu_TrackEditorToUI::OnFirstFrame() {
  ReloadButtons();
  // A refusal stands only while the name it refused does.
  if (Track_Name_Create_Textbox) {
    Track_Name_Create_Textbox->on_changed.Listen(*this, [this](const std::string& name) {
      if (Name_Refusal && EditorMapFiles::IsValidMapName(name)) Name_Refusal->object().SetActive(false);
    });
  }
}

// Without a canvasratio the wide layout is assumed.
Ref<Object> Menu_TrackEditorToUI::TileContainer() const {
  return !canvasratio || canvasratio->IsWide ? ContentFreeRideUI : ContentFreeRideUI_tablet;
}

void Menu_TrackEditorToUI::ReloadButtons() {
  // Both removals come first, since LoadFiles only adds and would otherwise double the buttons and
  // tiles.
  RemoveUIButtons();
  RemoveUIFreeButtons();
  LoadFiles();
}

void Menu_TrackEditorToUI::RemoveUIButtons() {
  // This also restarts the preview indices at 0, because LoadFiles takes the next one from the
  // size of Previews.
  Previews.clear();
  resources().ReleaseUnused();
  if (ContentUI) ContentUI->DestroyChildren();
}

void Menu_TrackEditorToUI::RemoveUIFreeButtons() {
  if (const Ref<Object> tiles = TileContainer()) {
    for (const Ref<Object>& tile : tiles->Children()) {
      // The prefix matches both types that AddTile gives, "TRACKEDITOR" and "TRACKEDITOR_MOD", and
      // leaves the container's other tiles alone.
      if (tile->Get<NewUIMapPreview>() && tile->Get<NewUIMapPreview>()->Game_Type.starts_with("TRACKEDITOR"))
        tile->Destroy();
    }
  }
}

// `path` comes without its extension. A missing file and one that cannot be decoded both end in
// NoPreview.
Asset<Picture> Menu_TrackEditorToUI::DownloadScreenshot(const std::string& path) {
  if (const std::optional<std::string> bytes = ReadWholeFile(path + ".jpg")) {
    if (std::optional<Image> picture = DecodeImage(*bytes)) return MakeAsset<Picture>(std::move(*picture));
  }
  LogInfo("Cant find: {}.jpg", path);
  return NoPreview;
}

void Menu_TrackEditorToUI::LoadFiles() {
  const std::string folder = EditorMapFiles::Folder(world());
  Tracks.clear();
  // Shown up front, so that it stays when the folder is missing and the method returns early; the
  // last line hides it if maps were found.
  if (No_Maps) No_Maps->SetActive(true);
  if (std::error_code error; !std::filesystem::is_directory(folder, error)) {
    MakeFolders(folder);
    return;
  }
  for (const std::string& name : EditorMapFiles::ListMaps(world())) {
    Tracks.push_back(name);
    // Taken before the icon is added, so it is the place that the icon will have: the third map
    // gets 2 while Previews holds two. NoPreview is added as well, which keeps later indices
    // right.
    const int preview = static_cast<int>(Previews.size());
    const Asset<Picture> icon = DownloadScreenshot(folder + "/Previews/" + name);
    AddManagementButton(name, icon);
    Previews.push_back(icon);
    if (!AddTile(name, icon, preview)) break;
  }
  if (No_Maps) No_Maps->SetActive(Tracks.empty());
}

void Menu_TrackEditorToUI::AddManagementButton(const std::string& name, const Asset<Picture>& icon) {
  if (!ContentUI || !Track_Button) return;
  Object& button = world().Instantiate(*Track_Button, {.parent = ContentUI});
  button.SetName(name);
  // The template's children are used by position: 0 holds the picture's object, 1 is the label, 2
  // plays, 3 edits, 4 deletes and 5 shares. With fewer than six, the button is named but not
  // wired.
  if (button.ChildCount() < 6) return;
  if (button.Child(0).ChildCount() > 0) SetPicture(button.Child(0).Child(0), icon);
  SetLabel(button.Child(1), name);
  // Captured by value, since `name` is only a reference and the press comes after the loop has
  // ended.
  OnPress(*this, button.Child(2), [this, name] { PlayTrack(name, false, "local"); });
  OnPress(*this, button.Child(3), [this, name] { LoadTrack(name, false, "local"); });
  OnPress(*this, button.Child(4), [this, name] { DeleteMap_Button(name); });
  OnPress(*this, button.Child(5), [this, name] { Share_Button(name); });
  button.Child(5).SetActive(true);
}

// True lets the caller go on to the next map, also when there is no container or template. False
// comes only from a record that Read refuses, before a tile is made, and ends the listing.
bool Menu_TrackEditorToUI::AddTile(const std::string& name, const Asset<Picture>& icon, int preview) {
  const Ref<Object> tiles = TileContainer();
  if (!tiles || !Free_Button) return true;
  // For the map "Dunes" this is "Dunes.zavadvmap.modmeta" in the map folder; without that file the
  // tile gets the plain type.
  const std::string sidecar_path = EditorMapFiles::MapPath(world(), name) + ".modmeta";
  std::optional<EditorMapSidecar> sidecar;
  if (FileExists(sidecar_path)) {
    sidecar = EditorMapSidecar::Read(world(), sidecar_path);
    if (!sidecar) return false;
  }
  Object& tile = world().Instantiate(*Free_Button, {.parent = tiles});
  tile.SetName(name);
  const Ref<NewUIMapPreview> map = tile.Get<NewUIMapPreview>();
  if (tile.ChildCount() > 0) SetPicture(tile.Child(0), icon);
  if (map) {
    map->Editor_Map_Name = name;
    map->Mod_Button = true;
    map->Game_Type = sidecar ? "TRACKEDITOR_MOD" : "TRACKEDITOR";
    // A record gives a path relative to the data folder, while a map without one goes by its bare
    // name; Game_Type tells the two apart.
    map->Map_To_Load = sidecar ? sidecar->Mod_File_Path : name;
    map->Mod_Id = sidecar ? sidecar->ID : "";
    // The record's name is used only along with an ID; otherwise the file's name stands.
    map->Mod_Name = sidecar && !sidecar->ID.empty() ? sidecar->ModName : name;
    map->PreviewLocal = preview;
    if (map->title) map->title->text = name;
  }
  // A map that came through the mods is someone else's.
  const bool from_mods = sidecar && !sidecar->ID.empty();
  if (const Ref<Object> marker = tile.FindDescendant("ModMarker")) marker->SetActive(from_mods);
  if (const Ref<Object> words = tile.FindDescendant("Words"); words && from_mods)
    SetLabel(*words, "From mods");
  // The press hands over only the index, so Previews must keep its order as long as the tile
  // exists.
  OnPress(*this, tile, [this, preview] {
    const Ref<Menu_RacePick> menu = Get<Menu_RacePick>();
    if (!menu) return;
    menu->LoadPreviewTrackEditor(preview);
    if (Preview_Map_Play_Parent) menu->SetPreviewMapUIParent(Preview_Map_Play_Parent);
  });
  return true;
}

void Menu_TrackEditorToUI::PlayTrack(const std::string& track, bool dlc, const std::string& type) {
  // Without this stop the scene would open with the level file name of an earlier choice.
  if (!OpenInEditor(track, dlc, type, false)) return;
  Get<LoadUnLoad>()->Load_Without_Engine("LE_ExampleGame");
}

void Menu_TrackEditorToUI::LoadTrack(const std::string& track, bool dlc, const std::string& type) {
  if (!OpenInEditor(track, dlc, type, true)) return;
  // Set before the load, as CreateNew_AdvMapEditor does for an existing map, so that the editor
  // opens the file rather than an empty map.
  ExampleGame_Editor::m_isComingBackFromGame = true;
  Get<LoadUnLoad>()->Load_Without_Engine("LE_ExampleEditor");
}

// Names the level file for the scene about to open; false if there is nothing to open.
bool Menu_TrackEditorToUI::OpenInEditor(const std::string& track, bool dlc, const std::string& type, bool) {
  TrackEditorMode(true);
  if (type != "local") return false;
  std::string path;
  // With dlc, `track` is a path relative to the data folder, such as "Mods/Dunes.zavadvmap";
  // without it, a bare name such as "Dunes", which becomes "TrackEditor/Dunes.zavadvmap".
  if (dlc) {
    if (!EditorMapSidecar::IsSafeMapPath(world(), track)) {
      LogError("Menu_TrackEditorToUI: the map '{}' lies outside the data folder.", track);
      return false;
    }
    path = track;
  } else {
    if (!EditorMapFiles::IsValidMapName(track)) {
      LogError("Menu_TrackEditorToUI: '{}' is not a map's name.", track);
      return false;
    }
    RideEngine::isEditorRequired = true;
    RideEngine::isMultiplayerAllowed = false;
    path = EditorMapFiles::RelativeMapPath(track);
  }
  ExampleGame_LoadSave::LEVEL_FILE_NAME = path;
  return true;
}

void Menu_TrackEditorToUI::CreateNew_AdvMapEditor() {
  const std::string name = Track_Name_Create_Textbox ? Track_Name_Create_Textbox->text : "";
  // Checked before a path is built from the typed text, since a name with a slash could lead out
  // of the map folder.
  if (!EditorMapFiles::IsValidMapName(name)) {
    LogWarning("Menu_TrackEditorToUI: CreateNew_AdvMapEditor: '{}' cannot be a map's name.", name);
    if (Name_Refusal) {
      Name_Refusal->text = "A map's name may not be empty, nor be . or ..,\nnor hold / \\ : * ? \" < > |";
      Name_Refusal->object().SetActive(true);
    }
    return;
  }
  if (Name_Refusal) Name_Refusal->object().SetActive(false);
  // A new map may share its name with an old one: then the old one opens, rather than an empty map that
  // the first save would write over it.
  const bool exists = FileExists(EditorMapFiles::MapPath(world(), name));
  RideEngine::isEditorRequired = true;
  RideEngine::isMultiplayerAllowed = false;
  ExampleGame_LoadSave::LEVEL_FILE_NAME = EditorMapFiles::RelativeMapPath(name);
  ExampleGame_Editor::m_isComingBackFromGame = exists;
  Get<LoadUnLoad>()->Load_Without_Engine("LE_ExampleEditor");
}

void Menu_TrackEditorToUI::OpenAdvanceEditor() {
  RideEngine::isEditorRequired = true;
  RideEngine::isMultiplayerAllowed = false;
  // Its own level file, apart from the player's maps.
  ExampleGame_LoadSave::LEVEL_FILE_NAME = "level.txt";
  // The flag is static, so a true left by LoadTrack must be cleared here.
  ExampleGame_Editor::m_isComingBackFromGame = false;
  Get<LoadUnLoad>()->Load_Without_Engine("Advance Editor");
}

void Menu_TrackEditorToUI::DeleteMap_Button(const std::string& name) {
  // Kept for DeleteMap_Confirm, which takes no name of its own.
  DeleteMap_String = name;
  if (!Delete_window) return;
  Delete_window->SetActive(true);
  if (const Ref<Object> text = Delete_window->FindDescendant("Message"))
    SetLabel(*text, "Are you sure you want to delete the following map?  \n\n" + name);
}

void Menu_TrackEditorToUI::DeleteMap_Confirm() {
  // An empty or unusable name removes nothing, but the window still closes and the list is
  // rebuilt.
  if (EditorMapFiles::IsValidMapName(DeleteMap_String)) {
    const std::string map = EditorMapFiles::MapPath(world(), DeleteMap_String);
    const std::string icon = EditorMapFiles::IconPath(world(), DeleteMap_String);
    if (FileExists(map)) RemovePath(map);
    if (FileExists(icon)) RemovePath(icon);
  }
  if (Delete_window) Delete_window->SetActive(false);
  ReloadButtons();
}

void Menu_TrackEditorToUI::Share_Button(const std::string& name) {
  if (Export_window) Export_window->SetActive(true);
  // ExportToZip reads this later. The path shown below is built in the same way as the one it
  // writes to, so the two must change together.
  sharemodname = name;
  if (Export_window_Label) {
    Export_window_Label->text = "Export your mod to a mod zip file\n\nFile location: " +
                                Use<DataFolder>().PathOf("ShareMods/" + name + ".zip");
  }
}

void Menu_TrackEditorToUI::ExportToZip() {
  if (sharemodname.empty()) {
    LogInfo("No Map Selected");
    return;
  }
  if (!EditorMapFiles::IsValidMapName(sharemodname)) return;
  const std::string map = EditorMapFiles::MapPath(world(), sharemodname);
  if (!FileExists(map)) return;
  LogInfo("File exists .. zipping");
  // For "Dunes" the zip holds "Dunes/Dunes.zavadvmap" and, if there is an icon,
  // "Dunes/preview.jpg": one folder with the map's name, and a fixed name for the picture.
  std::vector<EditorMapZip::Entry> entries{{sharemodname + "/" + sharemodname + ".zavadvmap", map}};
  const std::string icon = EditorMapFiles::IconPath(world(), sharemodname);
  if (FileExists(icon)) entries.push_back({sharemodname + "/preview.jpg", icon});
  const std::string zip = Use<DataFolder>().PathOf("ShareMods/" + sharemodname + ".zip");
  // After a failure the window stays open and the stored name stands, so the export can be tried
  // again.
  if (const std::string failure = EditorMapZip::Write(zip, entries); !failure.empty()) {
    LogError("Menu_TrackEditorToUI: ExportToZip: {}", failure);
    return;
  }
  LogInfo("Zip Saved!");
  NotificationPop("The map was exported to a zip successfully!");
  if (Export_window) Export_window->SetActive(false);
}

void Menu_TrackEditorToUI::NotificationPop(const std::string& text) {
  if (notifications) {
    notifications->NotificationPop(text);
  } else {
    LogWarning("Notification: {}", text);
  }
}

void Menu_TrackEditorToUI::ListFolder(const std::string& folder, const std::string& extension,
                                      const Asset<Template>& button, const std::string& suffix, bool dlc,
                                      const std::string& type, List<std::string>& names) {
  const std::string path = Use<DataFolder>().PathOf(folder);
  if (std::error_code error; !std::filesystem::is_directory(path, error)) {
    MakeFolders(path);
    return;
  }
  names.clear();
  // The prefix is needed: inside this method the member of the same name hides the free function.
  for (const std::string& file : zav::ListFolder(path)) {
    if (!file.ends_with(extension) || file.size() == extension.size()) continue;
    // "Dunes.zavtracksx" gives "Dunes"; `suffix` goes on the label only, and the press passes the
    // bare name.
    const std::string name = file.substr(0, file.size() - extension.size());
    names.push_back(name);
    if (!ContentUI || !button) continue;
    Object& made = world().Instantiate(*button, {.parent = ContentUI});
    if (made.ChildCount() > 1) SetLabel(made.Child(1), name + suffix);
    OnPress(*this, made, [this, name, dlc, type] { LoadTrack(name, dlc, type); });
  }
}

void Menu_TrackEditorToUI::LoadFilesSX() {
  // Tracks is also what LoadFiles fills: the later listing replaces the names of the earlier.
  ListFolder("TrackEditor", ".zavtracksx", Track_Button, " (SX)", false, "sx", Tracks);
}
void Menu_TrackEditorToUI::LoadFilesDLC() {
  ListFolder("TrackEditor_Downloaded", ".zavadvmap", Track_Mod_Button, "", true, "mx", DLCTracks);
}
void Menu_TrackEditorToUI::LoadFilesSXDLC() {
  ListFolder("TrackEditor_Downloaded", ".zavtracksx", Track_Mod_Button, " (SX)", true, "sx", DLCSXTracks);
}

// TrackPlayerMode is static, so the state outlasts this menu and the scene change that follows.
void Menu_TrackEditorToUI::TrackEditorMode(bool state) { TrackEditor::TrackPlayerMode = state; }

}  // namespace zav

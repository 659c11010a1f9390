// The tile editor's track files, list of tracks, level ID and per-cell preferences.
#include <filesystem>

#include "editor/tiles/tile_track.h"
#include "editor/tiles/track_editor.h"
#include "editor/tiles/track_editor_grid.h"
#include "platform/assets/resources.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_field.h"

namespace zav {
namespace {

// The order of Grid_OBj decides which line or digit pair a cell gets, so reordering that list
// would move the blocks of tracks already saved.
std::vector<tile_track::Cell> CellsOf(const List<Ref<Object>>& cells) {
  std::vector<tile_track::Cell> kept;
  for (const Ref<Object>& cell : cells) {
    const TrackEditor_Grid& grid = *cell->Get<TrackEditor_Grid>();
    kept.push_back({grid.Grid_Prefab, grid.Orientation});
  }
  return kept;
}

}  // namespace

std::string TrackEditor::FolderPath(bool dlc) const {
  return Use<DataFolder>().PathOf(dlc ? tile_track::kDownloadFolder : tile_track::kOwnFolder);
}

// Joins the name unchecked, so callers test it with IsSafeName first. "Level" with theme 0 ends in
// "/Level.zavtrack".
std::string TrackEditor::FilePath(const std::string& levelname, bool dlc) const {
  return FolderPath(dlc) + "/" + levelname + tile_track::Extension(Theme);
}

// Writes to the own folder even if the track came from the download folder. Current_Level_Name is
// not changed here, so saving under another name makes a copy.
void TrackEditor::SaveToFile(const std::string& levelname) {
  if (!tile_track::IsSafeName(levelname)) {
    LogWarning("TrackEditor: \"{:.60}\" cannot be a track's name; the track was not saved.", levelname);
    return Tell("A track's name must not be empty, \".\" or \"..\", nor hold \"/\" or \"\\\".");
  }
  const std::string file = FilePath(levelname, false);
  if (const std::string failure = ReplaceFile(file, tile_track::Write(CellsOf(Grid_OBj))); !failure.empty()) {
    LogError("TrackEditor: {} could not be saved: {}", file, failure);
    return Tell("The track could not be saved.");
  }
  LogInfo("TrackEditor: saved {}", file);
  Tell("Saved as \"" + levelname + "\".");
}

// Cells beyond the file's last line keep what they hold: a file of 10 lines changes cells 0 to 9
// only.
void TrackEditor::LoadFromFile(const std::string& levelname, bool dlc) {
  if (!tile_track::IsSafeName(levelname)) {
    LogWarning("TrackEditor: \"{:.60}\" cannot be a track's name; nothing was loaded.", levelname);
    return Tell("There is no track of that name.");
  }
  MakeFolders(FolderPath(dlc));
  const std::string file = FilePath(levelname, dlc);
  // A name that has no file yet is no error: the grid and the current name stay as they are, and
  // the player is told nothing.
  if (!FileExists(file)) return;
  std::error_code error;
  // The size is looked up before reading, so an oversized file is never brought into memory. If
  // the lookup fails, error is set and the file is not read either.
  const bool too_large = std::filesystem::file_size(file, error) > tile_track::kLargestFile;
  const std::optional<std::string> text = too_large || error ? std::nullopt : ReadWholeFile(file);
  if (!text) {
    LogError("TrackEditor: {} could not be read, or is too large for a track.", file);
    return Tell("That track could not be read.");
  }
  const tile_track::ReadResult read = tile_track::Read(*text, Grid_OBj.size());
  // Read was capped at the grid's size, so i stays within Grid_OBj. Both values are set before
  // Load, which builds the block from them.
  for (int i = 0; i < static_cast<int>(read.cells.size()); ++i) {
    TrackEditor_Grid& cell = *Cell(i);
    cell.Grid_Prefab = read.cells[i].prefab;
    cell.Orientation = read.cells[i].orientation;
    cell.Load();
  }
  // The cells before the bad line are already on the grid, but the return comes before
  // Current_Level_Name changes, so SaveTrackButton still writes under the earlier name.
  if (!read.error.empty()) {
    LogError("TrackEditor: {} stops at {}", file, read.error);
    return Tell("That track is damaged: only its first " + std::to_string(read.cells.size()) +
                " cells were read.");
  }
  Current_Level_Name = levelname;
  if (TrackName_Save_Input) TrackName_Save_Input->SetText(levelname);
  Tell("Loaded \"" + levelname + "\".");
}

// Adds to the buttons already in the list; call DeleteScrollLevelButtons first, or tracks show
// twice.
void TrackEditor::ShowLevels(bool dlc) {
  const std::string folder = FolderPath(dlc);
  MakeFolders(folder);
  const std::string extension = tile_track::Extension(Theme);
  for (const std::string& file : ListFolder(folder)) {
    // ".zavtracksx" does not end in ".zavtrack", so neither theme lists the other's tracks.
    if (!file.ends_with(extension)) continue;
    (dlc ? LevelsDLC : LevelsSaved).push_back(file);
    const std::string name = file.substr(0, file.size() - extension.size());
    Object& button = world().Instantiate(*(dlc ? LevelsSelect_Button_DLC : LevelsSelect_Button),
                                         {.parent = LevelsContent_UI});
    button.SetLocalScale(Vec3(1));
    if (const Ref<Text> label = button.Child(0).Get<Text>()) label->text = name;
    // The name and folder are captured by value, because both are gone from the stack by the time
    // of a click.
    button.Get<Button>()->on_click.Listen(*this, [this, name, dlc] { LoadFromFile(name, dlc); });
  }
}

void TrackEditor::DeleteScrollLevelButtons() {
  levelb = LevelsContent_UI->Children();
  // Starts at 2 to spare the content's own first two children.
  for (int i = 2; i < levelb.Count(); ++i) levelb[i]->Destroy();
}

// Goes from grid to ID and also stores the ID under the key that OnCreate reads for this theme. On
// refusal LevelID, the field and the stored ID stay unchanged.
void TrackEditor::ReadLevelID() {
  const std::optional<std::string> id = tile_track::LevelId(CellsOf(Grid_OBj));
  if (!id) {
    LogWarning("TrackEditor: a cell holds a block or turn above 9, which a level ID cannot carry.");
    return Tell("This track has a block that a level ID cannot carry.");
  }
  LevelID = *id;
  if (LevelInputId) LevelInputId->SetText(LevelID);
  Preferences& preferences = Use<Preferences>();
  preferences.SetText("TrackEditorAutoSave" + std::to_string(Theme), LevelID);
  preferences.Save();
  Tell("The level ID is in the field.");
}

// The ID is parsed in full before a cell is touched, so a bad one leaves the grid alone. On a grid
// of two cells, "3100" gives block 3 with turn 1, then an empty block.
void TrackEditor::LoadLevelFromID() {
  const std::string typed = LevelInputId ? LevelInputId->text : "";
  const auto cells = tile_track::ParseLevelId(typed, Grid_OBj.size());
  if (!cells) {
    LogWarning("TrackEditor: \"{:.40}\" is not a level ID: it needs two digits for each of the {} cells.",
               typed, Grid_OBj.size());
    return Tell("That is not a level ID of this grid.");
  }
  LevelID = typed;
  for (int i = 0; i < Grid_OBj.Count(); ++i) {
    TrackEditor_Grid& cell = *Cell(i);
    cell.Grid_Prefab = (*cells)[i].prefab;
    cell.Orientation = (*cells)[i].orientation;
    cell.Load();
  }
  Tell("Built from the level ID.");
}

// Takes the text unchecked and builds nothing. LoadLevelFromID reads the field itself, so it does
// not depend on this call.
void TrackEditor::setLevelIdFromInput() { LevelID = LevelInputId ? LevelInputId->text : ""; }

}  // namespace zav

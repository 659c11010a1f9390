/*
 * Holds the player's current pick (cell, block and turn) and applies changes of it to the grid,
 * whose cells are TrackEditor_Grid components. A press on a cell copies that cell's values here;
 * SetBlockType and OrientationChangeUI then change them and send them back through UpdateGrid,
 * which rebuilds the block. OnCreate raises the graphics quality if it is low and loads the
 * current track, and ExitEditor puts the quality back.
 */
#include "editor/tiles/track_editor.h"

#include "editor/tiles/track_editor_grid.h"
#include "platform/input/input.h"
#include "platform/render/graphics_settings.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/loading/load_un_load.h"

namespace zav {

ZAV_COMPONENT(TrackEditor) {
  ZAV_FIELDS(Current_Level_Name, TrackPlayerMode, DLC_Launch, LevelsSaved, LevelsDLC, TrackEditor_MainUI,
             TrackEditor_RaceUI, LevelsContent_UI, LevelsSelect_Button, LevelsSelect_Button_DLC,
             TrackName_Save_Input, Theme, LevelID, TestRide, Frame_Selection, RideEngine, Camera, Grid_OBj,
             Grid_Int, GridPrefabs, GridActive_material, Grid_material, Current_Grid, Current_Block_Type,
             Block_Orientation, Last_Orientation, BlockPosition, Block_Offset, LevelInputId, levelb,
             MainCanvas, MainCamera, MainBike, TempQualityLevel, Status);
  ZAV_ACTIONS(SetBlockType, OrientationChangeUI, SaveTrackButton, SaveTrackToFile_InputFrom, TestRideFunction,
              SwapTestRide, ResetLevel, ReadLevelID, LoadLevelFromID, setLevelIdFromInput, ShowLevelsInFolder,
              ShowLevelsDLCFolder, DeleteScrollLevelButtons, SaveToPrefab, ExitEditor, LoadFromFile,
              SaveToFile, UpdateGrid, SetFrameRot, DisableCollisionTrigger);
}

void TrackEditor::OnCreate() {
  int& quality = Use<GraphicsSettings>().quality_level;
  // Copied before the raise: quality is a reference into GraphicsSettings, so a starting 0 would
  // otherwise be lost and ExitEditor would restore 2.
  TempQualityLevel = quality;
  if (quality <= 0) {
    LogInfo("User graphic settings set to low. changing to high for the editor to work properly");
    quality = 2;
  }
  const Preferences& preferences = Use<Preferences>();
  const std::string autosave = "TrackEditorAutoSave" + std::to_string(Theme);
  // The kept level ID only fills LevelID and its field. The grid itself is built from the track
  // file below.
  if (preferences.Has(autosave)) {
    LevelID = preferences.GetText(autosave);
    if (LevelInputId) LevelInputId->SetText(LevelID);
  }
  LoadFromFile(Current_Level_Name, DLC_Launch);
}

void TrackEditor::OnFirstFrame() {
  if (Camera) Camera->SetPosition(BlockPosition);
}

// The arrow keys only choose the turn that the next block takes.
void TrackEditor::OnFrame() {
  if (TrackPlayerMode) return;
  const Input& input = Use<Input>();
  if (input.Pressed(Key::kRight)) Block_Orientation = (Block_Orientation + 1) % 4;
  // Adding 3 steps back by one without going negative: 0 becomes 3, where subtracting 1 would give
  // -1.
  if (input.Pressed(Key::kLeft)) Block_Orientation = (Block_Orientation + 3) % 4;
}

// The index must lie within Grid_OBj, and the object there must carry a TrackEditor_Grid.
TrackEditor_Grid* TrackEditor::Cell(int index) const {
  return Grid_OBj[index]->Get<TrackEditor_Grid>().get();
}

TrackEditor_Grid* TrackEditor::PickedCell() const {
  return Grid_OBj.Has(Current_Grid) ? Cell(Current_Grid) : nullptr;
}

// The cell's Grid_Prefab must be set before UpdateGrid, because the rebuild picks the block by
// that field and not by the type passed along. With no cell picked the type is only remembered,
// and the next pick overwrites it.
void TrackEditor::SetBlockType(int type) {
  Current_Block_Type = type;
  if (TrackEditor_Grid* cell = PickedCell()) cell->Grid_Prefab = type;
  UpdateGrid();
}

void TrackEditor::UpdateGrid() {
  TrackEditor_Grid* cell = PickedCell();
  if (!cell) return;
  cell->Orientation = Block_Orientation;
  cell->ChangeType(Current_Block_Type);
}

void TrackEditor::OrientationChangeUI(bool right) {
  Block_Orientation = Last_Orientation = (Block_Orientation + (right ? 1 : 3)) % 4;
  SetFrameRot(Block_Orientation);
  UpdateGrid();
}

// A track file may carry a turn such as 7; the frame then keeps the turn it shows.
void TrackEditor::SetFrameRot(int rot) {
  if (rot < 0 || rot > 3 || !Frame_Selection || Frame_Selection->ChildCount() == 0) return;
  Frame_Selection->Child(0).SetRotation(Quat::Euler(Vec3(0, 90.0f * rot, 0)));
}

// Clears the grid only. The track's file and Current_Level_Name stay as they are until the next
// save.
void TrackEditor::ResetLevel() {
  for (int i = 0; i < Grid_OBj.Count(); ++i) {
    TrackEditor_Grid& cell = *Cell(i);
    cell.Grid_Prefab = cell.Orientation = 0;
    cell.Load();
  }
}

void TrackEditor::TestRideFunction() {
  SaveToFile(Current_Level_Name);
  SwapTestRide();
}

// The argument is ignored; the track is saved under its current name.
void TrackEditor::SaveTrackButton(const std::string&) { SaveToFile(Current_Level_Name); }

// The typed name only names the file: the track goes on under its current name.
void TrackEditor::SaveTrackToFile_InputFrom() {
  // Without a field the name is empty, which SaveToFile refuses with a message.
  SaveToFile(TrackName_Save_Input ? TrackName_Save_Input->text : "");
}

// Writes each cell's block and turn to the preferences, apart from the track file and the level
// ID.
void TrackEditor::SaveToPrefab() {
  for (int i = 0; i < Grid_OBj.Count(); ++i) Cell(i)->BlockSave();
}

void TrackEditor::ExitEditor() {
  Use<GraphicsSettings>().quality_level = TempQualityLevel;
  world().scenes().Load(kGarageScene);
}

void TrackEditor::Tell(const std::string& line) {
  if (Status) Status->text = line;
}

}  // namespace zav

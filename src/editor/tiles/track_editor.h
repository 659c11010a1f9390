#pragma once

#include "platform/scene/component.h"

namespace zav {

class Material;
class Template;
class TextField;
class Text;
class TrackEditor_Grid;

// The tile-grid track editor, on the grid's root. The player picks a cell, gives it a block and turns it,
// saves and loads the layout as a track file or a level ID, and rides it in the same scene.
class TrackEditor : public Component {
 public:
  // These outlive the scene.
  static inline std::string Current_Level_Name = "Level";  // The track being edited, without extension.
  static inline bool TrackPlayerMode =
      false;  // Ridden without the editing interface; only the editor menu sets it.
  static inline bool DLC_Launch = false;  // Read the track from the download folder at start.

  List<std::string> LevelsSaved;  // File names of the last listing of the own folder.
  List<std::string> LevelsDLC;    // And of the download folder.
  Ref<Object> TrackEditor_MainUI;
  Ref<Object> TrackEditor_RaceUI;
  Ref<Object> LevelsContent_UI;  // Holds the list's buttons after two children of its own.
  Asset<Template> LevelsSelect_Button;
  Asset<Template> LevelsSelect_Button_DLC;
  Ref<TextField> TrackName_Save_Input;
  int Theme = 0;  // 0 for the ".zavtrack" blocks, any other for the ".zavtracksx" ones.
  std::string LevelID;
  bool TestRide = false;
  Ref<Object> Frame_Selection;        // Its first child shows the orientation.
  Ref<Object> RideEngine;             // Switched on for a test ride.
  Ref<Object> Camera;                 // The editor camera.
  List<Ref<Object>> Grid_OBj;         // The cell at index N is named "Grid" followed by N.
  List<int> Grid_Int;                 // Not read.
  List<Asset<Template>> GridPrefabs;  // The blocks; 0 is the empty one.
  Asset<Material> GridActive_material;
  Asset<Material> Grid_material;
  int Current_Grid = -1;  // The picked cell; -1 before any.
  int Current_Block_Type = 0;
  int Block_Orientation = 0;  // 0 to 3.
  int Last_Orientation = 0;   // The last one chosen on the screen; a picked empty cell takes it.
  Vec3 BlockPosition;         // Of the picked cell.
  Vec3 Block_Offset;          // Of the camera from the picked cell.
  Ref<TextField> LevelInputId;
  List<Ref<Object>> levelb;
  Ref<Object> MainCanvas, MainCamera, MainBike;
  int TempQualityLevel = 0;
  Ref<Text> Status;  // Tells the player what became of a save, a load or a level ID.

  void SetBlockType(int type);
  void OrientationChangeUI(bool right);
  void SaveTrackButton(const std::string& levelname);
  void SaveTrackToFile_InputFrom();
  void TestRideFunction();
  void SwapTestRide() { TestRide = !TestRide; }
  void ResetLevel();
  void ReadLevelID();
  void LoadLevelFromID();
  void setLevelIdFromInput();
  void ShowLevelsInFolder() { ShowLevels(false); }
  void ShowLevelsDLCFolder() { ShowLevels(true); }
  void DeleteScrollLevelButtons();
  void SaveToPrefab();
  void ExitEditor();
  void LoadFromFile(const std::string& levelname, bool dlc);
  void SaveToFile(const std::string& levelname);
  void UpdateGrid();
  void SetFrameRot(int rot);
  void DisableCollisionTrigger(bool on);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;

 private:
  TrackEditor_Grid* Cell(int index) const;
  TrackEditor_Grid* PickedCell() const;
  std::string FolderPath(bool dlc) const;
  std::string FilePath(const std::string& levelname, bool dlc) const;
  void ShowLevels(bool dlc);
  void StepPlayerMode();
  void StepEditing();
  void StepTestRide();
  void ShowRide(bool shown);
  void FindRideObjects();
  void Tell(const std::string& line);
};

}  // namespace zav

/*
 * Drives the tile track editor in its real scenes: loading and saving track files, level ids,
 * turning blocks, and switching between editing and riding. Tests write files into the data
 * folder, open a scene and then call the editor's button handlers directly, reading the outcome
 * from the grid cells, the widgets and the disk. The level name and the player mode are static and
 * steer what a scene does as it loads, so they must be set before it is opened.
 */
#include "editor/tiles/track_editor.h"

#include <filesystem>

#include "editor/tiles/track_editor_grid.h"
#include "platform/assets/resources.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/text_field.h"
#include "support/world_test.h"

namespace zav {
namespace {

class TrackEditorTest : public WorldTest {
 protected:
  void SetUp() override {
    TrackEditor::Current_Level_Name = "Level";
    TrackEditor::TrackPlayerMode = false;
  }
  // The statics outlive the world, so they are put back here as well, for tests in the same run
  // that do not use this fixture.
  void TearDown() override {
    TrackEditor::Current_Level_Name = "Level";
    TrackEditor::TrackPlayerMode = false;
    WorldTest::TearDown();
  }
  // Files that the scene should pick up must be written before this call, since the current level
  // is read while the scene starts.
  void Open(std::string_view scene = "TrackEditor") {
    LoadScene(scene);
    editor = world().Find("TrackGrid")->Get<TrackEditor>();
  }
  void WriteTrack(const std::string& file, std::string_view text) {
    // A failed ASSERT leaves only this helper; the calling test goes on and fails later on the
    // missing content.
    ASSERT_EQ(ReplaceFile(data_folder() + "/" + file, text), "");
  }
  std::string ReadTrack(const std::string& file) {
    return ReadWholeFile(data_folder() + "/" + file).value_or("none");
  }
  TrackEditor_Grid& Cell(int index) { return *editor->Grid_OBj[index]->Get<TrackEditor_Grid>(); }
  // The template that the cell shows, by the name of its block.
  std::string Shown(int index) { return Cell(index).CurrentPrefab->name(); }

  Ref<TrackEditor> editor;
};

TEST_F(TrackEditorTest, AFileFillsTheCellsItHasLinesForAndKeepsWhatTheBlocksCannotShow) {
  // Three awkward lines: a normal block, a prefab number with no block, which shows as Empty but
  // still turned by 90 degrees, and an orientation of 5, which shows unturned.
  WriteTrack("TrackEditor/Level.zavtrack", "1,0\n12,1\n4,5\n");
  Open();
  EXPECT_EQ(Shown(0), "Straight(Clone)");
  EXPECT_EQ(Shown(1), "Empty(Clone)");
  EXPECT_EQ(Cell(1).CurrentPrefab->local_euler(), Vec3(0, 0, 90));
  EXPECT_EQ(Shown(2), "Tabletop(Clone)");
  EXPECT_EQ(Cell(2).CurrentPrefab->local_euler(), Vec3(0));
  EXPECT_EQ(Shown(3), "Empty(Clone)");

  editor->SaveTrackButton("");
  const std::string saved = ReadTrack("TrackEditor/Level.zavtrack");
  // The numbers 12 and 5 are written back as they were read, not as they were shown, and the cells
  // without a line are saved as 0,0 to fill all 64.
  EXPECT_TRUE(saved.starts_with("1,0\n12,1\n4,5\n0,0\n")) << saved;
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 64);
}

TEST_F(TrackEditorTest, ABrokenLineKeepsTheCellsBeforeItAndTheOldName) {
  WriteTrack("TrackEditor/Broken.zavtrack", "2,1\nbad\n3,0\n");
  Open();
  // Cells are filled up to the bad line, but the name and the text field change only after a
  // complete load.
  editor->LoadFromFile("Broken", false);
  EXPECT_EQ(Shown(0), "Corner(Clone)");
  EXPECT_EQ(Shown(2), "Empty(Clone)");
  EXPECT_EQ(TrackEditor::Current_Level_Name, "Level");
  EXPECT_EQ(editor->TrackName_Save_Input->text, "");

  // One line of 2,097,152 digits. Like the missing file, it must leave the grid as Broken left it,
  // with Corner in cell 0.
  WriteTrack("TrackEditor/Huge.zavtrack", std::string(2 << 20, '1'));
  for (const char* unread : {"Missing", "Huge"}) {
    editor->LoadFromFile(unread, false);
    EXPECT_EQ(Shown(0), "Corner(Clone)");
    EXPECT_EQ(TrackEditor::Current_Level_Name, "Level");
  }
  WriteTrack("TrackEditor_Downloaded/Shared.zavtrack", "9,2\n");
  // The second argument picks the folder of downloaded tracks instead of the player's own.
  editor->LoadFromFile("Shared", true);
  EXPECT_EQ(Shown(0), "Finish(Clone)");
  EXPECT_EQ(TrackEditor::Current_Level_Name, "Shared");
  EXPECT_EQ(editor->TrackName_Save_Input->text, "Shared");
}

TEST_F(TrackEditorTest, SaveAsWritesTheTypedNameButATestRideSavesUnderTheCurrentOne) {
  Open();
  editor->TrackName_Save_Input->SetText("Oval");
  editor->SaveTrackToFile_InputFrom();
  EXPECT_TRUE(FileExists(data_folder() + "/TrackEditor/Oval.zavtrack"));
  // Saving as Oval did not make Oval the current track, so the ride writes Level.
  editor->TestRideFunction();
  EXPECT_TRUE(editor->TestRide);
  EXPECT_TRUE(FileExists(data_folder() + "/TrackEditor/Level.zavtrack"));

  for (const std::string bad : {"", ".", "..", "../Escape", "a/b"}) {
    editor->TrackName_Save_Input->SetText(bad);
    editor->SaveTrackToFile_InputFrom();
    editor->LoadFromFile(bad, false);
  }
  // Joined to the track folder unchecked, "../Escape" would land here, one level up.
  EXPECT_FALSE(FileExists(data_folder() + "/Escape.zavtrack"));
  EXPECT_EQ(ListFolder(data_folder() + "/TrackEditor"),
            (std::vector<std::string>{"Level.zavtrack", "Oval.zavtrack"}));
  EXPECT_EQ(editor->Status->text, "There is no track of that name.");
}

TEST_F(TrackEditorTest, EachThemeListsItsOwnFilesWithoutTheirExtension) {
  WriteTrack("TrackEditor/A.zavtrack", "1,0\n");
  WriteTrack("TrackEditor/B.zavtracksx", "1,0\n");
  WriteTrack("TrackEditor/notes.txt", "");
  // One extension is the beginning of the other, so a listing that matched only the start would
  // show B in the first theme as well.
  for (const auto& [scene, listed] : {std::pair{"TrackEditor", "A"}, {"TrackEditorSX", "B"}}) {
    Restart();
    Open(scene);
    editor->ShowLevelsInFolder();
    editor->ShowLevelsDLCFolder();
    EXPECT_EQ(editor->LevelsSaved.size(), 1);
    EXPECT_TRUE(editor->LevelsDLC.empty());
    Object& list = *editor->LevelsContent_UI;
    // Two children belong to the list itself and stay after the buttons are deleted; the entry for
    // the one matching file is the third.
    ASSERT_EQ(list.ChildCount(), 3);
    EXPECT_EQ(list.Child(2).Child(0).Get<Text>()->text, listed);

    editor->DeleteScrollLevelButtons();
    RunFrames(1);
    EXPECT_EQ(list.ChildCount(), 2);
  }
  // The test put nothing in this folder, so the editor has to have created it.
  EXPECT_TRUE(std::filesystem::is_directory(data_folder() + "/TrackEditor_Downloaded"));
}

TEST_F(TrackEditorTest, ALevelIdRebuildsTheGridAndABadOneChangesNothing) {
  Open();
  editor->Current_Grid = 5;
  editor->OrientationChangeUI(true);
  editor->SetBlockType(3);
  editor->ReadLevelID();
  const std::string id = editor->LevelInputId->text;
  EXPECT_EQ(id.size(), 128);
  // Each cell takes two characters, so cell 5 starts at 10: block 3, turned once. All 64 cells
  // make the 128 above.
  EXPECT_EQ(id.substr(10, 2), "31");
  EXPECT_EQ(world().Use<Preferences>().GetText("TrackEditorAutoSave0"), id);

  editor->ResetLevel();
  // One id is a character short; the other has a letter at index 20, in cell 10. Cell 5 comes
  // before that letter, so its staying Empty shows that the whole id is checked before any cell is
  // changed.
  for (const std::string bad : {id.substr(0, 127), id.substr(0, 20) + "x" + id.substr(21)}) {
    editor->LevelInputId->SetText(bad);
    editor->LoadLevelFromID();
    EXPECT_EQ(Shown(5), "Empty(Clone)");
    EXPECT_EQ(editor->LevelID, id);
  }
  editor->LevelInputId->SetText(id);
  editor->LoadLevelFromID();
  EXPECT_EQ(Shown(5), "Berm(Clone)");
  EXPECT_EQ(Cell(5).CurrentPrefab->local_euler(), Vec3(0, 0, 90));

  // Prefab 12 does not fit into one digit, so no id can be made and the field keeps the earlier
  // text.
  Cell(6).Grid_Prefab = 12;
  editor->ReadLevelID();
  EXPECT_EQ(editor->LevelInputId->text, id);
}

TEST_F(TrackEditorTest, AnEmptyCellTakesTheLastTurnChosenOnTheScreenNotByTheKeys) {
  Open();
  editor->OrientationChangeUI(false);  // No cell is picked: only the turn and the frame change.
  // One step back from 0 wraps round to 3, and 3 * 90 = 270 degrees.
  EXPECT_EQ(editor->Last_Orientation, 3);
  EXPECT_EQ(editor->Frame_Selection->Child(0).euler(), Vec3(0, 270, 0));
  world().Use<Input>().Post(KeyEvent{Key::kRight, true});
  RunFrames(1);
  // The key moves the current turn on from 3, wrapping to 0, but leaves Last_Orientation at 3;
  // that is the value the empty cell 9 takes below.
  EXPECT_EQ(editor->Block_Orientation, 0);

  Cell(9).SetGripBlockAndType();
  EXPECT_EQ(editor->Current_Grid, 9);
  EXPECT_EQ(editor->Block_Orientation, 3);
  EXPECT_EQ(editor->BlockPosition, Cell(9).object().position());
}

TEST_F(TrackEditorTest, EditingHidesTheRideAndATestRideBringsItBack) {
  Open();
  // The bike is there only once the scene has run for a while, and by then editing has hidden it.
  RunSeconds(3);
  const Ref<Object> bike = editor->MainBike;
  ASSERT_TRUE(bike);
  EXPECT_FALSE(bike->active());
  EXPECT_TRUE(editor->Camera->active());
  EXPECT_TRUE(Cell(0).Get<Collider>()->enabled());

  editor->SwapTestRide();
  RunFrames(2);
  EXPECT_TRUE(bike->active());
  EXPECT_TRUE(editor->MainCamera->active());
  EXPECT_FALSE(editor->Camera->active());
  EXPECT_FALSE(editor->TrackEditor_MainUI->active());
  EXPECT_FALSE(Cell(0).Get<Collider>()->enabled());
}

TEST_F(TrackEditorTest, ThePlayersRideHasNoEditingAndLeavesTheBikeOut) {
  WriteTrack("TrackEditor/Level.zavtracksx", "8,0\n");
  // Set before the scene opens, because it decides at load whether any of the editing parts are
  // shown.
  TrackEditor::TrackPlayerMode = true;
  Open("TrackEditorSX");
  RunSeconds(3);
  EXPECT_EQ(Shown(0), "Start(Clone)");
  EXPECT_EQ(world().FindAllWithTag("Bike").Count(), 1);
  EXPECT_FALSE(editor->Camera->active());
  EXPECT_FALSE(editor->TrackEditor_MainUI->active());
  EXPECT_FALSE(editor->Frame_Selection->active());
  EXPECT_FALSE(Cell(0).Get<Collider>()->enabled());
}

}  // namespace
}  // namespace zav

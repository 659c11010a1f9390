#include <filesystem>

#include "mods/mod_manager.h"
#include "platform/assets/resources.h"
#include "race/main_camera.h"
#include "support/menu_test.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

class ModManagerTest : public MenuTest {
 protected:
  void SetUp() override {
    LoadScene("MotocrossGarage");
    mods = OnMainCamera<ModManager>(world());
    ASSERT_TRUE(mods);
  }
  void Install(const std::string& file, std::string_view bytes = "x") {
    WriteWholeFile(mods->InstallRoot() + "/" + file, bytes);
  }
  void Rescan() {
    mods->DeleteInstantModBrButtons();
    RunFrames(1);
  }
  Ref<ModManager> mods;
};

TEST_F(ModManagerTest, TheListsStayParallelWhateverTheFoldersHold) {
  Install("30/Hills/Hills.zavlevel");
  fs::create_directories(mods->InstallRoot() + "/31/__MACOSX");
  Install("32/Notes/readme.txt");
  Rescan();
  EXPECT_THAT(mods->Mods, ::testing::ElementsAre("Hills", "31", "Notes"));
  EXPECT_THAT(mods->ModIds, ::testing::ElementsAre("30", "", "32"));
  EXPECT_THAT(mods->file, ::testing::ElementsAre("Hills.zavlevel", "Empty", "Empty"));
  const size_t previews = mods->Previews.size();
  Rescan();
  EXPECT_EQ(mods->Previews.size(), previews + 1) << "tiles refer to their pictures by index";
  EXPECT_EQ(mods->Mods_UI->ChildCount(), 3);
}

// A kill while a download installs leaves the folders of its swap beside the mod's; the next scan lists none
// of them, keeps what was whole, and clears the rest.
TEST_F(ModManagerTest, AnInstallCutShortIsFinishedOrUndone) {
  Install("60/Hills/Hills.zavlevel", "current");
  Install("60.new/Hills/Hills.zavlevel", "half");   // Killed while unpacking an update.
  Install("60.old/Hills/Hills.zavlevel", "older");  // Killed before the old copy went.
  Install("61.new/Dunes/Dunes.zavlevel", "new");    // Killed between the two steps of the swap.
  Install("61.new/version.json", "{}");
  Install("61.old/Dunes/Dunes.zavlevel", "old");
  Install("62.new/Bowl/Bowl.zavlevel", "half");  // The same, before the new one was whole.
  Install("62.old/Bowl/Bowl.zavlevel", "old");
  Install("63.new/Pass/gear_suit.png", "half");  // A first install, killed while unpacking.
  Install("Notes.new/Notes/readme.txt");         // Put in by hand.
  Rescan();
  EXPECT_THAT(mods->ModIds, ::testing::ElementsAre("60", "61", "62", "Notes.new"));
  EXPECT_EQ(ReadWholeFile(mods->InstallRoot() + "/60/Hills/Hills.zavlevel"), "current");
  EXPECT_EQ(ReadWholeFile(mods->InstallRoot() + "/61/Dunes/Dunes.zavlevel"), "new");
  EXPECT_EQ(ReadWholeFile(mods->InstallRoot() + "/62/Bowl/Bowl.zavlevel"), "old");
  for (const char* gone : {"60.new", "60.old", "61.new", "61.old", "62.new", "62.old", "63.new", "63"})
    EXPECT_FALSE(fs::exists(mods->InstallRoot() + "/" + gone)) << gone;
  // A leftover that comes back while the garage is open is no change to the mods.
  Install("64.new/Pass/gear_suit.png", "half");
  mods->checkifmodschanged();
  EXPECT_FALSE(mods->ReloadRequired);
}

TEST_F(ModManagerTest, AnEditorMapNeverTakesOverThePlayersOwn) {
  const std::string editor = data_folder() + "/TrackEditor/";
  WriteWholeFile(editor + "Loop.zavadvmap", "mine");
  Install("40/Loop/Loop.zavadvmap", "theirs");
  Install("41/Bend/Bend.zavadvmap", "theirs");
  Rescan();
  EXPECT_EQ(ReadWholeFile(editor + "Loop.zavadvmap"), "mine");
  EXPECT_FALSE(fs::exists(editor + "Loop.zavadvmap.modmeta")) << "it would play the mod's file";
  EXPECT_EQ(ReadWholeFile(editor + "Bend.zavadvmap"), "theirs");
  EXPECT_THAT(ReadWholeFile(editor + "Bend.zavadvmap.modmeta").value_or(""),
              ::testing::HasSubstr(R"("Mod_File_Path": "mod_service/)"));
}

// A mod that cannot be moved stays in the old folder, which is kept for another try, and the move is not
// reported done.
TEST_F(ModManagerTest, AFailedMoveKeepsTheOldFolder) {
  const std::string old_mods = data_folder() + "/Mods";
  WriteWholeFile(old_mods + "/7/Hills/Hills.zavlevel", "map");
  WriteWholeFile(old_mods + "/8/Suit/gear_suit.png", "suit");
  Install("7", "a file where the mod's folder would go");
  mods->ResolveLegacyMods();
  RunFrames(1);
  EXPECT_EQ(ReadWholeFile(old_mods + "/7/Hills/Hills.zavlevel"), "map");
  EXPECT_EQ(ReadWholeFile(mods->InstallRoot() + "/8/Suit/gear_suit.png"), "suit");
  EXPECT_FALSE(mods->LegacyModsResolverCompleteWindow->active_self());
}

TEST_F(ModManagerTest, DeletingTakesOnlyAModsOwnFolder) {
  Install("50/Hills/Hills.zavlevel");
  Rescan();
  for (const char* id : {"..", "../..", "", "50/Hills/.."}) {
    mods->delete_mod_id = id;
    mods->InitDelete();
  }
  EXPECT_TRUE(fs::exists(mods->InstallRoot() + "/50/Hills/Hills.zavlevel"));
  mods->DeleteMod("50", "Hills");
  EXPECT_TRUE(mods->DeleteUI->active());
  mods->InitDelete();
  RunFrames(1);
  EXPECT_FALSE(fs::exists(mods->InstallRoot() + "/50"));
  EXPECT_EQ(mods->Mods_UI->ChildCount(), 0);
}

}  // namespace
}  // namespace zav

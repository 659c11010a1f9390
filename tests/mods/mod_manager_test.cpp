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

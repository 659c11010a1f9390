/*
 * Covers how an unpacked mod is classified by the files in its content folder, and the helpers
 * that pick that folder, print sizes and merge two mod folders. The tests work on real files in a
 * TemporaryFolder, since the answers depend on names and places on disk; the files' bytes matter
 * only in the merge, where they tell which copy survived.
 */
#include <filesystem>

#include "mods/installed/mod_files.h"
#include "mods/installed/mod_kind.h"
#include "platform/assets/resources.h"
#include "support/world_test.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

TEST(ModKindTest, TheFirstPatternThatMatchesDecides) {
  const struct {
    std::vector<std::string> files;
    ModKind kind;
    std::string payload;
  } cases[] = {
      {{"preview.jpg", "gear_suit.png", "Hills.zavlevel"}, ModKind::kMap, "Hills.zavlevel"},
      {{"Bike.mtl", "Bike.obj"}, ModKind::kModel, "Bike.obj"},
      {{"engine.wav", "high.wav"}, ModKind::kSound, "Content.wav"},
      {{"Gear_Suit.PNG"}, ModKind::kEmpty, "Empty"},  // The extension is compared as it is.
      {{"Gear_Suit.png"}, ModKind::kSuit, "Gear_Suit.png"},
      {{"gear_helmet.png", "gear_suit.png"}, ModKind::kHelmet, "gear_helmet.png"},
      {{"skin.png"}, ModKind::kPicture, "skin.png"},
      {{"a.zavtracksx", "b.zavtrack"}, ModKind::kTrack, "b.zavtrack"},
      {{"Map.zavadvmap"}, ModKind::kEditorMap, "Map.zavadvmap"},
      {{"readme.txt"}, ModKind::kEmpty, "Empty"},
  };
  for (const auto& [files, kind, payload] : cases) {
    // A new folder for each case keeps the files of an earlier one from deciding the kind.
    TemporaryFolder folder;
    const std::string content = folder.path() + "/Content";
    for (const std::string& name : files) WriteWholeFile(content + "/" + name, "x");
    const ModContent found = ClassifyMod(content);
    EXPECT_EQ(found.kind, kind) << files.front();
    EXPECT_EQ(found.payload, payload) << files.front();
  }
}

TEST(ModKindTest, TheContentFolderIsTheFirstThatIsNotMacMetadata) {
  TemporaryFolder folder;
  fs::create_directories(folder.path() + "/12/__MACOSX");
  EXPECT_EQ(ContentFolderName(folder.path() + "/12"), "");
  fs::create_directories(folder.path() + "/12/Zebra");
  // Made after Zebra yet expected first, so the choice goes by name and not by creation.
  fs::create_directories(folder.path() + "/12/Alpine");
  EXPECT_EQ(ContentFolderName(folder.path() + "/12"), "Alpine");
}

TEST(ModFilesTest, SizesReadInUnitsOf1024) {
  // 1536 / 1024 gives 1.50 KB. TB is the largest unit, so 2^50 bytes read as 1024.00 TB instead of
  // moving up once more.
  const std::pair<uint64_t, const char*> cases[] = {{0, "0.00 B"},
                                                    {500, "500.00 B"},
                                                    {1536, "1.50 KB"},
                                                    {1ull << 40, "1.00 TB"},
                                                    {1ull << 50, "1024.00 TB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatSize(bytes), text);
  EXPECT_EQ(SizeOnDisk("/nowhere/at/all"), "Path not found");
}

TEST(ModFilesTest, AMergeKeepsWhatIsThereAndMovesTheRest) {
  TemporaryFolder folder;
  const std::string old_mods = folder.path() + "/Mods", mods = folder.path() + "/mods";
  WriteWholeFile(old_mods + "/7/Hills/Hills.zavlevel", "old");
  WriteWholeFile(old_mods + "/7/Hills/preview.jpg", "picture");
  WriteWholeFile(old_mods + "/8/Suit/gear_suit.png", "suit");
  // Mod 7 is in both places, so the merge has to go file by file: its map stays "new" while the
  // missing preview.jpg still moves in beside it.
  WriteWholeFile(mods + "/7/Hills/Hills.zavlevel", "new");
  // A file already present at the target does not count as a failure.
  EXPECT_TRUE(MoveFolderContents(old_mods, mods));
  EXPECT_EQ(ReadWholeFile(mods + "/7/Hills/Hills.zavlevel"), "new");
  EXPECT_EQ(ReadWholeFile(mods + "/7/Hills/preview.jpg"), "picture");
  EXPECT_EQ(ReadWholeFile(mods + "/8/Suit/gear_suit.png"), "suit");
  EXPECT_FALSE(fs::exists(old_mods + "/7/Hills/preview.jpg"));
}

}  // namespace
}  // namespace zav

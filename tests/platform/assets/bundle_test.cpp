/*
 * Writes zip files into a temporary folder and opens them as level bundles, checking what is read,
 * what is unpacked and which archives are refused. The archive must be on disk before
 * Bundle::Open, which returns nothing on failure and leaves the reason in the error string. The
 * last test needs no archive: it checks how an added resource folder ranks beside the game's own.
 */
#include "platform/assets/bundle.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>

#include "platform/assets/resources.h"
#include "support/world_test.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

// The manifest promises scenes/Hills.xml, so an archive that holds the manifest but not that file
// must fail to open.
constexpr std::string_view kManifest = R"(<Bundle name="Hills"><Scene file="scenes/Hills.xml"/></Bundle>)";

struct ZipEntry {
  std::string name;
  std::string bytes;
  bool link = false;
};

// Writes a zip as a hostile maker could: any names, links among them.
void WriteZip(const std::string& file, const std::vector<ZipEntry>& entries) {
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  // A fatal assertion needs a function that returns void, and it leaves this helper alone; the
  // calling test goes on.
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& entry : entries) {
    // The source does not copy the bytes, and the final 0 tells it not to free them. They are read
    // as late as zip_close, so the entries must outlive that call.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE);
    ASSERT_GE(index, 0);
    // The upper 16 bits hold the Unix file mode. S_IFLNK there makes the entry a symbolic link,
    // with its bytes as the target.
    if (entry.link) zip_file_set_external_attributes(archive, index, 0, 3, (S_IFLNK | 0777) << 16);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

std::vector<ZipEntry> GoodEntries() {
  return {{"bundle.xml", std::string(kManifest)},
          {"scenes/Hills.xml", "<Scene><Object name=\"Rock\"/></Scene>"},
          {"assets/Mods/Hills/Note.txt", "hello"}};
}

class BundleTest : public ::testing::Test {
 protected:
  // Members are initialized in order of declaration, and the two paths below are built from this
  // folder, so it must stay first.
  TemporaryFolder folder;
  std::string file = folder.path() + "/Hills.zavlevel";
  std::string unpacked = folder.path() + "/unpacked";
  std::string error;
};

TEST_F(BundleTest, ReadsItsScenesAndUnpacksOnlyItsAssets) {
  std::vector<ZipEntry> entries = GoodEntries();
  entries.push_back({"assets/Scenes/MotocrossGarage.xml", "<Scene/>"});
  WriteZip(file, entries);
  const std::unique_ptr<Bundle> bundle = Bundle::Open(file, unpacked, error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->name(), "Hills");
  ASSERT_EQ(bundle->scene_paths(), std::vector<std::string>{"scenes/Hills.xml"});
  // The scene's name is its path without folder and extension.
  EXPECT_EQ(Bundle::SceneName(bundle->scene_paths()[0]), "Hills");
  EXPECT_EQ(bundle->SceneSource(0).children.at(0).Get<std::string>("name"), "Rock");
  // The leading assets folder drops away when the file is unpacked.
  EXPECT_EQ(ReadWholeFile(unpacked + "/Mods/Hills/Note.txt"), "hello");
  // A bundle cannot bring a scene that the game would load by its name.
  EXPECT_FALSE(fs::exists(unpacked + "/Scenes"));
  // The scene came from SceneSource and leaves no file of its own in the unpack folder.
  EXPECT_FALSE(fs::exists(unpacked + "/Hills.xml"));
}

TEST_F(BundleTest, RefusesWhatIsUnsafeOrBroken) {
  const struct {
    const char* what;
    std::vector<ZipEntry> extra;
  } cases[] = {
      {"an entry that leaves its folder", {{"assets/../../outside.txt", "x"}}},
      {"an absolute name", {{"/tmp/outside.txt", "x"}}},
      {"a link", {{"assets/Mods/link", "/etc/passwd", true}}},
  };
  for (const auto& [what, extra] : cases) {
    std::vector<ZipEntry> entries = GoodEntries();
    // The rest of the archive is good, so a refusal must come from the one entry added.
    entries.insert(entries.end(), extra.begin(), extra.end());
    WriteZip(file, entries);
    EXPECT_FALSE(Bundle::Open(file, unpacked, error)) << what;
    EXPECT_THAT(error, ::testing::HasSubstr("refused")) << what;
    EXPECT_FALSE(fs::exists(folder.path() + "/outside.txt"));
  }
}

TEST_F(BundleTest, RefusesABundleCutShortOrWithoutManifest) {
  WriteZip(file, GoodEntries());
  const std::string whole = *ReadWholeFile(file);
  // A zip keeps its directory of entries at the end, so cutting off the last third loses it.
  WriteWholeFile(file, whole.substr(0, whole.size() * 2 / 3));
  EXPECT_FALSE(Bundle::Open(file, unpacked, error));
  EXPECT_THAT(error, ::testing::HasSubstr("cannot be read as a bundle"));

  WriteZip(file, {{"scenes/Hills.xml", "<Scene/>"}});
  EXPECT_FALSE(Bundle::Open(file, unpacked, error));
  EXPECT_THAT(error, ::testing::HasSubstr("bundle.xml"));

  WriteZip(file, {{"bundle.xml", std::string(kManifest)}});
  EXPECT_FALSE(Bundle::Open(file, unpacked, error)) << "its scene is missing";
}

TEST_F(BundleTest, KeepsWithinItsLimits) {
  WriteZip(file, GoodEntries());
  // The good archive has three entries, one more than this limit.
  EXPECT_FALSE(Bundle::Open(file, unpacked, error, {.entries = 2}));
  // The note's 5 bytes would fit within 8, but the manifest and the scene are longer.
  EXPECT_FALSE(Bundle::Open(file, unpacked, error, {.file_bytes = 8}));
}

TEST(ResourceSourceTest, NeverReplacesTheGamesPathsAndGoesWhole) {
  TemporaryFolder game, extra;
  WriteWholeFile(game.path() + "/Notes/Shared.txt", "game");
  WriteWholeFile(extra.path() + "/Notes/Shared.txt", "bundle");
  WriteWholeFile(extra.path() + "/Notes/Own.txt", "own");
  Resources resources({game.path()});
  EXPECT_EQ(resources.AddSource("bundle:a", extra.path()), 1u);
  // Both folders hold this path, and the game's own file wins although the bundle was added later.
  EXPECT_EQ(ReadWholeFile(*resources.FindFile("Notes/Shared", ".txt")), "game");
  EXPECT_EQ(ReadWholeFile(*resources.FindFile("Notes/Own", ".txt")), "own");
  // The name given to AddSource is the handle for taking the whole folder away again; the game's
  // files stay.
  resources.RemoveSource("bundle:a");
  EXPECT_FALSE(resources.FindFile("Notes/Own", ".txt"));
  EXPECT_TRUE(resources.FindFile("Notes/Shared", ".txt"));
}

}  // namespace
}  // namespace zav

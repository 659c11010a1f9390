/*
 * Checks that InstallArchive either replaces a mod's folder completely or leaves the old one as it
 * was, and that NeedsUpdate tells when a newer file is due. The fixture lays out a download folder
 * and an install folder under one temporary root, and the record written beside the mod shows
 * which version is in place. An empty string from InstallArchive means success; other text is the
 * error.
 */
#include <filesystem>

#include "mods/browser/local_mod_info.h"
#include "platform/assets/resources.h"
#include "services/mods/zip_writer.h"
#include "support/world_test.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

class ModInstallTest : public testing::Test {
 protected:
  // A downloaded archive in its own download folder, as the browser leaves it.
  std::string Archive(const std::vector<ZipEntry>& entries) {
    // The path is the same on each call, so a test has one archive at a time.
    const std::string archive = root_.path() + "/Cache/Downloads/abc/mod.zip";
    EXPECT_EQ(WriteZip(archive, entries), "");
    return archive;
  }
  std::string Installed() const { return root_.path() + "/mods/42"; }

  TemporaryFolder root_;
  const LocalModInfoJson info_{.id = 42, .date_updated = 1000, .file_name = "mod.zip", .file_version = "2"};
};

TEST_F(ModInstallTest, ReplacesTheOldInstallWholeAndRecordsIt) {
  // This file is not in the new archive, so it would survive if the install merged into the old
  // folder.
  WriteWholeFile(Installed() + "/Old/gone.txt", "old");
  EXPECT_EQ(
      InstallArchive(Archive({{"New/map.zavlevel", "PK"}, {"New/preview.jpg", "j"}}), Installed(), info_),
      "");
  EXPECT_TRUE(fs::exists(Installed() + "/New/map.zavlevel"));
  EXPECT_FALSE(fs::exists(Installed() + "/Old"));
  EXPECT_FALSE(fs::exists(root_.path() + "/Cache/Downloads/abc/mod.zip"));
  const std::optional<LocalModInfoJson> record = LoadLocalModInfo(Installed());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->id, 42);
  EXPECT_EQ(record->date_updated, 1000);
  EXPECT_EQ(record->file_name, "mod.zip");
  EXPECT_EQ(record->file_version, "2");
  // The 14 characters are the brace, the newline, four spaces and the eight of "id": 42, which
  // pins both the indent and id as the first key.
  EXPECT_EQ(ReadWholeFile(Installed() + "/version.json")->substr(0, 14), "{\n    \"id\": 42");
}

TEST_F(ModInstallTest, AFailedInstallKeepsTheOldModAndWritesNothing) {
  const std::string outside = root_.path() + "/escaped.txt";
  // The first entry of each archive is good, so a refusal may come after something has been
  // unpacked. In the last case Mod/./ok.txt names the same file as Mod/ok.txt once the dot is
  // resolved.
  const struct {
    const char* what;
    std::vector<ZipEntry> entries;
  } cases[] = {
      {"leaves its folder", {{"Mod/ok.txt", "1"}, {"Mod/../../escaped.txt", "2"}}},
      {"absolute", {{"Mod/ok.txt", "1"}, {outside, "2"}}},
      {"link", {{"Mod/ok.txt", "1"}, {"Mod/passwd", "/etc/passwd", true}}},
      {"twice", {{"Mod/ok.txt", "1"}, {"Mod/./ok.txt", "2"}}},
  };
  for (const auto& [what, entries] : cases) {
    WriteWholeFile(Installed() + "/Old/kept.txt", "old");
    // Version 1 here against 2 in info_ tells whether the old record or the new one is on disk
    // afterwards.
    ASSERT_EQ(WriteLocalModInfo(Installed(), {.id = 42, .file_version = "1"}), "");
    EXPECT_NE(InstallArchive(Archive(entries), Installed(), info_), "") << what;
    EXPECT_TRUE(fs::exists(Installed() + "/Old/kept.txt")) << what;
    ASSERT_TRUE(LoadLocalModInfo(Installed())) << what;
    EXPECT_EQ(LoadLocalModInfo(Installed())->file_version, "1") << what;
    EXPECT_FALSE(fs::exists(outside)) << what;
    // The .new folder beside the mod must not be left behind by a failed install.
    EXPECT_FALSE(fs::exists(Installed() + ".new")) << what;
  }
  const std::string corrupt = root_.path() + "/Cache/Downloads/abc/mod.zip";
  // The bytes start like a zip entry, but the directory that a zip ends with is missing.
  WriteWholeFile(corrupt, "PK\x03\x04 cut short");
  EXPECT_NE(InstallArchive(corrupt, Installed(), info_), "");
  EXPECT_NE(InstallArchive(root_.path() + "/missing.zip", Installed(), info_), "");
  // Still the record from the loop's last round; neither of the two failures above may touch it.
  ASSERT_TRUE(LoadLocalModInfo(Installed()));
  EXPECT_EQ(LoadLocalModInfo(Installed())->file_version, "1");
}

// An update needs both a later date and a different file name or version: date 200 against 100
// with the same a.zip, version 1, is none, and neither is version 2 at an equal date. Without a
// remote file, a remote date or a local record the answer is no.
TEST(ModUpdate, NeedsALaterDateAndAnotherFile) {
  const LocalModInfoJson local{.id = 1, .date_updated = 100, .file_name = "a.zip", .file_version = "1"};
  const struct {
    std::optional<LocalModInfoJson> remote;
    std::optional<int64_t> date;
    bool update;
  } cases[] = {
      {LocalModInfoJson{.file_name = "a.zip", .file_version = "2"}, 200, true},
      {LocalModInfoJson{.file_name = "b.zip", .file_version = "1"}, 200, true},
      {LocalModInfoJson{.file_name = "a.zip", .file_version = "1"}, 200, false},
      {LocalModInfoJson{.file_name = "a.zip", .file_version = "2"}, 100, false},
      {std::nullopt, 200, false},
      {LocalModInfoJson{.file_name = "a.zip", .file_version = "2"}, std::nullopt, false},
  };
  for (const auto& [remote, date, update] : cases) EXPECT_EQ(NeedsUpdate(local, remote, date), update);
  EXPECT_FALSE(NeedsUpdate(std::nullopt, LocalModInfoJson{.file_version = "9"}, 900));
}

}  // namespace
}  // namespace zav

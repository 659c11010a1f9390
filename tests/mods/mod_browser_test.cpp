#include "mods/browser/mod_browser.h"

#include <httplib.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <thread>

#include "platform/assets/resources.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/world_test.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

// A mod service that answers the list with pages of a fixed count of mods.
class ModBrowserTest : public WorldTest {
 protected:
  void SetUp() override {
    server_.Get("/v1/games/7/mods", [this](const httplib::Request& in, httplib::Response& out) {
      offsets.push_back(std::stoi(in.get_param_value("_offset")));
      const int offset = offsets.back(), limit = std::stoi(in.get_param_value("_limit"));
      if (fail_after >= 0 && static_cast<int>(offsets.size()) > fail_after) return void(out.status = 500);
      ListReply(out, offset, std::min(limit, total - offset));
    });
    address_ = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    world().Use<Settings>().Set("mod_service_address", address_);
    world().Use<Settings>().Set("mod_game_id", "7");
  }
  void TearDown() override {
    WorldTest::TearDown();
    server_.stop();
    thread_.join();
  }
  void ListReply(httplib::Response& out, int offset, int count) {
    std::string data;
    for (int i = 0; i < count; ++i)
      data +=
          fmt::format("{}{{\"id\":{},\"name\":\"Mod {}\"}}", i ? "," : "", offset + i + 1, offset + i + 1);
    out.set_content(fmt::format(R"({{"data":[{}],"result_count":{},"result_total":{}}})", data,
                                claimed_count.value_or(count), total),
                    "application/json");
  }
  ModBrowser& Browser() {
    if (!browser_) browser_ = Build("<Object><ModBrowser/></Object>").Get<ModBrowser>();
    offsets.clear();
    return *browser_;
  }

  int total = 250;
  std::optional<int> claimed_count;
  int fail_after = -1;
  std::vector<int> offsets;

 private:
  httplib::Server server_;
  std::string address_;
  std::thread thread_;
  Ref<ModBrowser> browser_;
};

TEST_F(ModBrowserTest, LoadsOnePageOrAllOfThemAndKeepsWhatCameBeforeAFailure) {
  ModBrowser& browser = Browser();
  browser.InitMods("date_updated", false, 1, 1);
  EXPECT_THAT(offsets, ::testing::ElementsAre(0));
  EXPECT_EQ(browser.modList.size(), 1u);

  offsets.clear();
  browser.InitMods("date_updated", false, 100, 1);
  EXPECT_THAT(offsets, ::testing::ElementsAre(0, 100, 200));
  EXPECT_EQ(browser.modList.size(), 250u);
  EXPECT_EQ(browser.modList.back().name, "Mod 250");

  offsets.clear();
  browser.InitMods("downloads_today", true, 100, 2);
  EXPECT_THAT(offsets, ::testing::ElementsAre(100));
  EXPECT_EQ(browser.PopularList.size(), 100u);

  offsets.clear();
  fail_after = 2;
  browser.InitMods("date_updated", false, 100, 1);
  EXPECT_EQ(browser.modList.size(), 200u);
}

TEST_F(ModBrowserTest, AReplyThatCountsNoModsEndsTheLoad) {
  ModBrowser& browser = Browser();
  for (const int count : {0, -5}) {
    claimed_count = count;
    offsets.clear();
    browser.InitMods("date_updated", false, 100, 1);
    EXPECT_THAT(offsets, ::testing::ElementsAre(0)) << count;
    EXPECT_EQ(browser.modList.size(), 100u);
  }
}

TEST_F(ModBrowserTest, OnceAllAreLoadedLookupsNeedNoRequest) {
  total = 3;
  ModBrowser& browser = Browser();
  browser.initallmods();
  offsets.clear();
  EXPECT_EQ(browser.GetModInfoByModIDDirectly(2)->name, "Mod 2");
  EXPECT_FALSE(browser.GetModInfoByModIDDirectly(99));
  EXPECT_TRUE(offsets.empty());
}

TEST(ModFilesTest, TheCurrentFileHasTheHighestVersionText) {
  using ZavModIo::Modfile;
  const auto current = [](std::vector<std::string> versions) {
    std::vector<Modfile> files;
    for (const std::string& version : versions) files.push_back({.version = version});
    return ZavModIo::CurrentFile(files)->version;
  };
  EXPECT_EQ(current({"1.2", "1.10", "2.0"}), "2.0");
  EXPECT_EQ(current({"1.9", "1.10"}), "1.9");
  EXPECT_FALSE(ZavModIo::CurrentFile({}));
}

void WriteZip(const std::string& file, const std::vector<std::pair<std::string, bool>>& entries) {
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  for (const auto& [name, link] : entries) {
    const zip_int64_t index = zip_file_add(archive, name.c_str(), zip_source_buffer(archive, "x", 1, 0), 0);
    if (link) zip_file_set_external_attributes(archive, index, 0, 3, (S_IFLNK | 0777) << 16);
  }
  zip_close(archive);
}

TEST(ModUnpackTest, RefusesEntriesThatLeaveTheFolderOrAreLinks) {
  TemporaryFolder folder;
  const std::string zip = folder.path() + "/cache/mod.zip", into = folder.path() + "/into";
  const std::vector<std::pair<std::string, bool>> cases[] = {
      {{"Top/gear_suit.png", false}, {"Top/../../escaped.txt", false}},
      {{"/tmp/absolute.txt", false}},
      {{"Top/map.zavlevel", false}, {"Top/outside", true}},
  };
  for (const auto& entries : cases) {
    fs::create_directories(folder.path() + "/cache");
    RemovePath(into);
    fs::create_directories(into);
    WriteZip(zip, entries);
    EXPECT_FALSE(ModBrowser::UnzipAndDelete(zip, into)) << entries.back().first;
    EXPECT_FALSE(fs::exists(folder.path() + "/escaped.txt"));
    EXPECT_FALSE(fs::exists(into + "/Top/outside"));
  }
  fs::create_directories(folder.path() + "/cache");
  WriteZip(zip, {{"Top/gear_suit.png", false}});
  EXPECT_TRUE(ModBrowser::UnzipAndDelete(zip, into));
  EXPECT_TRUE(fs::exists(into + "/Top/gear_suit.png"));
  EXPECT_FALSE(fs::exists(folder.path() + "/cache")) << "the download's folder goes with it";
}

}  // namespace
}  // namespace zav

#include "mods/browser/mod_browser.h"

#include <httplib.h>

#include <filesystem>
#include <set>
#include <thread>

#include "mods/browser/mod_ui_item.h"
#include "mods/browser/mod_window_ui.h"
#include "mods/browser/new_mod_window.h"
#include "mods/mod_manager.h"
#include "platform/net/http.h"
#include "platform/storage/settings.h"
#include "services/database.h"
#include "services/mods/mod_catalogue.h"
#include "services/mods/mod_shop.h"
#include "services/mods/mod_store.h"
#include "services/mods/zip_writer.h"
#include "services/service_server.h"
#include "support/world_test.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

class ModBrowserTest : public WorldTest {
 protected:
  ModBrowser& Browser() {
    if (!browser_) {
      world().Use<Settings>().Set("mod_service_address", server_.address());
      world().Use<Settings>().Set("mod_game_id", "77");
      world().Use<Settings>().Set("mod_api_key", "0123456789abcdef0123456789abcdef");
      LoadScene("MotocrossGarage");
      browser_ = &*world().FindFirst<ModBrowser>();
    }
    return *browser_;
  }
  ModStore Store() { return ModStore(*server_.database(), ModShopFolder(services_.path())); }
  std::vector<std::string> ListRequests() {
    std::vector<std::string> lists;
    for (const std::string& line : Store().Requests())
      if (line.find("/mods?") != line.npos) lists.push_back(line.substr(line.find("/v1")));
    return lists;
  }
  // Runs frames until the browser has no download of the mod left.
  void FinishDownload(int mod) {
    for (int i = 0; i < 600 && Browser().IsDownloading(mod); ++i) {
      world().Use<Http>().WaitForReplies(0.05f);
      RunFrames(1);
    }
  }

  TemporaryFolder services_;
  ServiceServer server_{{.data_folder = services_.path(),
                         .mod_game_id = "77",
                         .mod_api_key = "0123456789abcdef0123456789abcdef"}};
  ModBrowser* browser_ = nullptr;
};

TEST_F(ModBrowserTest, LoadsOnePageOrAllOfThemInPagesOfAHundred) {
  ModBrowser& browser = Browser();
  ASSERT_EQ(browser.modList.size(), 1u);  // The newest, at creation.
  EXPECT_EQ(ListRequests().back(), "/v1/games/77/mods?_limit=1&_offset=0&_sort=-date_updated");

  browser.InitMods("date_updated", false, 100, 1);
  EXPECT_EQ(browser.modList.size(), 1200u);
  EXPECT_EQ(ListRequests().size(), 1u + 12u);
  browser.InitMods("downloads_today", true, 100, 2);
  ASSERT_EQ(browser.PopularList.size(), 100u);
  EXPECT_EQ(ListRequests().back(), "/v1/games/77/mods?_limit=100&_offset=100&_sort=-downloads_today");

  // A failure keeps what came before it.
  Store().SetSwitch("fail_after", 2 + 1);
  browser.InitMods("date_updated", false, 100, 1);
  EXPECT_EQ(browser.modList.size(), 200u);
}

TEST_F(ModBrowserTest, LooksModsUpByIdFromTheListOnceItIsWhole) {
  ModBrowser& browser = Browser();
  EXPECT_EQ(browser.GetModInfoByModIDDirectly(1007)->id, 1007);
  EXPECT_FALSE(browser.GetModInfoFromWeb(99));
  browser.initallmods();
  const size_t asked = Store().Requests().size();
  EXPECT_EQ(browser.GetModInfoByModIDDirectly(1007)->id, 1007);
  EXPECT_FALSE(browser.GetModInfoByModIDDirectly(99));
  EXPECT_EQ(Store().Requests().size(), asked);
}

TEST_F(ModBrowserTest, InstallsTheCurrentFileAndRecordsItOnlyWhenItUnpacked) {
  const std::string cut_short = data_folder() + "/Cache/Downloads/0a1b/2c3d.zip.partial";
  WriteWholeFile(cut_short, "PK");
  ModBrowser& browser = Browser();
  EXPECT_FALSE(fs::exists(cut_short));
  const std::string root = world().FindFirst<ModManager>()->InstallRoot();
  ASSERT_TRUE(browser.GetModfilesDataByModId(1003));
  EXPECT_FALSE(browser.GetModfilesDataByModId(1003));  // Both would write the same file.
  EXPECT_TRUE(fs::exists(browser.DownloadFolderOf(1003)));
  FinishDownload(1003);
  const std::optional<LocalModInfoJson> record = LoadLocalModInfo(root + "/1003");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->file_version, "1.9");
  EXPECT_EQ(record->date_updated, browser.GetModInfoFromWeb(1003)->date_updated);
  EXPECT_FALSE(fs::exists(browser.DownloadFolderOf(1003)));
  EXPECT_FALSE(browser.isModRequiresUpdate(1003));

  // A newer file shows as an update; a corrupt one leaves the old mod installed.
  const std::string corrupt = data_folder() + "/corrupt.zip";
  WriteWholeFile(corrupt, "PK\x03\x04 cut short");
  ModStore store = Store();
  ASSERT_EQ(PublishModFile(store, 1003, corrupt, "2.0", 1'900'000'000), "");
  EXPECT_TRUE(browser.isModRequiresUpdate(1003));
  browser.UpdateMod(1003);
  FinishDownload(1003);
  EXPECT_EQ(LoadLocalModInfo(root + "/1003")->file_version, "1.9");
  EXPECT_TRUE(fs::exists(root + "/1003/Dusty Trail 1003/map.zavlevel"));

  for (const int broken : {1017, 1018, 1019}) {  // Corrupt, leaving its folder, a link.
    ASSERT_TRUE(browser.GetModfilesDataByModId(broken));
    FinishDownload(broken);
    EXPECT_FALSE(fs::exists(root + "/" + std::to_string(broken))) << broken;
  }
  EXPECT_FALSE(browser.GetModfilesDataByModId(1016));  // No files.
  EXPECT_FALSE(fs::exists(data_folder() + "/escaped.txt"));
}

// Every tile of a page asks for its picture; the second showing, and the same picture elsewhere, take it from
// the cache.
TEST_F(ModBrowserTest, FetchesEachPictureOnce) {
  ModBrowser& browser = Browser();
  Ref<Object> page = browser.Browser_List_View_UI;
  while (page->name() != "ModShop") page = page->parent();
  page->SetActive(true);
  const auto pictures = [&] {
    std::multiset<std::string> asked;
    for (const std::string& line : Store().Requests())
      if (line.find("/mods/media/") != line.npos) asked.insert(line.substr(line.find("/mods/media/")));
    return asked;
  };
  const auto waiting = [&] {
    int count = 0;
    for (int i = 0; i < static_cast<int>(browser.Browser_List_View_UI->ChildCount()); ++i)
      count += browser.Browser_List_View_UI->Child(i).Get<Mod_UI_item>()->Loading_UI->active_self();
    return count;
  };
  const Ref<ModWindowUI> window = browser.Mod_Window;
  const Ref<NewModWindow> newest_panel = world().FindFirst<NewModWindow>(Search::kHiddenToo);
  // The page's overlays count while it is hidden too; a gallery frame only while the mod has its picture.
  const auto shown = [&] {
    bool window_done = !window->Loading_Main_Image->active_self();
    for (const Ref<Object>& overlay :
         {window->Loading_Gallery_1_Image, window->Loading_Gallery_2_Image, window->Loading_Gallery_3_Image})
      window_done = window_done && !(overlay->active_self() && overlay->parent()->active_self());
    return waiting() == 0 && (!window->ModInfo || window_done) && !newest_panel->Loading_UI->active_self();
  };
  // Until every picture shows, as fast as the service answers, in frames so short that the game's clock (by
  // which requests also time out) cannot run ahead of the real one; then a few frames more, in which a late
  // second request would still be counted.
  const auto settle = [&] {
    const auto start = std::chrono::steady_clock::now();
    while (!shown() && std::chrono::steady_clock::now() - start < std::chrono::minutes(3)) {
      world().Use<Http>().WaitForReplies(0.05f);
      RunFrames(1, 0.001f);
    }
    world().Use<Http>().WaitForReplies(1);
    RunFrames(5, 0.001f);
  };
  browser.LoadFirstPage();
  settle();
  const std::multiset<std::string> first = pictures();
  EXPECT_EQ(browser.Browser_List_View_UI->ChildCount(), 500u);
  EXPECT_EQ(waiting(), 0);
  // The newest-mod panel downloads its larger picture itself, uncached.
  const std::string newest =
      "/mods/media/" + std::to_string(browser.modList.front().id) + "/logo_640x360.jpg";
  for (const std::string& picture : first)
    EXPECT_LE(first.count(picture), picture == newest ? 2u : 1u) << picture;
  browser.LoadFirstPage();
  browser.LoadModWindow(browser.modList.front());
  settle();
  const std::multiset<std::string> again = pictures();
  for (const std::string& picture : again)
    EXPECT_LE(again.count(picture), picture == newest ? 2u : 1u) << picture;
  EXPECT_EQ(waiting(), 0);
  EXPECT_EQ(
      std::ranges::count_if(again, [](const std::string& p) { return p.find("logo_640x360") != p.npos; }),
      std::ranges::count_if(first, [](const std::string& p) { return p.find("logo_640x360") != p.npos; }));
}

TEST(ModBrowser, TheCurrentFileHasTheHighestVersionText) {
  const auto current = [](std::vector<std::string> versions) {
    std::vector<ZavModIo::Modfile> files;
    for (const std::string& version : versions) files.push_back({.version = version});
    return ModBrowser::CurrentFile(files)->version;
  };
  EXPECT_EQ(current({"1.2", "1.10", "2.0"}), "2.0");
  EXPECT_EQ(current({"1.9", "1.10"}), "1.9");
  EXPECT_EQ(ModBrowser::CurrentFile({}), nullptr);
}

// A service whose replies never count what they hold would keep a loader asking for the same page.
TEST_F(ModBrowserTest, StopsAtAReplyThatCountsNothing) {
  httplib::Server stuck;
  stuck.set_keep_alive_max_count(1);
  int asked = 0;
  stuck.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
    ++asked;
    response.set_content(R"({"data":[{"id":5,"name":"a"}],"result_count":0,"result_total":900})",
                         "application/json");
  });
  const int port = stuck.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { stuck.listen_after_bind(); });
  while (!stuck.is_running()) std::this_thread::yield();
  world().Use<Settings>().Set("mod_service_address", "http://127.0.0.1:" + std::to_string(port));
  Object& object = Build("<Object><ModManager/><ModBrowser modmanager='.'/></Object>");
  ModBrowser& browser = *object.Get<ModBrowser>();
  browser.InitMods("date_updated", false, 100, 1);
  EXPECT_EQ(browser.modList.size(), 1u);
  EXPECT_EQ(asked, 2);  // At creation, and this load.
  stuck.stop();
  serving.join();
}

}  // namespace
}  // namespace zav

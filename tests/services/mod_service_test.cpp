/*
 * Drives a running ServiceServer over HTTP to check its mod catalogue, downloads, pictures and map
 * files. Get sends the two platform headers, and List adds the game's path and the key. Store
 * works on the server's own database and shop folder, so a test can flip a switch, publish or
 * remove a mod there and see the effect in the next reply. The expected figures, such as 1200
 * mods, describe what the server offers over a new data folder.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"
#include "services/database.h"
#include "services/mods/mod_catalogue.h"
#include "services/mods/mod_shop.h"
#include "services/mods/mod_store.h"
#include "services/service_server.h"
#include "support/world_test.h"

namespace zav {
namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// A new fixture is built for each test, so download counts, switches and removed mods never carry
// over from one to the next.
class ModServiceTest : public testing::Test {
 protected:
  nlohmann::json Get(const std::string& path, int expected = 200) {
    const auto reply = client_.Get(path, {{"X-Modio-Platform", "android"}, {"X-Modio-Portal", "google"}});
    EXPECT_EQ(reply->status, expected) << path;
    // With exceptions turned off, a body that is not JSON gives a discarded value, and the status
    // check above it is still reported.
    return nlohmann::json::parse(reply->body, nullptr, false);
  }
  nlohmann::json List(const std::string& query, int expected = 200) {
    return Get("/v1/games/77/mods?api_key=" + std::string(kKey) + query, expected);
  }
  ModStore Store() { return ModStore(*server_.database(), ModShopFolder(folder_.path())); }

  // The order of these members matters: the server takes its path from folder_ and the client its
  // address from server_. Destruction runs backwards, so the server ends before the folder object
  // does.
  TemporaryFolder folder_;
  ServiceServer server_{{.data_folder = folder_.path(), .mod_game_id = "77", .mod_api_key = kKey}};
  httplib::Client client_{server_.address()};
};

TEST_F(ModServiceTest, RefusesWhatTheInterfaceDoesNotAllow) {
  const std::string key = std::string("api_key=") + kKey;
  // Only the first row leaves the headers out, and it gets 400 although its key is right. The
  // limit must lie between 1 and 100, so 0 and 101 are refused. The last row is the one that must
  // pass: offset 1199 with limit 100 reaches beyond the end, yet still holds the last of the 1200
  // mods.
  const struct {
    std::string path;
    int status;
    bool headers = true;
  } cases[] = {
      {"/v1/games/77/mods?" + key, 400, false},
      {"/v1/games/77/mods?api_key=0123", 401},
      {"/v1/games/77/mods", 401},
      {"/v1/games/78/mods?" + key, 404},
      {"/v1/games/77/mods/999999?" + key, 404},
      {"/v1/games/77/mods/abc/files?" + key, 404},
      {"/v1/games/77/mods?_limit=0&" + key, 400},
      {"/v1/games/77/mods?_limit=101&" + key, 400},
      {"/v1/games/77/mods?_limit=ten&" + key, 400},
      {"/v1/games/77/mods?_offset=-1&" + key, 400},
      {"/v1/games/77/mods?_sort=-name&" + key, 400},
      {"/v1/games/77/mods?_sort=date_updated;DROP&" + key, 400},
      {"/v1/games/77/mods?_sort=-downloads_today&_offset=1199&_limit=100&" + key, 200},
  };
  for (const auto& [path, status, headers] : cases) {
    const auto reply =
        headers ? client_.Get(path, {{"X-Modio-Platform", "android"}, {"X-Modio-Portal", "google"}})
                : client_.Get(path);
    EXPECT_EQ(reply->status, status) << path;
    if (status != 200) {
      // The body is parsed with exceptions on here, so a refusal that is not JSON fails the test.
      EXPECT_TRUE(nlohmann::json::parse(reply->body).contains("error")) << path;
    }
  }
  // The key travels in the query string, so a log that copied the whole request target would
  // contain it. Looking for kKey in each logged line must find nothing.
  for (const std::string& line : Store().Requests()) EXPECT_EQ(line.find(kKey), line.npos) << line;
}

TEST_F(ModServiceTest, PagesThroughTheWholeCatalogueNewestFirst) {
  std::set<int64_t> seen;
  // Starts at the largest value so that the first mod passes. It is not reset between pages, so
  // the order is checked across page borders too.
  int64_t last_date = INT64_MAX;
  for (int offset = 0;; offset += 100) {
    const nlohmann::json page = List("&_sort=-date_updated&_limit=100&_offset=" + std::to_string(offset));
    EXPECT_EQ(page["result_total"], 1200);
    // Twelve pages of 100 cover the catalogue, and the request at offset 1200 comes back empty and
    // ends the loop. The total is checked before this, so it must still read 1200 on the empty
    // page.
    if (page["data"].empty()) break;
    EXPECT_EQ(page["result_count"], page["data"].size());
    for (const auto& mod : page["data"]) {
      EXPECT_LE(mod["date_updated"].get<int64_t>(), last_date);
      last_date = mod["date_updated"];
      seen.insert(mod["id"].get<int64_t>());
    }
  }
  // Repeated ids would collapse in the set, so a full 1200 shows that no page overlapped another
  // or left a mod out.
  EXPECT_EQ(seen.size(), 1200u);
}

TEST_F(ModServiceTest, SortsByTodaysDownloads) {
  const nlohmann::json first = List("&_sort=-downloads_today&_limit=5");
  ASSERT_EQ(first["data"].size(), 5u);
  // Offset 1199 is the last place of 1200, which in this order belongs to the mod with the fewest
  // downloads today.
  const int64_t quiet = List("&_sort=-downloads_today&_limit=1&_offset=1199")["data"][0]["id"];
  const std::string files = "/v1/games/77/mods/" + std::to_string(quiet) + "/files?api_key=" + kKey;
  const nlohmann::json listed = Get(files);
  if (listed["data"].empty()) GTEST_SKIP() << "the quietest mod has no files";
  const std::string url = listed["data"][0]["download"]["binary_url"];
  // Only the part from "/mods/files" on is sent, since client_ supplies the host. Each fetch
  // counts as a download of today, and 600 of them lift the mod from last place to first.
  for (int i = 0; i < 600; ++i) client_.Get(url.substr(url.find("/mods/files")));
  EXPECT_EQ(List("&_sort=-downloads_today&_limit=1")["data"][0]["id"], quiet);
}

TEST_F(ModServiceTest, ServesTheFilesAndPicturesItsRecordsName) {
  const nlohmann::json mod = List("&_limit=1")["data"][0];
  const std::string logo = mod["logo"]["thumb_640x360"];
  const auto picture = client_.Get(logo.substr(logo.find("/mods/")));
  ASSERT_EQ(picture->status, 200);
  EXPECT_EQ(picture->get_header_value("Content-Length"), std::to_string(picture->body.size()));
  EXPECT_EQ(client_.Get("/mods/media/1001/logo_99999x2.jpg")->status, 404);
  // Pictures of made-up ids are drawn but never kept, so that asking for them cannot fill the disk.
  const std::string pictures = ModShopFolder(folder_.path()) + "/pictures";
  const size_t kept = ListFolder(pictures).size();
  for (const char* id : {"987654321", "987654322"})
    EXPECT_EQ(client_.Get(std::string("/mods/media/") + id + "/logo_320x180.jpg")->status, 200);
  EXPECT_EQ(ListFolder(pictures).size(), kept);
  EXPECT_EQ(client_.Get("/g/zav/m/" + mod["name_id"].get<std::string>())->status, 200);
  EXPECT_EQ(client_.Get("/g/zav/m/no-such-mod")->status, 404);

  // Every kind of mod, broken ones too, and the several files of one of them.
  int with_files = 0;
  for (int64_t id = 1001; id <= 1019; ++id) {
    const nlohmann::json files = Get("/v1/games/77/mods/" + std::to_string(id) + "/files?api_key=" + kKey);
    for (const auto& file : files["data"]) {
      const std::string url = file["download"]["binary_url"];
      const auto zip = client_.Get(url.substr(url.find("/mods/files")));
      ASSERT_EQ(zip->status, 200) << url;
      EXPECT_EQ(zip->get_header_value("Content-Length"), std::to_string(zip->body.size()));
      // Only the signature that opens a zip is checked, because a broken mod's file still starts
      // with it.
      EXPECT_TRUE(zip->body.starts_with("PK")) << url;
    }
    with_files += !files["data"].empty();
    if (id == 1003) {
      EXPECT_EQ(files["data"].size(), 3u);
    }
  }
  // The loop visits 19 ids, 1001 to 1019, and adds 1 for each that lists a file, so exactly one of
  // them has none.
  EXPECT_EQ(with_files, 18);
}

TEST_F(ModServiceTest, OperatorSwitchesFailListsAndCutReplies) {
  ModStore store = Store();
  // The value names the request that fails: with 3, two lists succeed and the third gets 503.
  // Setting 0 turns the switch off.
  store.SetSwitch("fail_after", 2 + 1);
  List("&_limit=1");
  List("&_limit=1");
  List("&_limit=1", 503);
  store.SetSwitch("fail_after", 0);
  List("&_limit=1");

  store.SetSwitch("cut_reply", 1);
  const auto cut = client_.Get("/v1/games/77/mods?api_key=" + std::string(kKey),
                               {{"X-Modio-Platform", "android"}, {"X-Modio-Portal", "google"}});
  // A reply cut short may reach the client as a failed request or as a short body, and both are
  // accepted. The failure is tested first because there is then no body to look at.
  EXPECT_TRUE(!cut || cut->body.size() < 1000);
  // Nobody reset the switch, so this success shows that cut_reply with 1 spoils a single reply.
  List("&_limit=1");
}

TEST_F(ModServiceTest, PublishedFileBecomesTheNewestAndRemovedModsAreGone) {
  ModStore store = Store();
  const std::string zip = folder_.path() + "/new.zip";
  WriteWholeFile(zip, "PK\x03\x04 new");
  // An empty string means success and any other text is the reason for a refusal. The date given
  // lies after those in the catalogue, which puts mod 1100 at the top of the next list.
  ASSERT_EQ(PublishModFile(store, 1100, zip, "2.0", 1'900'000'000), "");
  // No _sort is given, so this also relies on the default order being newest first.
  EXPECT_EQ(List("&_limit=1")["data"][0]["id"], 1100);
  const nlohmann::json files = Get("/v1/games/77/mods/1100/files?api_key=" + std::string(kKey));
  EXPECT_EQ(files["data"].back()["version"], "2.0");
  EXPECT_NE(PublishModFile(store, 5, zip, "2.0", 0), "");

  EXPECT_TRUE(RemoveMod(store, 1100));
  Get("/v1/games/77/mods/1100?api_key=" + std::string(kKey), 404);
  EXPECT_EQ(List("")["result_total"], 1199);
}

TEST_F(ModServiceTest, TheMapServerListsItsMapsAndServesThem) {
  EXPECT_EQ(client_.Get("/maps/dlcs.txt")->body, "Quarry\nLakeside.txt\n");
  EXPECT_EQ(client_.Get("/maps/screenshot/Quarry.JPG")->status, 200);
  EXPECT_TRUE(client_.Get("/maps/files/Quarry")->body.starts_with("PK"));
  // The entry ending in .txt does not yield an archive: its body is the path under which the zip
  // is served, so a second request follows it.
  const std::string bundle = client_.Get("/maps/files/Lakeside.txt")->body;
  EXPECT_TRUE(client_.Get(bundle)->body.starts_with("PK")) << bundle;
  // In the last path %2f decodes to a slash, so the name becomes "../services.db" and would climb
  // out of the maps folder.
  for (const char* missing :
       {"/maps/files/Nowhere", "/maps/screenshot/Nowhere.JPG", "/maps/files/..%2fservices.db"})
    EXPECT_EQ(client_.Get(missing)->status, 404) << missing;
}

}  // namespace
}  // namespace zav

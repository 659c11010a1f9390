/*
 * Starts ServiceServer over temporary folders and checks through HTTP which paths it answers and
 * with what. Each test lays out its files, starts a server on them and compares bodies or expects
 * 404, both for paths that lead outside and for files that exist but are not offered.
 */
#include "services/service_server.h"

#include <httplib.h>
#include <unistd.h>

#include "support/world_test.h"

namespace zav {
namespace {

TEST(ServiceServer, ServesItsFolderAndNothingOutside) {
  const TemporaryFolder root;
  const std::string folder = root.path() + "/served";
  WriteWholeFile(folder + "/sub/page.html", "inside");
  // The name begins with the served folder's own name, so a check that compared paths by prefix
  // without a separator would let it through.
  WriteWholeFile(folder + "-not/secret", "outside");
  // The link itself lies inside the folder while its target does not, so its path alone gives
  // nothing away.
  ASSERT_EQ(symlink((folder + "-not/secret").c_str(), (folder + "/link").c_str()), 0);
  const ServiceServer server({.folder = folder, .version = "1.2"});
  httplib::Client client(server.address());

  EXPECT_EQ(client.Get("/sub/page.html")->body, "inside");
  for (const std::string& path :
       std::vector<std::string>{"/../served-not/secret", "/%2e%2e/served-not/secret", "/link", "/sub",
                                "/" + folder + "-not/secret"}) {
    EXPECT_EQ(client.Get(path)->status, 404) << path;
  }
  EXPECT_EQ(client.Get("/remote-settings")->body, R"({"LatestApplicationVersion":"1.2"})");
  // The file is written while the server runs, so it has to be looked up on each request. The
  // space after the colon is missing from the reply, which shows that the JSON is parsed and
  // written anew.
  WriteWholeFile(folder + "/remote-settings.json", R"({"LatestApplicationVersion": "2"})");
  EXPECT_EQ(client.Get("/remote-settings")->body, R"({"LatestApplicationVersion":"2"})");
}

TEST(ServiceServer, ServesAPageInTheLanguageAskedForIfItHasOne) {
  const TemporaryFolder root;
  WriteWholeFile(root.path() + "/terms.html", "English");
  WriteWholeFile(root.path() + "/terms.de.html", "Deutsch");
  const ServiceServer server({.folder = root.path(), .version = "1"});
  httplib::Client client(server.address());
  // Only the language counts, not its case or region: "de-DE" and "DE" both select terms.de.html.
  // Italian has no page and "./" is no language, so both get the plain file.
  const struct {
    const char* asked;
    const char* body;
  } cases[] = {
      {"de-DE", "Deutsch"}, {"DE", "Deutsch"}, {"it-IT", "English"}, {"", "English"}, {"./", "English"}};
  for (const auto& [asked, body] : cases) {
    EXPECT_EQ(client.Get("/terms.html", {{"Accept-Language", asked}})->body, body) << asked;
  }
}

TEST(ServiceServer, ServesAFoldersFeedAndTheBakedPicturesOnly) {
  const TemporaryFolder served;
  const TemporaryFolder baked;
  WriteWholeFile(served.path() + "/news/feed/index.xml", "<rss/>");
  WriteWholeFile(baked.path() + "/UI/Map.jpg", "picture");
  WriteWholeFile(baked.path() + "/Maps/Map.glb", "model");
  const ServiceServer server({.folder = served.path(), .pictures = baked.path()});
  httplib::Client client(server.address());
  EXPECT_EQ(client.Get("/news/feed/?alt=rss")->body, "<rss/>");
  EXPECT_EQ(client.Get("/UI/Map.jpg")->body, "picture");
  // The model exists on disk but is refused, since only pictures are offered from the baked
  // folder. The feed without its final slash is not found either.
  for (const char* path : {"/news/feed", "/Maps/Map.glb", "/UI/../../Map.jpg"}) {
    EXPECT_EQ(client.Get(path)->status, 404) << path;
  }
}

}  // namespace
}  // namespace zav

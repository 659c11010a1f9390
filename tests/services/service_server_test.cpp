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
  WriteWholeFile(folder + "-not/secret", "outside");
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
  WriteWholeFile(folder + "/remote-settings.json", R"({"LatestApplicationVersion": "2"})");
  EXPECT_EQ(client.Get("/remote-settings")->body, R"({"LatestApplicationVersion":"2"})");
}

TEST(ServiceServer, ServesAPageInTheLanguageAskedForIfItHasOne) {
  const TemporaryFolder root;
  WriteWholeFile(root.path() + "/terms.html", "English");
  WriteWholeFile(root.path() + "/terms.de.html", "Deutsch");
  const ServiceServer server({.folder = root.path(), .version = "1"});
  httplib::Client client(server.address());
  const struct {
    const char* asked;
    const char* body;
  } cases[] = {
      {"de-DE", "Deutsch"}, {"DE", "Deutsch"}, {"it-IT", "English"}, {"", "English"}, {"./", "English"}};
  for (const auto& [asked, body] : cases) {
    EXPECT_EQ(client.Get("/terms.html", {{"Accept-Language", asked}})->body, body) << asked;
  }
}

}  // namespace
}  // namespace zav

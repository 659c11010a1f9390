/*
 * Zips small map bundles on the spot and drives ModManager::LoadMapBundleScene with them inside
 * the garage scene. The garage has to load first, because the manager under test is found on its
 * main camera. A test passes a text of the form "folder,file", runs a few frames so the load can
 * play out, then reads the outcome from the static ModManager::mBundle and the list of loaded
 * scenes.
 */
#include <zip.h>

#include <filesystem>

#include "mods/mod_manager.h"
#include "platform/assets/bundle.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "race/main_camera.h"
#include "support/menu_test.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

void WriteBundle(const std::string& file, const std::string& scene) {
  fs::create_directories(fs::path(file).parent_path());
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(archive, nullptr);
  static const std::string manifest = R"(<Bundle><Scene file="scenes/Hills.xml"/></Bundle>)";
  // libzip reads a buffer source when the archive is closed, so both strings have to stay alive
  // until zip_close below.
  const std::string* texts[] = {&manifest, &scene};
  const char* names[] = {"bundle.xml", "scenes/Hills.xml"};
  for (int i = 0; i < 2; ++i)
    zip_file_add(archive, names[i], zip_source_buffer(archive, texts[i]->data(), texts[i]->size(), 0), 0);
  ASSERT_EQ(zip_close(archive), 0);
}

class MapBundleLoadingTest : public MenuTest {
 protected:
  void SetUp() override {
    LoadScene("MotocrossGarage");
    mods = OnMainCamera<ModManager>(world());
    ASSERT_TRUE(mods);
  }
  Ref<ModManager> mods;
};

TEST_F(MapBundleLoadingTest, AMapOutsideTheInstallRootIsMissing) {
  const std::string root = mods->InstallRoot();
  const std::string outside = data_folder() + "/elsewhere";
  WriteBundle(outside + "/Hills/Hills.zavlevel", "<Scene/>");
  // By its text 7/Hills/Hills.zavlevel lies under the install root, and a real bundle answers
  // there; only following the link shows that it is elsewhere.
  fs::create_directory_symlink(outside, root + "/7");
  const char* texts[] = {"../../../elsewhere/Hills,Hills.zavlevel", "7/Hills,Hills.zavlevel",
                         "/elsewhere/Hills,Hills.zavlevel", "no comma at all", "8/Hills,Hills.zavlevel"};
  int missing = 0;
  const LogListener listener([&](LogLevel, const std::string& line) {
    missing += line == "Notification: Required mod is missing.";
  });
  for (const char* text : texts) {
    // The count is taken anew for each text, so a text that notifies twice cannot make up for one
    // that stays silent.
    const int before = missing;
    mods->LoadMapBundleScene(text);
    RunFrames(8);
    EXPECT_EQ(missing, before + 1) << text;
    EXPECT_FALSE(ModManager::mBundle) << text;
  }
  EXPECT_EQ(world().scenes().Loaded().size(), 1u);
}

TEST_F(MapBundleLoadingTest, AMapIsCheckedBeforeItIsHandedOverAndAFailedOneLeavesTheGarage) {
  // A bare Canvas makes the scene fail its check, so this bundle exists and opens but must not
  // replace the garage.
  WriteBundle(mods->InstallRoot() + "/3/Screen/Screen.zavlevel",
              R"(<Scene><Object name="Screen"><Canvas/></Object></Scene>)");
  mods->LoadMapBundleScene("3/Screen,Screen.zavlevel");
  RunFrames(10);
  EXPECT_FALSE(ModManager::mBundle) << "the bundle went with its scene";
  ASSERT_EQ(world().scenes().Loaded().size(), 1u);
  EXPECT_TRUE(world().scenes().active().IsNamed("MotocrossGarage"));

  WriteBundle(mods->InstallRoot() + "/4/Hills/Hills.zavlevel",
              R"(<Scene><Object name="Rock"><MeshRenderer mesh="Meshes/Box"/></Object></Scene>)");
  mods->LoadMapBundleScene("4/Hills,Hills.zavlevel");
  RunFrames(10);
  ASSERT_TRUE(ModManager::mBundle);
  const Ref<Scene> hills = [&]() -> Ref<Scene> {
    for (const Ref<Scene>& scene : world().scenes().Loaded()) {
      // The garage comes from no bundle and its bundle() is empty, which singles out the map.
      if (!scene->bundle().empty()) return scene;
    }
    return nullptr;
  }();
  ASSERT_TRUE(hills);
  EXPECT_TRUE(hills->IsNamed("Hills"));
  // mBundle is static and would otherwise outlive this test and its world.
  ModManager::mBundle.reset();
}

}  // namespace
}  // namespace zav

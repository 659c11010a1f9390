/*
 * Follows scene changes from the request to the moment the overlay is gone, using tiny scenes that
 * hold a loader, an engine object and the overlay template. Tests advance to a chosen moment, ask
 * for a load, then look at the active scene and at whether anything still covers it. Loader
 * references are looked up again after a change, because a single load replaces the scene and the
 * loader in it.
 */
#include "platform/render/graphics_settings.h"
#include "race/selection/menu_race_pick.h"
#include "shell/loading/load_un_load.h"
#include "shell/loading/loading_canvas.h"
#include "support/menu_test.h"

namespace zav {
namespace {

class LoadingTest : public MenuTest {
 protected:
  // The files come first: LoadScene creates the world, and AddFile refuses to work after that.
  void SetUp() override {
    AddScene("Here", true);
    AddScene("Desert_D_stage1", true);
    AddScene("Motocross2", true);
    AddScene("Ride", false);
    AddFile("Scenes/Faulty.xml", "<Scene><Object><NoSuchThing/></Object></Scene>");
    LoadScene("Here");
  }
  void AddScene(const std::string& name, bool bikeless) {
    AddFile(
        "Scenes/" + name + ".xml",
        fmt::format(
            "<Scene><Object name='Camera'><LoadUnLoad style='loader' Engine='Host' bikeless='{}'/></Object>"
            "<Object name='Host'/><Use template='Shell/LoadingOverlay'/></Scene>",
            bikeless));
  }
  LoadUnLoad& loader() { return The<LoadUnLoad>("Camera"); }
  const std::string& ActiveScene() { return world().scenes().active().name(); }
  // Either object counts as cover, so a test that expects a clear view needs both gone.
  bool Covered() { return world().Find("LoadUI") || world().Find("Guard"); }
  int Overlays() { return world().FindAll<LoadingCanvas>(Search::kHiddenToo).Count(); }
};

TEST_F(LoadingTest, FadesInLoadsAndUncoversTwoSecondsLater) {
  RunSeconds(3);
  loader().Load("Desert_D_stage1", false);
  // After 13 frames the title is up but async is still empty: the overlay comes before the loading
  // starts.
  RunFrames(13);
  EXPECT_TRUE(Shows("RALLY STAGE 1"));
  EXPECT_FALSE(loader().async);
  RunSeconds(1.9f);
  EXPECT_EQ(ActiveScene(), "Desert_D_stage1");
  EXPECT_TRUE(Covered());
  RunSeconds(1);
  EXPECT_FALSE(Covered());
}

TEST_F(LoadingTest, AMapIsAnnouncedByTheNameOnItsTile) {
  RunSeconds(3);
  loader().Load("Motocross2", false);
  RunFrames(13);
  EXPECT_TRUE(Shows("THE NATIONAL"));
}

TEST_F(LoadingTest, APauseAsTheSceneArrivesDoesNotKeepItCovered) {
  RunSeconds(3);
  loader().Load("Desert_D_stage1", false);
  // Stops on the frame where the scene becomes active, so that the pause falls right there; 600
  // frames bound the wait. With the clock's scale at 0, uncovering must not depend on scaled time.
  for (int i = 0; i < 600 && ActiveScene() != "Desert_D_stage1"; ++i) RunFrames(1);
  world().clock().scale = 0;
  RunSeconds(4);
  EXPECT_FALSE(Covered());
}

TEST_F(LoadingTest, ARestartUncoversWheneverItIsAskedForAndLeavesOneOverlay) {
  // The moments fall before, around and after the two seconds an overlay stays, so a restart also
  // meets one that is still leaving.
  for (float moment : {0.0f, 1.0f, 2.0f, 2.1f, 3.0f}) {
    RunSeconds(moment);
    // The reference turns false once the old loader is destroyed, which shows that the scene was
    // replaced even though its name is the same. The lower-case name must find it too.
    const Ref<LoadUnLoad> before = loader();
    before->Load("here", false);
    for (int i = 0; i < 60 && before; ++i) RunFrames(1);
    ASSERT_FALSE(before) << moment;
  }
  RunSeconds(3);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(Overlays(), 1);
}

TEST_F(LoadingTest, AnUnknownOrFaultySceneLeavesThePlayerWhereTheyAre) {
  RunSeconds(3);
  loader().Load_Without_Engine("Nowhere");
  RunFrames(2);
  EXPECT_FALSE(Covered());
  EXPECT_TRUE(world().Find("Host"));

  // The faulty scene records one failure, and TearDown compares the count with this number.
  expected_failures = 1;
  loader().Load("Faulty", false);
  RunSeconds(4);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(world().Use<GraphicsSettings>().quality_level, 2);
}

TEST_F(LoadingTest, ARidingSceneStaysCoveredUntilItHasABike) {
  // Five seconds outlast the cover of a bikeless scene, so what still covers this one is the
  // missing bike.
  loader().Redirect("Ride");
  RunSeconds(5);
  EXPECT_EQ(ActiveScene(), "Ride");
  EXPECT_TRUE(Covered());
}

TEST_F(LoadingTest, ALoadThatOnlyDismissesTheRaceResultCoversNothing) {
  // The load must use up this static flag and stay in the garage instead of going to the named
  // scene.
  Menu_RacePick::ComingFromRace = true;
  LoadScene(kGarageScene);
  RunSeconds(3);
  LoadUnLoad::Main(world())->Load_Without_Engine("Here");
  RunSeconds(1);
  EXPECT_FALSE(Menu_RacePick::ComingFromRace);
  EXPECT_FALSE(Covered());
  EXPECT_TRUE(world().Find("GameSetup"));
}

TEST_F(LoadingTest, ASanitizedSceneTakesOverFromTheGarage) {
  loader().ForceLoad("cleanup");
  RunSeconds(2);
  ASSERT_EQ(ActiveScene(), kGarageScene);
  const Ref<LoadUnLoad> garage_loader = LoadUnLoad::Main(world());
  const auto mod = world().scenes().Load("Here", LoadMode::kAdditive);
  // The additive load needs this frame to finish before its result is read and handed to the
  // garage's loader.
  RunFrames(1);
  garage_loader->OnSanitizedSceneReady("Here", mod->finished.value());
  RunSeconds(3);
  EXPECT_EQ(ActiveScene(), "Here");
  EXPECT_FALSE(garage_loader);
  EXPECT_FALSE(Covered());
}

}  // namespace
}  // namespace zav

/*
 * Checks how settings are stored, which defaults a device gets and how quality reacts to speed.
 * Memory, frame rate and draw time are set by hand on the world's services, so the results do not
 * depend on the machine running the tests. Components are built after those values are set, run
 * for some frames, and are judged by GraphicsSettings or by the stored preferences.
 */
#include "platform/device/device.h"
#include "platform/render/graphics_settings.h"
#include "platform/render/material.h"
#include "platform/terrain/terrain.h"
#include "shell/performance/dynamic_resolution.h"
#include "shell/settings/graphic_configurations.h"
#include "shell/settings/graphics_keys.h"
#include "shell/settings/preference_codec.h"
#include "support/menu_test.h"

namespace zav {
namespace {

class SettingsTest : public MenuTest {
 protected:
  Preferences& preferences() { return world().Use<Preferences>(); }
  GraphicsSettings& graphics() { return world().Use<GraphicsSettings>(); }
  Device& device() { return world().Use<Device>(); }
  Graphic_Configurations& StartGraphics() {
    Object& camera =
        Build("<Object tag='MainCamera'><Graphic_Configurations/><Camera/><InnerResolution/></Object>");
    RunFrames(1);
    return *camera.Get<Graphic_Configurations>();
  }
  // Runs the device benchmark from a set-up, at a steady frame rate, to its end.
  void Benchmark(int first_set_up, float fps) {
    device().drawn_fps = fps;
    // A Ref notices when the benchmark destroys its object, which ends the loop below early; 70
    // simulated seconds are the limit.
    const Ref<Object> tool =
        Build(fmt::format("<Object><Text/><FrameRateCounter/><benchmark levelq='{}' FpsUI='.' Fpsav_UI='.' "
                          "Fpsmax_UI='.' Fpsmin_UI='.'/></Object>",
                          first_set_up));
    for (int seconds = 0; tool && seconds < 70; ++seconds) RunSeconds(1);
    EXPECT_EQ(world().scenes().active().name(), "Game");
  }
};

TEST_F(SettingsTest, TheStoredFormsOfListsAndBooleansAreFixed) {
  PreferenceCodec::SetColor(preferences(), "k", {1, 0.5f, 0, 1});
  // The exact text is pinned because preferences already stored in this form must stay readable. A
  // vector can be read from a color's text and takes its first three numbers.
  EXPECT_EQ(preferences().GetText("k"), "AAAAgD8AAAA/AAAAAAAAgD8=");
  EXPECT_EQ(PreferenceCodec::GetVector(preferences(), "k"), Vec3(1, 0.5f, 0));
  // Damaged text must give no numbers at all instead of a partial list. The one valid entry holds
  // a single float, too few for a color, so it reads as kClear as well.
  const std::pair<const char*, int> counts[] = {{"AAAAgD8=", 1}, {"AA==", 0},    {"AQAAgD8=", 0},
                                                {"AAAAgD8A", 0}, {"AAAAgD8", 0}, {"A=AAgD8=", 0},
                                                {"?!", 0},       {"", 0}};
  for (const auto& [text, count] : counts) {
    preferences().SetText("k", text);
    EXPECT_EQ(PreferenceCodec::GetFloats(preferences(), "k").Count(), count) << text;
    EXPECT_EQ(PreferenceCodec::GetColor(preferences(), "k"), kClear);
  }
  // A stored number other than a boolean's reads as false, and the default of true does not step
  // in because the key exists.
  preferences().SetInt("k", 2);
  EXPECT_FALSE(PreferenceCodec::GetBool(preferences(), "k", true));
}

TEST_F(SettingsTest, GraphicsDefaultsFollowTheDevicesMemory) {
  // One megabyte below the border of 6000, which itself already belongs to the better class.
  device().memory_mb = 5999;
  Graphic_Configurations& menu = StartGraphics();
  EXPECT_EQ(graphics().quality_level, 1);
  EXPECT_EQ(graphics().render_scale, 0.6f);
  EXPECT_EQ(graphics().shadow_distance, 0);
  EXPECT_FALSE(graphics().polish);

  device().memory_mb = 6000;
  // Memory was changed after the component started, so the defaults have to be loaded again before
  // the changes are applied.
  menu.LoadSettings();
  menu.ResLevel = 1;
  menu.DoChanges();
  EXPECT_EQ(graphics().render_scale, 1);
  EXPECT_EQ(graphics().shadow_distance, 400);
  EXPECT_FLOAT_EQ(graphics().resolution_scale * 1280, 853);
  EXPECT_TRUE(graphics().polish);
}

TEST_F(SettingsTest, DynamicQualityFollowsTheFrameRate) {
  StartGraphics().ToggleDynamic(true);
  // The rates run in this order on one component: 25 keeps the full scale, and 15 brings it down
  // to 0.3.
  for (const auto& [fps, scale] : {std::pair(60.0f, 1.0f), {25, 1}, {15, 0.3f}}) {
    device().drawn_fps = fps;
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(graphics().render_scale, scale) << fps;
  }
}

TEST_F(SettingsTest, TheScalerDropsAtOnceAndRisesSlowly) {
  Object& scaler = Build("<Object><DynamicResolution/></Object>");
  graphics().draw_milliseconds = 20;
  // Two frames are enough for the drop to 0.8.
  RunFrames(2);
  EXPECT_NEAR(DynamicResolution::CurrentScaleFactor, 0.8f, 1e-4f);
  // Draws now take about 13.3 milliseconds, well within a 60 Hz frame. After 118 such frames,
  // nearly two seconds, the factor has risen by just 0.0153. The buffer's scale per side is a
  // separate number and reads 0.9.
  graphics().draw_milliseconds = 1000.0f / 60 * 0.8f;
  RunFrames(117);
  EXPECT_NEAR(graphics().buffer_scale.x, 0.9f, 1e-4f);
  RunFrames(1);
  EXPECT_NEAR(DynamicResolution::CurrentScaleFactor, 0.8153f, 1e-4f);
  scaler.Destroy();
  // A destroyed scaler must not leave its reduced buffer behind.
  RunFrames(1);
  EXPECT_EQ(graphics().buffer_scale, Vec2(1));
}

TEST_F(SettingsTest, TheBenchmarkStoresTheLastSmoothSetUp) {
  AddFile("Scenes/Game.xml", "<Scene/>");
  const struct {
    int first;
    float fps;
    int reached, resolution, anti_aliasing;
  } cases[] = {{3, 30, 3, 1, 0}, {4, 31, 5, 2, 1}, {0, 4, 0, 0, 0}};
  for (const auto& run : cases) {
    Benchmark(run.first, run.fps);
    EXPECT_EQ(preferences().GetInt("quality_level"), run.reached) << run.fps;
    EXPECT_EQ(preferences().GetInt(graphics_keys::kScreenRes), run.resolution) << run.fps;
    EXPECT_EQ(preferences().GetInt(graphics_keys::kAntiAliasing), run.anti_aliasing) << run.fps;
  }
}

TEST_F(SettingsTest, TerrainReliefComesBackWithDetailedTrees) {
  AddFile("Materials/Bumpy.xml", "<Material bumps='UI/Logo'/>");
  const Asset<Material> ground = world().resources().Load<Material>("Materials/Bumpy");
  // The material is a shared asset that outlives each map. The second plain round meets it with
  // its relief already removed, and the third must still bring the relief back.
  for (bool detailed : {false, false, true}) {
    PreferenceCodec::SetBool(preferences(), graphics_keys::kDetailedTrees, detailed);
    Object& map = Build(
        "<Object><Terrain/><Terrain_Settings_Device TerrainMats='Materials/Bumpy' "
        "Low_Detail_Trees_Root='Low'/>"
        "<Object name='Low'/></Object>");
    EXPECT_EQ(static_cast<bool>(ground->surface().bumps), detailed);
    EXPECT_EQ(map.Get<Terrain>()->draw_vegetation, detailed);
    EXPECT_EQ(map.Child(0).active(), !detailed);
  }
}

}  // namespace
}  // namespace zav

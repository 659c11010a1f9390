/*
 * Steps through a table of graphics set-ups, from coarse to fine, and judges each by the frame
 * rates in the second half of a ten-second window. OnFrame runs the timer and closes the window,
 * while OnStep gathers the lowest and highest rates. The first set-up that is not smooth, or else
 * the finest one, ends the run; the frame after that stores the settings and loads the next scene.
 */
#include "platform/device/device.h"
#include "platform/device/frame_rate_counter.h"
#include "platform/render/graphics_settings.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "shell/settings/graphics_keys.h"
#include "shell/settings/preference_codec.h"
#include "shell/settings/resolution.h"

namespace zav {

// Tries ever finer set-ups for ten seconds each, stores the last that is smooth, and loads the free-ride
// world. It reads the frame-rate counter beside it.
class benchmark : public Component {
 public:
  static constexpr int kNoSample = 10000;

  int levelq = 0;   // The set-up being tried.
  float timer = 0;  // Seconds into its window.
  bool PP_tog = false, AA_tog = true, TD_tog = true;
  int ResLevel = 0, TextureLevel = 0, framecap = 0;
  int Frames = 0, average_fps = 0, max_fps = 0, low_fps = kNoSample;
  bool Done = false, measure = false;
  Ref<Text> FpsUI, Fpsav_UI, Fpsmax_UI, Fpsmin_UI;

  void Quit() { world().scenes().Load("Game"); }

  void OnFirstFrame() override {
    Use<Device>().frame_cap = 240;
    // Read before DefaultResolution, so that nothing it stores can change the answer.
    const bool first_run = !Use<Preferences>().Has(graphics_keys::kDefaultWidth);
    DefaultResolution(world());
    // ApplySetUp has not run yet, so this stores the fields' starting values, with anti-aliasing
    // and ruts on and post-processing off.
    if (first_run) StoreSettings();
    ApplySetUp();
  }

  void OnFrame() override {
    Frames = Get<FrameRateCounter>()->fps();
    ShowFigures();
    if (Done) {
      StoreSettings();
      return Quit();
    }
    timer += dt();
    // The first five seconds let the new set-up settle and are not sampled.
    measure = timer > 5;
    if (timer > 10) EndWindow();
  }

  void OnStep() override {
    if (!measure || Frames <= 5) return;
    low_fps = std::min(low_fps, Frames);
    max_fps = std::max(max_fps, Frames);
    // The midpoint of the two extremes, not a mean: 24 and 60 give 42, however short the dip was.
    average_fps = (low_fps + max_fps) / 2;
  }

 private:
  struct SetUp {
    int resolution, texture;
    bool post_processing, anti_aliasing, ruts;
  };
  static constexpr SetUp kSetUps[] = {{0, 0, false, false, false}, {0, 1, false, false, false},
                                      {1, 1, false, false, false}, {2, 1, false, false, false},
                                      {2, 1, true, false, true},   {2, 1, true, true, true}};
  // Has to stay the last index of kSetUps, since it bounds both the run and the lookup.
  static constexpr int kFinest = 5;
  static constexpr int kSmoothFps = 31;

  void EndWindow() {
    const bool smooth = average_fps >= kSmoothFps;
    Done = !smooth || levelq == kFinest;
    if (Done) {
      // Runs before the step back, so quality_level and the figures belong to the set-up just
      // tried. If set-up 3 averages 29, then 3 is recorded, and set-up 2 is applied below for
      // StoreSettings to write.
      StoreResults();
      if (!smooth) --levelq;
    } else {
      average_fps = max_fps = 0;
      low_fps = kNoSample;
      ++levelq;
    }
    ApplySetUp();
    measure = false;
    timer = 0;
  }

  void ApplySetUp() {
    // When set-up 0 is not smooth, levelq ends at -1. Nothing is applied then, so set-up 0 stays
    // in force.
    if (levelq < 0 || levelq > kFinest) return;
    const SetUp& chosen = kSetUps[levelq];
    ResLevel = chosen.resolution;
    TextureLevel = chosen.texture;
    PP_tog = chosen.post_processing;
    AA_tog = chosen.anti_aliasing;
    TD_tog = chosen.ruts;
    SetResolutionLevel(world(), ResLevel, 2);
    Use<GraphicsSettings>().quality_level = TextureLevel;
  }

  // Without a sample low_fps still holds kNoSample, which is shown and stored as 0.
  int Lowest() const { return low_fps == kNoSample ? 0 : low_fps; }

  void ShowFigures() const {
    FpsUI->text = std::to_string(Frames);
    Fpsav_UI->text = std::to_string(average_fps);
    Fpsmax_UI->text = std::to_string(max_fps);
    Fpsmin_UI->text = std::to_string(Lowest());
  }

  void StoreResults() const {
    Preferences& preferences = Use<Preferences>();
    preferences.SetInt("quality_level", levelq);
    preferences.SetInt("Fps_min", Lowest());
    preferences.SetInt("Fps_max", max_fps);
    preferences.SetInt("Fps_av", average_fps);
    preferences.Save();
  }

  void StoreSettings() const {
    using namespace graphics_keys;
    Preferences& preferences = Use<Preferences>();
    preferences.SetInt(kScreenRes, ResLevel);
    preferences.SetInt(kTextureLevel, TextureLevel);
    preferences.SetInt(kFrameCap, framecap);
    PreferenceCodec::SetBool(preferences, kPostProcess, PP_tog);
    PreferenceCodec::SetBool(preferences, kAntiAliasing, AA_tog);
    PreferenceCodec::SetBool(preferences, kRuts, TD_tog);
    preferences.Save();
  }
};
ZAV_COMPONENT(benchmark) {
  ZAV_FIELDS(levelq, Frames, average_fps, max_fps, low_fps, Done, FpsUI, Fpsav_UI, Fpsmax_UI, Fpsmin_UI);
  ZAV_ACTIONS(Quit);
}

}  // namespace zav

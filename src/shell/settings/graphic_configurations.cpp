/*
 * Turns the stored graphics preferences into engine settings and serves the menu that edits them.
 * OnFirstFrame loads the values, shows them in the widgets and applies them through DoChanges; a
 * menu action sets a field, saves the whole set and runs DoChanges again. What depends on the main
 * camera sits in ApplyToCamera, which OnFrame repeats when the camera turns up late. With the
 * dynamic scale on, OnStep moves the render scale by the frame rate, in place of the stored scale.
 */
#include "shell/settings/graphic_configurations.h"

#include "platform/device/device.h"
#include "platform/device/host.h"
#include "platform/render/graphics_settings.h"
#include "platform/scene/describe.h"
#include "platform/terrain/vegetation_view.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "shell/settings/graphics_keys.h"
#include "shell/settings/inner_resolution.h"
#include "shell/settings/preference_codec.h"
#include "shell/settings/resolution.h"
#include "shell/terrain/terrain_lod_enabler.h"

namespace zav {
namespace {

using namespace graphics_keys;

constexpr int kLargeDeviceMb = 6000;
constexpr float kPercentOfScale = 153.9f;  // A render scale of 0.65 is shown as 100%.

struct Detail {
  float vegetation_distance;
  float vegetation_shadow_distance;  // 0 for no shadows.
  int vegetation_budget;
  bool bloom;
  int quality_level;
  float shadow_distance;
};
// Indexed by TextureLevel, so a new level needs a row here and wider range checks in DoChanges and
// ApplyTextureLevel.
constexpr Detail kDetailByLevel[] = {
    {150, 0, 128, false, 0, 0}, {350, 0, 256, false, 1, 0}, {350, 60, 512, true, 2, 400}};
// Used at any valid texture level when the main camera has no InnerResolution.
constexpr Detail kMenuDetail{150, 0, 256, false, 1, 0};

}  // namespace

ZAV_COMPONENT(Graphic_Configurations) {
  type.Order(10);  // After the camera's own render scale, which it overrules.
  ZAV_FIELDS(ResLevel, TextureLevel, PhysicsLevel, framecap, RenderLevel, PP_tog, AA_tog, TD_tog, Dynamic_tog,
             DetailedTrees_tog, ColorEnh_tog, Frames, QualityDin, TerrainLods, PP_Toggle, AA_Toggle,
             TD_Toggle, Dynamic_Toggle, DetailedTrees_Toggle, Res_Dropdown, Texture_Dropdown,
             Physics_Dropdown, FrameCap_Dropdown, Render_Slider, RenderLevelLabel);
  ZAV_ACTIONS(togglePP, ToggleAA, ToggleTD, ToggleDynamic, ToggleColorENH, toggleDetailedTrees,
              toggleispressed, ResChangeToggle, TextureChangeToggle, physicsChangeToggle, ToggleFrameCap,
              RenderSlider);
}

// Null both when no camera has been found and when the camera lacks the component, so callers need
// a single test. Several methods use the result to tell a ride's camera, with InnerResolution,
// from a menu's, with InnerResolutionSimple.
template <class T>
Ref<T> Graphic_Configurations::OnCamera() const {
  return camera_ ? camera_->Get<T>() : nullptr;
}

void Graphic_Configurations::OnFirstFrame() {
  Use<Host>().KeepScreenAwake();
  LoadSettings();
  DoChanges();
}

void Graphic_Configurations::OnFrame() {
  Frames = Use<Device>().drawn_fps;
  // The ride's camera comes with the bike, which may be after the scene has started.
  if (!camera_ && world().FindWithTag("MainCamera")) ApplyToCamera();
}

void Graphic_Configurations::OnStep() {
  const Ref<InnerResolution> resolution = DynamicResolution ? OnCamera<InnerResolution>() : nullptr;
  if (!resolution) return;
  // Rates from 20 to 35 leave the scale alone, which keeps it from swinging back and forth around
  // a single threshold. Outside that band it moves by 0.1 a step, so at 100 steps a second the way
  // from 1 down to 0.3 takes seven steps, or 0.07 seconds.
  if (Frames > 35) {
    QualityDin = std::min(QualityDin + 0.1f, 1.0f);
  } else if (Frames < 20) {
    QualityDin = std::max(QualityDin - 0.1f, 0.3f);
  }
  // At either limit the clamp returns the very same number each time, so this exact comparison is
  // enough to stop needless updates.
  if (QualityDin == QualityDin_Temp) return;
  resolution->QualityLevel = QualityDin_Temp = QualityDin;
  resolution->UpdateRes();
}

void Graphic_Configurations::LoadSettings() {
  const Preferences& preferences = Use<Preferences>();
  // Memory decides only the defaults. From 6000 MB up these are texture level 2, full render
  // scale, post-processing and anti-aliasing; below it, level 1, a scale of 0.6 and both switches
  // off. A stored value wins on either kind of device.
  const bool large = Use<Device>().memory_mb >= kLargeDeviceMb;
  const Vec2 resolution = DefaultResolution(world());
  Screen_ResDef_w = resolution.x;
  Screen_ResDef_h = resolution.y;
  ResLevel = 2;
  TextureLevel = preferences.GetInt(kTextureLevel, large ? 2 : 1);
  PhysicsLevel = preferences.GetInt(kPhysicsLevel, 1);
  framecap = preferences.GetInt(kFrameCap, 2);
  RenderLevel = preferences.GetFloat(kRenderQuality, large ? 1 : 0.6f);
  PP_tog = PreferenceCodec::GetBool(preferences, kPostProcess, large);
  AA_tog = PreferenceCodec::GetBool(preferences, kAntiAliasing, large);
  TD_tog = PreferenceCodec::GetBool(preferences, kRuts, false);
  DetailedTrees_tog = PreferenceCodec::GetBool(preferences, kDetailedTrees, true);
  Dynamic_tog = PreferenceCodec::GetBool(preferences, kDynamic, false);
  ColorEnh_tog = PreferenceCodec::GetBool(preferences, kColorEnhancement, true);
  ShowSettings();
}

// Writes the full set, whichever setting changed. After the first change in a menu the defaults
// that LoadSettings picked by memory are therefore stored values too.
void Graphic_Configurations::SaveSettings() {
  Preferences& preferences = Use<Preferences>();
  const std::pair<const char*, int> numbers[] = {
      {kDefaultWidth, Screen_ResDef_w}, {kDefaultHeight, Screen_ResDef_h}, {kScreenRes, ResLevel},
      {kTextureLevel, TextureLevel},    {kPhysicsLevel, PhysicsLevel},     {kFrameCap, framecap}};
  const std::pair<const char*, bool> switches[] = {
      {kPostProcess, PP_tog},  {kAntiAliasing, AA_tog},
      {kRuts, TD_tog},         {kDetailedTrees, DetailedTrees_tog},
      {kDynamic, Dynamic_tog}, {kColorEnhancement, ColorEnh_tog}};
  for (const auto& [key, value] : numbers) preferences.SetInt(key, value);
  for (const auto& [key, on] : switches) PreferenceCodec::SetBool(preferences, key, on);
  preferences.SetFloat(kRenderQuality, RenderLevel);
  preferences.Save();
}

void Graphic_Configurations::ShowSettings() {
  const std::pair<Ref<Toggle>, bool> toggles[] = {{PP_Toggle, PP_tog},
                                                  {AA_Toggle, AA_tog},
                                                  {TD_Toggle, TD_tog},
                                                  {Dynamic_Toggle, Dynamic_tog},
                                                  {DetailedTrees_Toggle, DetailedTrees_tog}};
  const std::pair<Ref<Dropdown>, int> dropdowns[] = {{Res_Dropdown, ResLevel},
                                                     {Texture_Dropdown, TextureLevel},
                                                     {Physics_Dropdown, PhysicsLevel},
                                                     {FrameCap_Dropdown, framecap}};
  // Each widget is optional, so the component also works in a scene that has no settings menu, or
  // only part of one.
  for (const auto& [toggle, on] : toggles) {
    if (toggle) toggle->SetOn(on);
  }
  for (const auto& [dropdown, value] : dropdowns) {
    if (dropdown) dropdown->SetValue(value);
  }
  if (Render_Slider) Render_Slider->SetValue(RenderLevel);
  // A scale of 0.6 reads as 92%, and the full scale of 1 as 154%.
  if (RenderLevelLabel) RenderLevelLabel->text = fmt::format("{:.0f}%", RenderLevel * kPercentOfScale);
}

// Takes over three toggles but saves and applies only once: the first two are assigned directly,
// and the Change of the third covers them all. All three toggles must be assigned.
void Graphic_Configurations::toggleispressed() {
  PP_tog = PP_Toggle->on;
  AA_tog = AA_Toggle->on;
  Change(TD_tog, TD_Toggle->on);
}

// These four read their dropdown without a test, unlike ShowSettings, so they are only for scenes
// in which it is assigned.
void Graphic_Configurations::ResChangeToggle() { Change(ResLevel, Res_Dropdown->value); }
void Graphic_Configurations::TextureChangeToggle() { Change(TextureLevel, Texture_Dropdown->value); }
void Graphic_Configurations::physicsChangeToggle() { Change(PhysicsLevel, Physics_Dropdown->value); }
void Graphic_Configurations::ToggleFrameCap() { Change(framecap, FrameCap_Dropdown->value); }

void Graphic_Configurations::RenderSlider(float value) {
  Change(RenderLevel, value);
  // Brings the percent label into line with the new scale.
  ShowSettings();
}

void Graphic_Configurations::DoChanges() {
  // Has to come first: it finds the camera that the terrain step below asks about.
  ApplyToCamera();
  SetResolutionLevel(world(), ResLevel, 3);
  clock().step = PhysicsLevel == 0 ? 0.02f : 0.01f;
  Use<GraphicsSettings>().polish = PP_tog;
  if (TextureLevel >= 0 && TextureLevel <= 2) UpdateTerrain(static_cast<bool>(OnCamera<InnerResolution>()));
  // Comes last, so that whatever the changes above have let go of can be released as well.
  resources().ReleaseUnused();
}

void Graphic_Configurations::ApplyToCamera() {
  // Everything below reaches the camera through camera_, so it is looked up afresh before any of
  // it runs.
  camera_ = world().FindWithTag("MainCamera");
  ApplyRenderScale();
  if (const Ref<Camera> camera = OnCamera<Camera>()) camera->anti_aliasing = AA_tog;
  ApplyTextureLevel();
  ApplyFrameCap();
}

void Graphic_Configurations::ApplyRenderScale() {
  DynamicResolution = Dynamic_tog;
  // The slider is locked while the frame rate governs the scale, and freed when the dynamic scale
  // is switched off.
  if (Render_Slider) Render_Slider->interactable = !Dynamic_tog;
  if (Dynamic_tog) {
    // Because the two values differ, the next OnStep that finds an InnerResolution applies a scale
    // even if the frame rate leaves QualityDin as it is.
    QualityDin = 0.1f;
    QualityDin_Temp = 0.5f;
    return;
  }
  if (Render_Slider) Render_Slider->SetValue(RenderLevel);
  // Generic because the two resolution components have the same members but no common type that
  // declares them. A null one is skipped, so both can be tried on whichever camera there is.
  const auto apply = [this](const auto& resolution) {
    if (!resolution) return;
    resolution->QualityLevel = RenderLevel;
    resolution->UpdateRes();
  };
  apply(OnCamera<InnerResolution>());
  apply(OnCamera<InnerResolutionSimple>());
}

void Graphic_Configurations::ApplyTextureLevel() {
  // Guards the table index below. A level outside 0..2 leaves all these settings as they were.
  if (TextureLevel < 0 || TextureLevel > 2) return;
  const Detail& detail = OnCamera<InnerResolution>() ? kDetailByLevel[TextureLevel] : kMenuDetail;
  if (const Ref<VegetationView> vegetation = OnCamera<VegetationView>()) {
    vegetation->render_distance = detail.vegetation_distance;
    vegetation->shadow_distance = detail.vegetation_shadow_distance;
    // A distance of 0 stands for no shadows, so only level 2, with 60, turns them on.
    vegetation->shadows = detail.vegetation_shadow_distance > 0;
  }
  GraphicsSettings& graphics = Use<GraphicsSettings>();
  graphics.vegetation_budget = detail.vegetation_budget;
  graphics.bloom = detail.bloom;
  graphics.quality_level = detail.quality_level;
  graphics.shadow_distance = detail.shadow_distance;
}

// The search runs only while TerrainLods is unset. It can still end with null, if the object is
// missing or lacks the component; that is worth a warning only where terrain is expected, which
// DoChanges takes to be a scene whose camera has InnerResolution.
void Graphic_Configurations::UpdateTerrain(bool expected) {
  if (const Ref<Object> found = TerrainLods ? nullptr : world().Find("TerrainLods")) {
    TerrainLods = found->Get<TerrainLodEnabler>();
  }
  if (TerrainLods) {
    TerrainLods->UpdateTerrain(TextureLevel);
  } else if (expected) {
    LogWarning("TerrainLods is still missing after trying to find and assign it.");
  }
}

void Graphic_Configurations::ApplyFrameCap() {
  constexpr int kCaps[] = {30, 60, 240};
  // A menu's camera gets 60 whatever the player chose. Elsewhere a framecap outside 0..2 leaves
  // the device's cap unchanged.
  if (OnCamera<InnerResolutionSimple>()) {
    Use<Device>().frame_cap = 60;
  } else if (framecap >= 0 && framecap <= 2) {
    Use<Device>().frame_cap = kCaps[framecap];
  }
}

}  // namespace zav

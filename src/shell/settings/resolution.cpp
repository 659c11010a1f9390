/*
 * Sets how finely the world is drawn, through two separate values in GraphicsSettings.
 * SetResolutionLevel, Graphic_ConfiMobile and HalfRes write resolution_scale, a share of the
 * screen's size; the two InnerResolution components write render_scale. DefaultResolution supplies
 * the stored base from which the levels are worked out.
 */
#include "shell/settings/resolution.h"
#include "platform/device/device.h"
#include "platform/render/graphics_settings.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "shell/settings/graphics_keys.h"
#include "shell/settings/inner_resolution.h"

// The window keeps the size that the player gives it: a lower screen resolution is one at which the world
// is drawn, and then stretched to fit.
namespace zav {
namespace {

using namespace graphics_keys;

// The scale already in force is included, so a component that divides this size lowers the
// resolution further and does not start again from the full screen.
Vec2 CurrentResolution(World& world) {
  return glm::round(world.Use<Device>().screen_size * world.Use<GraphicsSettings>().resolution_scale);
}

void SetResolutionWidth(World& world, float pixels) {
  world.Use<GraphicsSettings>().resolution_scale = pixels / world.Use<Device>().screen_size.x;
}

}  // namespace

Vec2 DefaultResolution(World& world) {
  Preferences& preferences = world.Use<Preferences>();
  if (preferences.GetInt(kDefaultWidth) <= 0 || preferences.GetInt(kDefaultHeight) <= 0) {
    preferences.SetInt(kDefaultWidth, world.Use<Device>().screen_size.x);
    preferences.SetInt(kDefaultHeight, world.Use<Device>().screen_size.y);
    preferences.Save();
  }
  return Vec2(preferences.GetInt(kDefaultWidth), preferences.GetInt(kDefaultHeight));
}

void SetResolutionLevel(World& world, int level, int lowest_divisor) {
  if (level < 0 || level > 2) return;
  const float full = DefaultResolution(world).x;
  // With a full width of 1920 and a divisor of 3 the widths are 640, 1280 and 1920, which gives
  // scales of about 0.33, 0.67 and 1.
  const float widths[] = {std::floor(full / lowest_divisor), std::round(full / 1.5f), full};
  world.Use<GraphicsSettings>().resolution_scale = widths[level] / full;
}

ZAV_COMPONENT(InnerResolution) {
  ZAV_FIELDS(QualityLevel);
  ZAV_ACTIONS(UpdateRes, LoadFromSettings);
}

void InnerResolution::LoadFromSettings() {
  QualityLevel = Use<Preferences>().GetFloat(kRenderQuality, 0.65f);
}

void InnerResolution::UpdateRes() { Use<GraphicsSettings>().render_scale = QualityLevel; }

void InnerResolution::OnFirstFrame() {
  LoadFromSettings();
  UpdateRes();
}

ZAV_COMPONENT(InnerResolutionSimple) {
  ZAV_FIELDS(QualityLevel);
  ZAV_ACTIONS(UpdateRes);
}

void InnerResolutionSimple::UpdateRes() { Use<GraphicsSettings>().render_scale = QualityLevel; }

// Scenery that the lowest texture level does without.
class GraphicEnObj : public Component {
 public:
  // The level is read once, as the object starts, so a later change in the menu does not show or
  // hide it here.
  void OnFirstFrame() override { object().SetActive(Use<Preferences>().GetInt(kTextureLevel) > 0); }
};
ZAV_COMPONENT(GraphicEnObj) {}

class Graphic_ConfiMobile : public Component {
 public:
  List<float> DeviceRes{0, 0};  // Pixels.

  void OnFirstFrame() override {
    // A width of 1000 is kept in DeviceRes as about 666.7, while the scale is set from the rounded
    // 667. The width alone is enough, because one scale serves both axes.
    const Vec2 lowered = CurrentResolution(world()) / 1.5f;
    DeviceRes = {lowered.x, lowered.y};
    SetResolutionWidth(world(), std::round(lowered.x));
  }
};
ZAV_COMPONENT(Graphic_ConfiMobile) { ZAV_FIELDS(DeviceRes); }

class HalfRes : public Component {
 public:
  // Rounds down: a current width of 1365 becomes 682.
  void OnCreate() override { SetResolutionWidth(world(), std::floor(CurrentResolution(world()).x / 2)); }
};
ZAV_COMPONENT(HalfRes) {}

}  // namespace zav

/*
 * Turns an hour into the look of the outdoors, and swaps baked light between day and night.
 * OutDoor_TimeCycle applies sun, sky, fog and light levels through Settings on every frame, and
 * runs an action list when day and night change over. LightMapSwitcher prepares its two sets on
 * creation and puts one in place when asked. The two classes do not call each other; both write to
 * the world's Environment.
 */
#include "platform/device/host.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/scene/describe.h"
#include "shell/environment/natural_sort_comparer.h"

// Day and night.
namespace zav {

class OutDoor_TimeCycle : public Component {
 public:
  Ref<Light> DirectonalLight;
  Vec3 SunR;            // Degrees; x follows the hour.
  int time = 12;        // The hour, 0..23.
  List<float> sunposx;  // The sun's x for each hour.
  Asset<Material> Day_skybox, Night_skybox;
  bool AutoTime = false;  // The hour is that of the device's clock.

  ActionList at_dawn, at_dusk;  // One of them also runs when the hour is first applied.

  void autotime() { time = Use<Host>().LocalTime().tm_hour; }
  void randomtime() { time = random().Int(21, 23); }
  void SetHour(int hour) { time = ClampInt(hour, 0, 23); }

  // Puts the sun at its place for the hour at once, where OnFrame eases it there. The hour is the
  // index into sunposx, so that list needs an entry for each of the 24 hours.
  void InstaChange() {
    SunR.x = sunposx[time];
    Settings();
  }

  void Settings() {
    // Both ends count as day: 6 and 19 are day, 5 and 20 are night.
    const bool day = time >= 6 && time <= 19;
    Environment& air = Environment::Of(world());
    air.sky = day ? Day_skybox : Night_skybox;
    air.fog_color = day ? Color::Hex(0xaadbff) : Color::Hex(0x0d0d0d);
    air.fog_density = day ? 0.003f : 0.006f;
    air.ambient_intensity = day ? 0.8f : 0.3f;
    air.reflection_intensity = day ? 0.8f : 1;
    DirectonalLight->object().SetActive(day);
    DirectonalLight->object().SetEuler(SunR);
    // An empty was_day_ differs from both true and false, so the first call runs a list as well.
    // After that only a crossing does: going from 19 to 20 runs at_dusk once.
    if (std::exchange(was_day_, day) != day) (day ? at_dawn : at_dusk).Run();
  }

  void OnFirstFrame() override {
    if (AutoTime) autotime();
    InstaChange();
  }

  void OnFrame() override {
    // With AutoTime on, an hour set by SetHour or randomtime lasts only until this line.
    if (AutoTime) autotime();
    Ease(SunR.x, sunposx[time], 1, dt());
    Settings();
  }

 private:
  std::optional<bool> was_day_;
};
ZAV_COMPONENT(OutDoor_TimeCycle) {
  ZAV_FIELDS(DirectonalLight, SunR, time, sunposx, Day_skybox, Night_skybox, AutoTime, at_dawn, at_dusk);
  ZAV_ACTIONS(autotime, randomtime, SetHour, InstaChange, Settings);
}

class LightMapSwitcher : public Component {
 public:
  using Pictures = List<Asset<Picture>>;

  Pictures DayNear, DayFar, NightNear,
      NightFar;  // Near ones hold the light's direction, far ones its colour.
  List<Lightmap> dayLightMaps, nightLightMaps;

  void SetToDay() { Environment::Of(world()).lightmaps = dayLightMaps; }
  void SetToNight() { Environment::Of(world()).lightmaps = nightLightMaps; }
  void Debug00() { SetToNight(); }
  void Debug01() { SetToDay(); }

  void OnCreate() override {
    // PairUp reads both lists with one index, so they must be equally long. If either pair differs
    // in length, both sets stay empty.
    if (DayNear.size() != DayFar.size() || NightNear.size() != NightFar.size()) return;
    dayLightMaps = PairUp(DayNear, DayFar);
    nightLightMaps = PairUp(NightNear, NightFar);
  }

 private:
  static List<Lightmap> PairUp(Pictures& directional, Pictures& color) {
    // Sorting both lists by name is what brings matching pictures to the same index, whatever
    // order they were entered in. The lists are sorted in place, so the fields themselves change
    // order.
    NaturalSortComparer comparer;
    for (Pictures* pictures : {&directional, &color}) {
      comparer.Sort(*pictures, [](const Asset<Picture>& picture) { return picture->name; });
    }
    List<Lightmap> sets;
    for (int i = 0; i < color.Count(); ++i) sets.push_back({directional[i], color[i]});
    return sets;
  }
};
ZAV_COMPONENT(LightMapSwitcher) {
  ZAV_FIELDS(DayNear, DayFar, NightNear, NightFar);
  ZAV_ACTIONS(SetToDay, SetToNight, Debug00, Debug01);
}

}  // namespace zav

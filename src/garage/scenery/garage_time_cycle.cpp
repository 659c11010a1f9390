#include "garage/choices.h"
#include "platform/device/host.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/scene/describe.h"

namespace zav {

// Lights a garage for the hour: doors up and sunshine by day, doors down and lamps by night.
class GarageTimeCycle : public Component {
 public:
  enum Cycle { kNight, kDay };
  static constexpr int kFirstDayHour = 6, kLastDayHour = 19;

  int timecycle = kDay;
  Ref<Object> DirectonalLight;
  List<Vec3> SunR;  // The sun's angles by night and by day.
  List<Ref<Light>> Lamps;
  List<Asset<Material>> LampMat;
  Ref<Object> GarageDoors;
  int time = 12;        // The hour.
  List<float> sunposx;  // The sun's height in degrees, for each hour from 5 on.

  void OnCreate() override { ChangeDo(kDay); }

  void OnFrame() override {
    const bool day = time >= kFirstDayHour && time <= kLastDayHour;
    ChangeDo(day ? kDay : kNight);
    if (day) Ease(SunR[kDay].x, sunposx[time - 5], 1, dt());
  }

  void ChangeDo(int cycle) {
    timecycle = cycle;
    if (cycle != kDay && cycle != kNight) return;
    const bool day = cycle == kDay;
    Environment& environment = Environment::Of(world());
    environment.ambient_intensity = day ? 0.5f : 0.3f;
    environment.reflection_intensity = day ? 1 : 0.6f;
    DirectonalLight->SetEuler(SunR[cycle]);
    DirectonalLight->SetActive(day);
    const Vec3 doors = GarageDoors->position();
    GarageDoors->SetPosition({doors.x, day ? 2.4f : -2.7f, doors.z});
    for (const Ref<Light>& lamp : Lamps) lamp->SetEnabled(!day);
    LampMat[0]->SetColor("_EmissionColor", day ? kBlack : Color{5, 5, 5, 1});
    LampMat[1]->SetColor("_EmissionColor", day ? kBlack : Color{0, 2, 5, 1});
  }

  void SetHour(float hour) { time = RoundToInt(hour); }

  void autotime() { time = Use<Host>().LocalTime().tm_hour; }
};

ZAV_COMPONENT(GarageTimeCycle) {
  ZAV_FIELDS(timecycle, DirectonalLight, SunR, Lamps, LampMat, GarageDoors, time, sunposx);
  ZAV_ACTIONS(SetHour, autotime);
}

}  // namespace zav

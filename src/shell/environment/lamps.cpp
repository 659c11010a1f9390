#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "shell/settings/graphics_keys.h"

namespace zav {

class StreetLightScript : public Component {
 public:
  Ref<Object> Flares;  // Left out at the lowest texture level.

  void OnFirstFrame() override {
    if (Flares) Flares->SetActive(Use<Preferences>().GetInt(graphics_keys::kTextureLevel) != 0);
  }
};
ZAV_COMPONENT(StreetLightScript) { ZAV_FIELDS(Flares); }

// A failing lamp, which steadies after thirty failures unless it is endless.
class Lamp_Flicker : public Component {
 public:
  Asset<Material> Mat;
  Ref<Object> Light_in;
  bool Endless = false;
  int count = 0;

  void OnFirstFrame() override { Shine(true); }

  void OnFrame() override {
    if (Endless) count = 0;
    if (count >= 30) {
      StopRoutines();
      return Shine(true);
    }
    if (random().Value() > 0.9f) Start(Switch(!Light_in->active_self()));
  }

 private:
  Routine Switch(bool on) {
    co_await Seconds{on ? 1.0f : 6.0f};
    if (!on) ++count;
    Shine(on);
  }

  void Shine(bool on) {
    Mat->SetColor("_EmissionColor", on ? kWhite : kBlack);
    Light_in->SetActive(on);
  }
};
ZAV_COMPONENT(Lamp_Flicker) { ZAV_FIELDS(Mat, Light_in, Endless, count); }

// The light beside it flickers three times, and then holds steady for 28 such beats.
class FlickerMenuLight : public Component {
 public:
  bool onlight = false;  // It is getting brighter.
  int count = 0;
  Color lightcolor;

  void OnFrame() override {
    constexpr float kRate = 13;
    if (count > 30) count = 0;
    if (onlight) {
      Ease(lightcolor, kWhite, kRate, dt());
      onlight = lightcolor.r <= 0.9f;
    } else {
      onlight = lightcolor.r < 0.1f;
      count += onlight;
      Ease(lightcolor, kBlack, kRate, dt());
    }
    Get<Light>()->color = count <= 2 ? lightcolor : kWhite;
  }
};
ZAV_COMPONENT(FlickerMenuLight) { ZAV_FIELDS(onlight, count, lightcolor); }

}  // namespace zav

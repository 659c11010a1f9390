/*
 * Turns the slider's position into a suspension height, stores it and applies it to the bike's
 * part set. SusChange only records the value; OnFrame passes it on while the front suspension page
 * is open.
 */
#include "garage/parts/bike_parts.h"
#include "garage/tuning/tuning_menu_handler.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/slider.h"
#include "race/main_camera.h"

namespace zav {

// The slider for the height of the front suspension.
class SuspensionSetting : public Component {
 public:
  // Scales the slider's range of 0 to 1: a position of 0.4 gives a height of 0.1, and a stored 0.1
  // puts the slider back at 0.4.
  static constexpr float kHighest = 0.25f;

  Ref<Bike_Parts> TuningBike;
  Ref<Slider> susslider;
  float SpringValue = 0;

  void OnFirstFrame() override {
    TuningBike = world().FindWithTag("Parts_Manager")->Get<Bike_Parts>();
    SpringValue = Use<Preferences>().GetFloat("SpringValue");
    susslider->SetValue(SpringValue / kHighest);
  }

  void OnFrame() override {
    // On other pages nothing is written, so the height that SaveManager loaded for the slot
    // stands.
    if (OnMainCamera<TuningMenuHandler>(world())->MenuTun == TuningMenuHandler::kFrontSuspensionPage) {
      TuningBike->boukala_height = SpringValue;
    }
  }

  void SusChange(float value) {
    SpringValue = value * kHighest;
    Use<Preferences>().SetFloat("SpringValue", SpringValue);
    Use<Preferences>().Save();
  }
};

ZAV_COMPONENT(SuspensionSetting) {
  ZAV_FIELDS(susslider, SpringValue);
  ZAV_ACTIONS(SusChange);
}

}  // namespace zav

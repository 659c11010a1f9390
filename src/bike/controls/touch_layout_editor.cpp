/*
 * Lets the player preview, load and store the places and opacity of the touch controls. OnActivate
 * loads them, OnFrame carries the slider's value to the canvas, and nothing is stored until
 * SaveButtonsPosition runs. The garage's component stores just the layout number.
 */
#include "bike/controls/touch_layout.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/slider.h"
#include "shell/notifications/notifications.h"

namespace zav {

// The screen on which the player drags the touch controls to new places and sets how solid they look.
class TouchButtonSetupSettings : public Component {
 public:
  Ref<Object> TouchCanvas;
  List<Ref<Object>> LayoutOBJ;
  Ref<Slider> Opacity_Slider;
  Ref<Text> Opacity_Label;
  Ref<BaseNotifications> Notif;
  int Layout = 0;

  // Only shows the layout; unlike TouchControlls::ChangeLayout, it does not store the choice.
  void ChangeLayout(int select) { Layout = Places().Show(select); }

  void SaveButtonsPosition() {
    Preferences& preferences = Use<Preferences>();
    Places().StorePlaces(preferences);
    preferences.SetFloat(kTouchOpacityKey, Opacity());
    if (preferences.Save()) Notify("Layout settings saved");
  }

  void OnActivate() override {
    const Preferences& preferences = Use<Preferences>();
    ChangeLayout(preferences.GetInt(kTouchLayoutKey, 0));
    Places().LoadPlaces(preferences);
    Opacity() = preferences.GetFloat(kTouchOpacityKey, kDefaultTouchOpacity);
    if (Opacity_Slider) Opacity_Slider->SetValue(preferences.GetFloat(kTouchOpacityKey, 1));
    Notify("Layout settings loaded");
  }

  void OnFrame() override {
    if (!Opacity_Slider) return;
    // Where there is a slider it sets the opacity each frame; without one the loaded value stays.
    Opacity() = Opacity_Slider->value;
    Opacity_Label->text = std::to_string(RoundToInt(Opacity() * 100)) + "%";
  }

 private:
  TouchLayout Places() const { return {*TouchCanvas, LayoutOBJ}; }
  // Gives a reference into the canvas's fade group, so assigning to it changes the look directly.
  float& Opacity() const { return TouchCanvas->Get<FadeGroup>()->alpha; }
  void Notify(const std::string& text) {
    // Looked up on first use and then kept. If there is none, the message is dropped.
    if (!Notif) Notif = world().FindFirst<BaseNotifications>();
    if (Notif) Notif->NotificationPop(text);
  }
};

ZAV_COMPONENT(TouchButtonSetupSettings) {
  ZAV_FIELDS(TouchCanvas, LayoutOBJ, Opacity_Slider, Opacity_Label, Notif, Layout);
  ZAV_ACTIONS(ChangeLayout, SaveButtonsPosition);
}

// Stores the choice of layout where there are no touch controls to do it.
class TouchControlleSettings_Garage : public Component {
 public:
  void ChangeLayout(int select) {
    // The number is stored unchecked; TouchLayout::Show falls back to the first layout if it does
    // not exist.
    Use<Preferences>().SetInt(kTouchLayoutKey, select);
    Use<Preferences>().Save();
  }
};

ZAV_COMPONENT(TouchControlleSettings_Garage) { ZAV_ACTIONS(ChangeLayout); }

}  // namespace zav

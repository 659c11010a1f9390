/*
 * Moves the riding choices between the stored preferences, the panel's widgets and the bike with
 * its camera. OnActivate loads and shows them, and FindBike, run on each step, applies them once
 * when a bike turns up. A widget's change goes through Change, which must call FindBike before it
 * sets the new value, because finding a bike reloads the stored choices and would overwrite it.
 */
#include "bike/settings/riding_configuration.h"

#include "bike/camera/camera_ride.h"
#include "bike/controls/touch_layout.h"
#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/toggle.h"
#include "race/main_camera.h"
#include "shell/settings/preference_codec.h"

namespace zav {
namespace {

constexpr const char* kGearboxKey = "RideConfig_Gearbox";
constexpr const char* kTractionKey = "RideConfig_tcsAmount";
constexpr const char* kAbsKey = "RideConfig_abs";
constexpr const char* kAssistKey = "RideConfig_BA";
constexpr const char* kViewKey = "RideConfig_FOV";

// Indexed by tcs_amount. The entry for off still reaches the bike, so 9 is the deadzone it holds
// if InGameTCSToggle then turns traction control on.
const List<float> kAllowedSlip{9, 19, 15};
const List<float> kFieldsOfView{85, 95, 105, 125};

}  // namespace

ZAV_COMPONENT(RidingConfiguration) {
  ZAV_FIELDS(Controls, GearBox, tcs_amount, fov, abs, BA, dropControls, dropGearBox, tcsDrop, FovViewDrop,
             abs_toggle, BA_toggle);
  ZAV_ACTIONS(ChangeControls, ChangeGearBox, ChangeTcsAmount, ChangeFOV, ChangeAbs, toggleispress,
              ChangeBrakeAssist, InGameTCSToggle);
}

void RidingConfiguration::OnActivate() {
  LoadConfig();
  // This one widget stands for the whole set: a panel that has it needs the other five as well.
  if (!dropControls) return;
  dropControls->SetValue(Controls);
  dropGearBox->SetValue(GearBox);
  tcsDrop->SetValue(tcs_amount);
  FovViewDrop->SetValue(fov);
  abs_toggle->SetOn(abs);
  BA_toggle->SetOn(BA);
  SaveConfig();
}

void RidingConfiguration::ChangeControls() { Change(Controls, dropControls->value); }
void RidingConfiguration::ChangeGearBox() { Change(GearBox, dropGearBox->value); }
void RidingConfiguration::ChangeTcsAmount() { Change(tcs_amount, tcsDrop->value); }
void RidingConfiguration::ChangeFOV() { Change(fov, FovViewDrop->value); }
void RidingConfiguration::toggleispress() { Change(abs, abs_toggle->on); }

void RidingConfiguration::InGameTCSToggle() {
  FindBike();
  // Neither tcs_amount nor the preferences change, so the next DoChanges puts the stored choice
  // back.
  if (bike) bike->tcs = !bike->tcs;
}

void RidingConfiguration::LoadConfig() {
  const Preferences& preferences = Use<Preferences>();
  Controls = preferences.GetInt(kTouchLayoutKey, 0);
  GearBox = preferences.GetInt(kGearboxKey, 0);
  tcs_amount = preferences.GetInt(kTractionKey, 0);
  abs = PreferenceCodec::GetBool(preferences, kAbsKey, true);
  BA = PreferenceCodec::GetBool(preferences, kAssistKey, true);
  fov = preferences.GetInt(kViewKey, 1);
}

void RidingConfiguration::SaveConfig() {
  Preferences& preferences = Use<Preferences>();
  preferences.SetInt(kTouchLayoutKey, Controls);
  preferences.SetInt(kGearboxKey, GearBox);
  preferences.SetInt(kTractionKey, tcs_amount);
  preferences.SetInt(kAbsKey, abs);
  preferences.SetInt(kAssistKey, BA);
  preferences.SetInt(kViewKey, fov);
  preferences.Save();
}

void RidingConfiguration::FindBike() {
  if (bike) return;
  bike = FindLocalRide(world(), Among::kLast);
  if (!bike) return;
  LoadConfig();  // Another panel may have changed the choices since.
  DoChanges();
}

void RidingConfiguration::DoChanges() {
  if (!bike) return;
  // 0 sets both flags, 1 sets only semimanual and 2 clears both. A stored number outside the range
  // leaves the bike's gearbox as it was, and the checks on slip and view below work the same way.
  if (GearBox >= 0 && GearBox <= 2) {
    bike->Automatic = GearBox == 0;
    bike->semimanual = GearBox != 2;
  }
  bike->abs = abs;
  bike->BrakeAssist = BA;
  if (kAllowedSlip.Has(tcs_amount)) {
    bike->tcs = tcs_amount != 0;
    bike->tcs_deadzone = kAllowedSlip[tcs_amount];
  }
  const Ref<CameraRide> camera = OnMainCamera<CameraRide>(world());
  if (camera && kFieldsOfView.Has(fov)) camera->HelmetFieldOfView = kFieldsOfView[fov];
}

}  // namespace zav

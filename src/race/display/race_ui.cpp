/*
 * Draws the player's bike on the dashboard from values copied out of its Ride. OnStep() finds the
 * bike and eases the smoothed speed and revs towards the last sample; OnFrame() takes a new sample
 * and then updates the labels, lamps and bars from it. The unit of speed lives in the preferences,
 * which the drop-down and the dashboard both read.
 */
#include "race/display/race_ui.h"

#include "bike/ride/ride.h"
#include "bike/tyres/tire_whear.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/dropdown.h"
#include "race/player_bike.h"

namespace zav {
namespace {

constexpr const char* kUnitKey = "Unit_Setting";
constexpr float kMilesInAKilometre = 0.6213712f;
constexpr float kRoomForPedals = 264;  // The touch controls want the corner.
constexpr Color kLampOn{1, 0, 0, 1};

bool PrefersMiles(World& world) { return world.Use<Preferences>().GetInt(kUnitKey) != 0; }

}  // namespace

ZAV_COMPONENT(RaceUI) {
  ZAV_FIELDS(swapGearKmh, rotatinggauge, SpeedoInMPH, kmhSmooth, RpmSmooth, Rpm_level, kmhLabel, GearLabel,
             KmhLabelIndicator, gauge, Limiter, Brake, Abs_bg, Tcs_bg, GuageRot, TireTempSprite, TireTempText,
             Gauges);
  ZAV_ACTIONS(LoadUnitSettings, ChangeUnit_DropDown);
}

ZAV_COMPONENT(UnitChoice) {}

void UnitChoice::OnActivate() { Get<Dropdown>()->SetValue(PrefersMiles(world())); }

void RaceUI::LoadUnitSettings() { SpeedoInMPH = PrefersMiles(world()); }

void RaceUI::ChangeUnit_DropDown(int unit) {
  Use<Preferences>().SetInt(kUnitKey, unit);
  Use<Preferences>().Save();
  LoadUnitSettings();
}

void RaceUI::OnStep() {
  if (!FindPlayerBike(world(), Bike)) return;
  Ease(kmhSmooth, kmh_b, 10, dt());
  Ease(RpmSmooth, rpm_b, 10, dt());
}

void RaceUI::OnFrame() {
  const Ref<Ride> ride = RideOf(Bike);
  // The panel is switched only once a bike is known; with a bike that has no ride it is hidden and
  // the rest of the frame is skipped.
  if (Gauges && Bike) Gauges->object().SetActive(static_cast<bool>(ride));  // The drone has none.
  if (!ride) return;
  Sample(*ride);
  ShowSpeedAndGear();
  ShowRevs(*ride);
  Abs_bg->color = ride->abs_help ? kLampOn : kBlack;
  Tcs_bg->color = ride->tcs_help ? kLampOn : kBlack;
  ShowTyres();
  if (Gauges) Gauges->at.x = ride->TouchControlls_Bool ? -kRoomForPedals : 0;
}

void RaceUI::Sample(const Ride& ride) {
  kmh_b = ride.kmh;
  Gear_b = ride.Gear;
  rpm_b = ride.Visual_Rpm;
  brake_b = Use<Input>().Axis("Braking_Player0");
  for (size_t wheel = 0; wheel < TireTemp.size(); ++wheel)
    TireTemp[wheel] = ride.Get<TireWhear_test>()->TireTemp[wheel] / 100;
}

void RaceUI::ShowSpeedAndGear() {
  KmhLabelIndicator->text = SpeedoInMPH ? "MP/H" : "KM/H";
  UnitConverter = SpeedoInMPH ? kMilesInAKilometre : 1;
  // 100 km/h in miles is 62.14, rounded to 62 and shown as "062" on the big label. The absolute
  // value keeps a minus sign away when rolling backwards.
  const int speed = RoundToInt(std::abs(kmhSmooth * UnitConverter));
  const std::string gear = Gear_b == 0 ? "N" : Print(Gear_b);
  kmhLabel->text = swapGearKmh ? gear : fmt::format("{:03}", speed);
  GearLabel->text = swapGearKmh ? Print(speed) : gear;
}

void RaceUI::ShowRevs(const Ride& ride) {
  // With a limiter of 12000 the lamp starts to fade in above 10500.
  const bool near_limit = rpm_b > ride.Engine_limiter - 1500;
  Ease(Limiter->color.a, near_limit ? 140 / 255.0f : 0, 4, dt());
  if (rotatinggauge) {
    const Vec3 angles = GuageRot->local_euler();
    // Negative, so the needle's angle falls as the revs rise: 6650 rpm gives -100 degrees.
    GuageRot->SetLocalEuler({angles.x, angles.y, RpmSmooth / -66.5f});
  } else {
    // At an Rpm_level of 1, 6500 rpm fills half the bar.
    gauge->amount = Rpm_level * rpm_b / 13000;
    Brake->amount = brake_b / 2.9f;
  }
}

void RaceUI::ShowTyres() {
  for (size_t wheel = 0; wheel < TireTemp.size(); ++wheel) {
    // Only the colour is clamped: 85 degrees gives 0.85 red and 0.15 green, while 120 is plain red
    // and still printed as 120.
    const float heat = Clamp01(TireTemp[wheel]);
    TireTempText[wheel]->text = Print(RoundToInt(TireTemp[wheel] * 100));
    TireTempSprite[wheel]->color = {heat, 1 - heat, 0, 1};
  }
}

}  // namespace zav

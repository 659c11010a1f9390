/*
 * Works the clutch, the automatic shifts and the resulting gear ratio. RunGearbox settles the
 * clutch and any direct gear change first, so the ratio and netrual it then derives belong to the
 * gear just chosen. GearChange is different: its routine changes Gear only after a 0.1 s wait, and
 * a later RunGearbox picks that up.
 */
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"

namespace zav {
namespace {

constexpr float kShiftSeconds = 0.1f;
constexpr float kCrawlingSpeed = 6;  // u/s. Below it the automatic wants first gear.
constexpr float kDownshiftSeconds = 2;

}  // namespace

void Ride::RunGearbox() {
  if (IsSnowMobile() || IsElectric()) Automatic = true;
  if (semimanual || Automatic) WorkClutch();
  if (Automatic && RearWheelTouchGround()) ShiftAutomatically();
  // A ratio of 2 with GearEchange at 0.1 becomes 2.2.
  GearDiameter = GearRation[Gear] * (1 + GearEchange);
  if (Engine_Rpm <= Engine_limiter) brakePower = brake;
  netrual = clutch == 1 || Gear == 0;
}

void Ride::WorkClutch() {
  if (IsSnowMobile() || IsElectric()) {
    clutch = Engine_Rpm < Engine_IdleRpm + 1500 ? 1 : Lerp(clutch, 0, 10 * dt());
    return;
  }
  const float bite = Engine_IdleRpm + 500;
  if (PrepearedForRace || Engine_Rpm < bite) {
    clutch = 1;
  } else if (Engine_Rpm > bite && Engine_Rpm < Engine_MaxRpm / 2) {
    clutch = 0;
  }
}

void Ride::ShiftAutomatically() {
  if (Gear >= GearRation.Count() - 1) {
    // With an idle of 1500 and a limiter of 10000, top gear is dropped below 5500 rpm.
    if (Gear >= 2 && Engine_Rpm < Engine_IdleRpm + Engine_limiter / 2.5f) --Gear;
    return;
  }
  const auto engage = [&](int gear) {
    Gear = gear;
    Rider_Script->ChangeGearAuto = true;
  };
  if (Gear == 0) engage(1);
  const bool revved_out = Engine_Rpm > Engine_limiter - 1000 && !wheeloverspin && acceleration > 0;
  if (revved_out && speed() >= kCrawlingSpeed && !DriveLineOpen()) {
    GearChange(true);
    Rider_Script->ChangeGearAuto = true;
  }
  if (Engine_Rpm >= Engine_limiter / 2 + 2000) return;
  downshift_halt_time += dt();
  if (Gear >= 2 && downshift_halt_time > kDownshiftSeconds) {
    engage(Gear - 1);
    downshift_halt_time = 0;
  }
  if (Gear >= 2 && speed() < kCrawlingSpeed) engage(Gear - 1);
}

void Ride::GearChange(bool up) { Start(Shift(up)); }

Routine Ride::Shift(bool up) {
  clutch = 1;
  if (semimanual) Accelerate = false;
  co_await Seconds{kShiftSeconds};
  // Gear is read after the wait and clamped, so overlapping shifts cannot leave the list.
  Gear = ClampInt(Gear + (up ? 1 : -1), 0, GearRation.Count() - 1);
  Accelerate = true;
  clutch = 0;
}

}  // namespace zav

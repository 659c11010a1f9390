/*
 * Keeps four upgrade levels for the present slot's bike and turns them into ride and tyre
 * settings. TuneBike finds the bike, reads the levels, applies them and fills the panel, in that
 * order, since each step uses the one before. Buying takes two steps: UpgradeButton notes the page
 * in MenuTun and opens the store's dialog, and ApplyPendingUpgrade later raises the level, applies
 * and saves it. The table kTracks ties each page to its level, key, top and price.
 */
#include "garage/tuning/tune_performance.h"

#include "bike/ride/ride.h"
#include "bike/tyres/tire_whear.h"
#include "garage/choices.h"
#include "garage/tuning/game_store_manager.h"
#include "garage/tuning/save_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "race/main_camera.h"

namespace zav {
namespace {

struct UpgradeTrack {
  // A pointer to member, so that one loop can load, save or price all four levels.
  int TunePerformance::*level;
  const char* key;
  int top_level;
  float first_cost;  // Level n costs n times this.
};

// By page, from kEngine on.
constexpr std::array<UpgradeTrack, 4> kTracks = {{{&TunePerformance::engine_int, "engine_int_", 6, 200},
                                                  {&TunePerformance::gear_int, "gear_int_", 3, 200},
                                                  {&TunePerformance::brakes_int, "brakes_int_", 3, 100},
                                                  {&TunePerformance::tires_int, "tires_int_", 3, 100}}};
constexpr float kPowerStep = 2;
constexpr int kCleanTiresButton = 2;

// kEngine is 1 and has index 0, so the table must keep the order of Page. A page outside it, such
// as kNone, makes at() throw.
const UpgradeTrack& TrackOf(int page) { return kTracks.at(page - TunePerformance::kEngine); }

}  // namespace

ZAV_COMPONENT(TunePerformance) {
  ZAV_FIELDS(engine_int, gear_int, brakes_int, tires_int, MenuTun, Hp_Label, Hp_Label_Inner, Hp_Label_Price,
             GearEchange_Label, GearEchange_Price, BrakeEn_Label, BrakeEn_Price, Tires_Label, Tires_Price,
             TunTrue, TunFalse);
  ZAV_ACTIONS(TuneBike, UpgradeButton);
}

void TunePerformance::TuneBike() {
  Bike = world().FindWithTag("Bike");
  LoadConfig();
  LoadTun();
  setInfoUI();
}

void TunePerformance::LoadConfig() {
  for (const UpgradeTrack& track : kTracks) {
    const int stored = Use<Preferences>().GetInt(NumberedKey(track.key, SaveManager::slot_s));
    // Keeps a stored value within its track: an engine level of 9 is read as 6, a negative one as
    // 0.
    this->*track.level = ClampInt(stored, 0, track.top_level);
  }
}

void TunePerformance::SaveSettingsTun() {
  for (const UpgradeTrack& track : kTracks) {
    Use<Preferences>().SetInt(NumberedKey(track.key, SaveManager::slot_s), this->*track.level);
  }
  Use<Preferences>().Save();
}

void TunePerformance::LoadTun() {
  Ride& ride = *Bike->Get<Ride>();
  // Computed from the factory power and not from the present one, so repeated calls do not add up.
  // Engine level 3 gives the default plus 6.
  ride.Engine_Hp = ride.Engine_Default_Hp + kPowerStep * engine_int;
  ride.GearEchange = 0.1f * gear_int;
  TireWhear_test& tires = *Bike->Get<TireWhear_test>();
  tires.BrakesStifness = 0.2f * brakes_int;
  tires.TireStifness = 0.2f * tires_int;
}

float TunePerformance::CostOf(int page) const {
  const UpgradeTrack& track = TrackOf(page);
  // The price is for the next level: an engine at level 2 costs 200 * 3 = 600. At the top the cost
  // is 0, which the other methods take as nothing left to buy.
  return this->*track.level < track.top_level ? track.first_cost * (this->*track.level + 1) : 0;
}

std::string TunePerformance::PriceText(int page) const {
  return CostOf(page) > 0 ? fmt::format("UPGRADE {}$", CostOf(page)) : "MAXED OUT";
}

void TunePerformance::setInfoUI() {
  // This one label stands for the whole panel: if it is set, all the others must be too.
  if (!Hp_Label) return;
  const Ride& ride = *Bike->Get<Ride>();
  Hp_Label->text = fmt::format("Power: {} Hp", ride.Engine_Hp);
  // The 2 Hp in the text is written out and must be changed together with kPowerStep.
  Hp_Label_Inner->text =
      fmt::format("Gives extra 2 Hp\nFactory Hp: {} Hp\nCurrent: {} Hp\nAfter upgrading: {} Hp",
                  ride.Engine_Default_Hp, ride.Engine_Hp, ride.Engine_Hp + kPowerStep);
  GearEchange_Label->text = fmt::format("Gears: Step {}", gear_int);
  BrakeEn_Label->text = fmt::format("Brakes: Step {}", brakes_int);
  Tires_Label->text = fmt::format("Tires: Step {}", tires_int);
  Hp_Label_Price->text = PriceText(kEngine);
  GearEchange_Price->text = PriceText(kGears);
  BrakeEn_Price->text = PriceText(kBrakes);
  Tires_Price->text = PriceText(kTires);
}

void TunePerformance::UpgradeButton(int id) {
  // Cleaning is free and immediate; it touches neither MenuTun nor the levels.
  if (id == kCleanTiresButton) {
    TireWhear_test& tires = *Bike->Get<TireWhear_test>();
    tires.Dirt_amount = 0;
    tires.AmountSwap = tires.amount;
    return;
  }
  // The cleaning button sits between the pages, so ids 0 and 1 become pages 1 and 2, while 3 and 4
  // already match. An id of -1 becomes kNone and is turned away below.
  const int page = id < kCleanTiresButton ? id + 1 : id;
  if (page < kEngine || page > kTires) return;
  if (CostOf(page) == 0) return AudioPlay(false);
  MenuTun = page;
  OnMainCamera<GameStoreManager>(world())->BuyingDialog(true);
}

void TunePerformance::ApplyPendingUpgrade() {
  // Takes no money itself. The cost is checked before MenuTun is reset, and it is 0 both when
  // nothing waits and at the top, so the level cannot pass its limit and TrackOf never sees kNone.
  if (PendingCost() > 0) ++(this->*TrackOf(MenuTun).level);
  MenuTun = kNone;
  // Must precede setInfoUI, which reads the new power from the ride.
  LoadTun();
  SaveSettingsTun();
  setInfoUI();
  AudioPlay(true);
}

void TunePerformance::AudioPlay(bool on) { Get<SoundSource>()->PlayOnce(on ? TunTrue : TunFalse); }

}  // namespace zav

#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace zav {

class Text;

// The upgrades of the present slot's bike: their effect on it and, where it has labels, their panel.
class TunePerformance : public Component {
 public:
  enum Page { kNone, kEngine, kGears, kBrakes, kTires };

  Ref<Object> Bike;
  int engine_int = 0, gear_int = 0, brakes_int = 0, tires_int = 0;
  int MenuTun = kNone;  // The upgrade that waits for payment.
  Ref<Text> Hp_Label, Hp_Label_Inner, Hp_Label_Price, GearEchange_Label, GearEchange_Price, BrakeEn_Label,
      BrakeEn_Price, Tires_Label, Tires_Price;
  Asset<Sound> TunTrue, TunFalse;

  void OnFirstFrame() override { TuneBike(); }
  void TuneBike();
  void LoadConfig();
  void LoadTun();
  void SaveSettingsTun();
  void setInfoUI();
  // 0 engine, 1 gears, 3 brakes and 4 tyres ask for payment; 2 cleans the tyres.
  void UpgradeButton(int id);
  void AudioPlay(bool on);

  // Displayed cash; 0 if no upgrade waits or its track is at the top.
  float PendingCost() const { return MenuTun == kNone ? 0 : CostOf(MenuTun); }
  void ApplyPendingUpgrade();

 private:
  float CostOf(int page) const;
  std::string PriceText(int page) const;
};

}  // namespace zav

/*
 * Three independent widgets that copy the state of the device into texts, pictures and panels.
 * Battery and clock fill themselves in on the first frame and then poll on timers, while the
 * network is asked at every step. The battery widget starts its timers only if that first reading
 * finds a battery.
 */
#include "platform/assets/text.h"
#include "platform/device/host.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

// The widgets of the status bar.
namespace zav {

class BatteryInfo : public Component {
 public:
  List<Asset<Picture>> Battery_Icons;  // Six, the emptiest first.
  Ref<Sprite> Battery_Indicator;
  Ref<Object> Battery_Charging_Indicator;
  Ref<Text> BatteryLabel;
  float BatteryRaw = -1;  // 0..1; -1 without a battery.
  float BatteryPercentage = 0;
  bool HasBattery = false, isCharging = false;
  Ref<Object> BatteryPanel;

  void CheckBattery() {
    // Lower bounds of the second to the sixth icon; below 10 the first one serves.
    constexpr float kIconFrom[] = {10, 30, 50, 70, 95};  // Percent.
    BatteryRaw = Use<Host>().BatteryLevel();
    // Keeps one decimal: 0.4567 becomes 457 and then 45.7.
    BatteryPercentage = std::round(BatteryRaw * 1000) / 10;
    BatteryLabel->text = fmt::format("{}%", BatteryPercentage);
    // The index is the number of bounds at or below the percentage: 45.7 passes 10 and 30 and
    // takes icon 2, exactly 10 takes icon 1, and 95 or more takes icon 5. The -100 of a missing
    // battery still lands on icon 0.
    Battery_Indicator->picture =
        Battery_Icons[std::ranges::upper_bound(kIconFrom, BatteryPercentage) - kIconFrom];
  }

  void CheckIfPlugged() {
    isCharging = Use<Host>().IsCharging();
    Battery_Charging_Indicator->SetActive(isCharging);
  }

  void OnFirstFrame() override {
    CheckBattery();
    // Needs the raw reading that CheckBattery has just stored.
    HasBattery = BatteryRaw != -1;
    BatteryPanel->SetActive(HasBattery);
    if (!HasBattery) return;
    Every(0, 300, [this] { CheckBattery(); });
    Every(0, 5, [this] { CheckIfPlugged(); });
  }
};
ZAV_COMPONENT(BatteryInfo) {
  ZAV_FIELDS(Battery_Icons, Battery_Indicator, Battery_Charging_Indicator, BatteryLabel, BatteryRaw,
             BatteryPercentage, HasBattery, isCharging, BatteryPanel);
}

class TimeInfo : public Component {
 public:
  Ref<Text> Time_Indicator;

  void CheckTime() { Time_Indicator->text = ToUpper(Use<Host>().FormatLocalTime("%I:%M %p")); }

  void OnFirstFrame() override {
    CheckTime();
    Every(30, 30, [this] { CheckTime(); });
  }
};
ZAV_COMPONENT(TimeInfo) { ZAV_FIELDS(Time_Indicator); }

class NetworkInfo : public Component {
 public:
  int status = 0;                     // 0 no network, 1 mobile, 2 local.
  List<Asset<Picture>> Status_Icons;  // The other way round.
  Ref<Sprite> Status_Indicator;
  Ref<Object> NetworkPanel;

  void OnStep() override {
    status = static_cast<int>(Use<Host>().Reach());
    // The list starts with local: status 2 takes icon 0 and status 0 takes icon 2.
    Status_Indicator->picture = Status_Icons[2 - status];
    NetworkPanel->SetActive(status != 0);
  }
};
ZAV_COMPONENT(NetworkInfo) { ZAV_FIELDS(status, Status_Icons, Status_Indicator, NetworkPanel); }

}  // namespace zav

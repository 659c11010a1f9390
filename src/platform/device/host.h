#pragma once

#include <ctime>
#include <string>

#include "platform/scene/system.h"

namespace zav {

enum class Reachability { kNone, kMobile, kLocal };

// What the operating system tells and does. The settings culture, battery_percent, battery_charging and
// reachability override what it tells.
class Host : public System {
 public:
  explicit Host(World& world) : world_(world) {}

  // Such as "en-US".
  std::string Culture() const;
  std::tm LocalTime() const;
  // As strftime writes it.
  std::string FormatLocalTime(const char* format) const;
  // 0..1, or -1 if there is no battery.
  float BatteryLevel() const;
  bool IsCharging() const;
  // Cheap: the system is asked only every few seconds.
  Reachability Reach();

  // The answer is not awaited. A desktop's user has every permission already.
  void RequestPermission(const std::string& permission);
  void KeepScreenAwake();
  // Shows a web page in the user's browser; only http and https.
  void OpenAddress(const std::string& address);

 private:
  const std::string& Setting(std::string_view name) const;

  World& world_;
  Reachability reach_ = Reachability::kNone;
  double reach_expires_ = -1;
};

}  // namespace zav

/*
 * Answers questions about language, time, battery and network, and passes on requests such as
 * opening a web page. For culture, battery and reachability a setting, where there is one, takes
 * the place of what the system reports. The time of day comes from the world's clock. Requests to
 * the desktop are left out when SDL has no real display.
 */
#include "platform/device/host.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>

#include "platform/assets/text.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"

namespace zav {
namespace {

bool HasDisplay() {
  // The order matters: before video is initialised SDL gives a null driver name, from which no
  // string_view may be made.
  return SDL_WasInit(SDL_INIT_VIDEO) && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

std::string SystemLocale() {
  // The order is that of precedence, `LC_ALL` first. A variable that is set but empty counts as
  // unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "";
}

Reachability SystemReach() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return Reachability::kNone;
  Reachability reach = Reachability::kNone;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // An interface may have no address at all, so the pointer is checked before its family is
    // read.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    if (!connected || (family != AF_INET && family != AF_INET6)) continue;
    // Linux names mobile modems with this prefix, as in "wwan0".
    const bool modem = std::string_view(entry->ifa_name).starts_with("ww");
    // Needs the enumerators to rise from kNone through kMobile to kLocal, so that the best
    // connection wins whatever the order of the list.
    reach = std::max(reach, modem ? Reachability::kMobile : Reachability::kLocal);
  }
  freeifaddrs(list);
  return reach;
}

}  // namespace

const std::string& Host::Setting(std::string_view name) const { return world_.Use<Settings>().Get(name); }

std::string Host::Culture() const {
  std::string name = ReplaceAll(Setting("culture").empty() ? SystemLocale() : Setting("culture"), "_", "-");
  // Cuts at the first character that is neither letter nor hyphen: "de_DE.UTF-8" becomes "de-DE".
  // "C.UTF-8" is cut to "C" before the search for a hyphen, and so gives "en-US".
  name.erase(std::ranges::find_if(name, [](uint8_t c) { return !std::isalpha(c) && c != '-'; }), name.end());
  return name.find('-') == name.npos ? "en-US" : name;
}

std::tm Host::LocalTime() const {
  const std::time_t now = world_.clock().Date();
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string Host::FormatLocalTime(const char* format) const {
  const std::tm local = LocalTime();
  char text[64];
  // `strftime` returns 0 if the result does not fit in the buffer, which gives an empty string.
  return {text, std::strftime(text, sizeof text, format, &local)};
}

float Host::BatteryLevel() const {
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  // -1 stands for unknown and remains if neither SDL nor the setting has a figure; 45 becomes
  // 0.45.
  percent = ToInt(Setting("battery_percent")).value_or(percent);
  return percent < 0 ? -1 : percent / 100.0f;
}

bool Host::IsCharging() const {
  if (!Setting("battery_charging").empty()) return Setting("battery_charging") == "true";
  return SDL_GetPowerInfo(nullptr, nullptr) == SDL_POWERSTATE_CHARGING;
}

Reachability Host::Reach() {
  if (const std::string& chosen = Setting("reachability"); !chosen.empty()) {
    return chosen == "none"     ? Reachability::kNone
           : chosen == "mobile" ? Reachability::kMobile
                                : Reachability::kLocal;
  }
  // The list of interfaces is read at most once in five seconds, so this may be called in every
  // frame. A setting takes effect at once, as it is looked up first.
  if (const double now = world_.clock().unscaled_time; now >= reach_expires_) {
    reach_ = SystemReach();
    reach_expires_ = now + 5;
  }
  return reach_;
}

void Host::RequestPermission(const std::string& permission) { LogInfo("Permission granted: {}", permission); }

void Host::KeepScreenAwake() {
  if (HasDisplay()) SDL_DisableScreenSaver();
}

void Host::OpenAddress(const std::string& address) {
  // SDL_OpenURL takes other kinds of address too, such as local files; only web pages get past
  // this point.
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    return LogWarning("Not a web address: {}", address);
  }
  LogInfo("Opening {}", address);
  if (HasDisplay() && SDL_OpenURL(address.c_str()) != 0)
    LogWarning("No browser could be opened: {}", SDL_GetError());
}

}  // namespace zav

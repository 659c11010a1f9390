/*
 * Formats times and lap counts as display text, with both millisecond forms sharing one helper.
 */
#include "race/time_text.h"

#include <fmt/core.h>

#include <cmath>

namespace zav {
namespace {

std::string WithMilliseconds(double seconds, int minute_digits) {
  // Rounds to whole milliseconds before splitting, so 59.9996 becomes "1:00:000" and not
  // "0:60:000". The sign is dropped.
  const long long total = std::llround(std::abs(seconds) * 1000);
  return fmt::format("{:0{}}:{:02}:{:03}", total / 60000 % 60, minute_digits, total / 1000 % 60,
                     total % 1000);
}

}  // namespace

std::string LapTimeText(double seconds) { return WithMilliseconds(seconds, 2); }
std::string RaceTimeText(double seconds) { return WithMilliseconds(seconds, 1); }

std::string ReplayTimeText(double seconds) {
  // Cuts off the fraction, so 83.9 gives "01:23".
  const int whole = static_cast<int>(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string LapsText(int laps) { return fmt::format("{} {}", laps, laps == 1 ? "LAP" : "LAPS"); }

}  // namespace zav

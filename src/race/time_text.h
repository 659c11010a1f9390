#pragma once

#include <string>

// Hours are dropped from all but the last.
namespace zav {

// "01:23:456"
std::string LapTimeText(double seconds);
// "1:23:456"
std::string RaceTimeText(double seconds);
// "01:23"
std::string ReplayTimeText(double seconds);
// "1 LAP", "2 LAPS"
std::string LapsText(int laps);

}  // namespace zav

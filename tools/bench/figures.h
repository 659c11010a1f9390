#pragma once

#include <span>
#include <string>

namespace zav::bench {

struct Trial {
  std::string data_folder;
  double launched_at = 0;  // On the clock of Now().
  float length = 1;        // The share of its full length for which a figure is measured.
};

struct Figure {
  const char* name;
  const char* unit;
  double (*measure)(const Trial& trial);
};

// Each needs a fresh process.
std::span<const Figure> Figures();

// Seconds on a clock that all processes share.
double Now();

}  // namespace zav::bench

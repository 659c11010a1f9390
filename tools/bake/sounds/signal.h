#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/kit/baker.h"
#include "platform/math/random.h"

namespace zav::bake {

inline constexpr int kSampleRate = 44100;

// One channel of sound; full scale is -1..1.
using Signal = std::vector<float>;

inline size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// A resonant two-pole filter whose frequency may move while it runs.
class Filter {
 public:
  enum class Pass { kAll, kLow, kBand, kHigh };

  Filter(Pass pass, float hertz, float q);
  void Tune(float hertz);
  float operator()(float input);

 private:
  Pass pass_;
  float damping_;
  float gain_ = 0;
  float band_state_ = 0;
  float low_state_ = 0;
};

constexpr std::string_view EnumNames(Filter::Pass) { return "all low band high"; }

// Filters a loop as if it had always been playing, so that its end still meets its start.
Signal FilterLoop(const Signal& loop, Filter filter);
// Adds `sound` from sample `start` on; what runs past the end comes round to the start.
void AddAround(Signal& loop, const Signal& sound, size_t start, float gain = 1);
// Rounds the peaks off. A drive of 0 changes nothing.
float Overdrive(float sample, float drive);
// Scales all channels alike, so that the highest sample is `peak`.
void SetPeak(std::span<Signal> channels, float peak);

// The random numbers of a recipe, which depend only on its path.
Random RandomFor(const Markup& recipe);
// Writes the file that the recipe's `path` names, scaled to its `peak`.
void WriteSound(const Markup& recipe, std::vector<Signal> channels, Oven& oven);

}  // namespace zav::bake

/*
 * Holds the steps that sound recipes share. They draw their randomness from RandomFor, mix with
 * AddAround, and end in WriteSound, which scales, interleaves and encodes the channels.
 */
#include "bake/sounds/signal.h"

#include "platform/assets/wave.h"

namespace zav::bake {

Filter::Filter(Pass pass, float hertz, float q) : pass_(pass), damping_(1 / q) { Tune(hertz); }

// The tangent grows without bound towards half the sample rate, so the frequency is held between
// about 4 and 19,845 hertz.
void Filter::Tune(float hertz) { gain_ = std::tan(kPi * Clamp(hertz / kSampleRate, 1e-4f, 0.45f)); }

// Two integrators in a loop, solved by the trapezoid rule: stable at any frequency.
float Filter::operator()(float input) {
  const float high =
      (input - (damping_ + gain_) * band_state_ - low_state_) / (1 + gain_ * (damping_ + gain_));
  const float band = band_state_ + gain_ * high;
  const float low = low_state_ + gain_ * band;
  band_state_ = band + gain_ * high;
  low_state_ = low + gain_ * band;
  switch (pass_) {
    case Pass::kLow: return low;
    // Scaled so that the centre frequency passes at its own strength, whatever q is.
    case Pass::kBand: return band * damping_;
    case Pass::kHigh: return high;
    default: return input;
  }
}

Signal FilterLoop(const Signal& loop, Filter filter) {
  // This pass only settles the filter's state; its output is dropped.
  for (const float sample : loop) filter(sample);
  Signal filtered = loop;
  for (float& sample : filtered) sample = filter(sample);
  return filtered;
}

void AddAround(Signal& loop, const Signal& sound, size_t start, float gain) {
  // The loop must not be empty. A start of 250 in a loop of 100 lands on 50.
  size_t place = start % loop.size();
  for (const float sample : sound) {
    loop[place] += sample * gain;
    if (++place == loop.size()) place = 0;
  }
}

float Overdrive(float sample, float drive) { return drive > 0 ? std::tanh(sample * drive) : sample; }

void SetPeak(std::span<Signal> channels, float peak) {
  // Above zero, so that silence does not divide by zero.
  float highest = 1e-6f;
  for (const Signal& channel : channels) {
    for (const float sample : channel) highest = std::max(highest, std::abs(sample));
  }
  for (Signal& channel : channels) {
    for (float& sample : channel) sample *= peak / highest;
  }
}

Random RandomFor(const Markup& recipe) {
  uint64_t seed = 0;
  for (const char letter : recipe.Get("path")) seed = seed * 131 + letter;
  return Random(seed);
}

void WriteSound(const Markup& recipe, std::vector<Signal> channels, Oven& oven) {
  SetPeak(channels, recipe.Get("peak", 0.8f));
  Wave wave{kSampleRate, static_cast<int>(channels.size())};
  for (size_t i = 0; i < channels.front().size(); ++i) {
    // The channels alternate sample by sample, so each must be as long as the first.
    for (const Signal& channel : channels) wave.samples.push_back(RoundToInt(channel[i] * INT16_MAX));
  }
  oven.Write(recipe.Get("path") + ".wav", EncodeWav(wave));
}

}  // namespace zav::bake

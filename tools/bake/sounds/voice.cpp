/*
 * Plays one voice: an oscillator or noise runs through a filter, then distortion, then a gain that
 * follows the envelope. Play keeps phase and filter state to itself, so one voice can play many
 * notes.
 */
#include "bake/sounds/voice.h"

namespace zav::bake {
namespace {

constexpr size_t kControlStep = 16;  // Samples between two readings of the curves.

// A comma marks a list of points; a lone number becomes a curve of one point.
Curve ReadCurve(const Markup& element, std::string_view name, float fallback) {
  if (element.Get(name, "").find(',') != std::string::npos) return element.Get<Curve>(name);
  return Curve({{0, element.Get(name, fallback)}});
}

// A ramp whose jump is rounded over one sample, which keeps most of its overtones from folding back.
float Saw(float phase, float step) {
  const float ramp = 2 * phase - 1;
  // Both sides of the jump are bent to 0: phase 0 gives -1 + 1, and phase 1 gives 1 - 1.
  if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return ramp;
}

float Oscillate(Voice::Shape shape, float phase, float step, Random& random) {
  switch (shape) {
    case Voice::Shape::kSine: return std::sin(2 * kPi * phase);
    case Voice::Shape::kTriangle: return 1 - 4 * std::abs(Repeat(phase + 0.25f, 1) - 0.5f);
    case Voice::Shape::kSaw: return Saw(phase, step);
    // Two saws half a cycle apart differ by -1 in the first half and by 1 in the second.
    case Voice::Shape::kSquare: return Saw(phase, step) - Saw(Repeat(phase + 0.5f, 1), step);
    case Voice::Shape::kNoise: return random.Range(-1, 1);
    // Here `step` is the chance of a tick in each sample: 441 ticks a second make 0.01.
    case Voice::Shape::kCrackle: return random.Value() < step ? random.Range(-8, 8) : 0;
  }
  return 0;
}

float Wobble(Vec2 rate_and_depth, float time) {
  return 1 + rate_and_depth.y * std::sin(2 * kPi * rate_and_depth.x * time);
}

}  // namespace

Voice::Voice(const Markup& element)
    : shape(element.Get("shape", Shape::kSine)),
      pitch(ReadCurve(element, "pitch", 1)),
      level(ReadCurve(element, "level", 1)),
      attack(element.Get("attack", 0.002f)),
      decay(element.Get("decay", 0.0f)),
      release(element.Get("release", 0.02f)),
      pass(element.Get("pass", Filter::Pass::kAll)),
      cutoff(ReadCurve(element, "cutoff", 1000)),
      q(element.Get("q", 0.7f)),
      drive(element.Get("drive", 0.0f)),
      tremolo(element.Get("tremolo", Vec2())),
      vibrato(element.Get("vibrato", Vec2())) {
  // `at` and `pan` are read by the effect and music recipes, not here.
  element.AllowOnly("shape pitch level attack decay release pass cutoff q drive tremolo vibrato at pan");
}

Signal Voice::Play(float note, float seconds, Random& random) const {
  constexpr float kAudibleDecays = 7;
  // After 7 decays less than a thousandth is left, so a decay of 0.2 cuts a note of 10 seconds to
  // 1.4.
  if (decay > 0) seconds = std::min(seconds, kAudibleDecays * decay);
  Signal signal(SampleCount(seconds + release));
  Filter filter(pass, cutoff.Evaluate(0), q);
  double phase = 0;
  float step = 0;
  float gain = 0;
  float gain_change = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    if (i % kControlStep == 0) {
      const float time = static_cast<float>(i + kControlStep) / kSampleRate;
      const float envelope = Clamp01(time / attack) * Clamp01((seconds + release - time) / release) *
                             (decay > 0 ? std::exp(-time / decay) : 1);
      // The gain moves in a straight line to its value at the block's end, since a leap every 16
      // samples could be heard.
      gain_change = (envelope * level.Evaluate(time) * Wobble(tremolo, time) - gain) / kControlStep;
      step = note * pitch.Evaluate(time) * Wobble(vibrato, time) / kSampleRate;
      filter.Tune(cutoff.Evaluate(time));
    }
    gain += gain_change;
    signal[i] = Overdrive(filter(Oscillate(shape, static_cast<float>(phase), step, random)), drive) * gain;
    phase += step;
    // One subtraction is enough while the pitch stays below the sample rate.
    if (phase >= 1) phase -= 1;
  }
  return signal;
}

}  // namespace zav::bake

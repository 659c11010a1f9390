#include "bake/sounds/recipes.h"
#include "bake/sounds/signal.h"

namespace zav::bake {
namespace {

// A port opens: the pressure leaps and falls away, and the gas hisses as it goes.
Signal Pulse(float seconds, float rasp, Random& random) {
  Signal pulse(SampleCount(seconds * 10));
  for (size_t i = 0; i < pulse.size(); ++i) {
    const float age = static_cast<float>(i) / kSampleRate / seconds;
    const float pressure = std::exp(-age) - std::exp(-age * 9);
    pulse[i] = pressure + rasp * random.Range(-1, 1) * age * std::exp(-age * 0.8f);
  }
  return pulse;
}

// No two firings are quite alike, and a rough engine now and then all but misses one.
Signal Firings(const Markup& recipe, Random& random) {
  const float rate = recipe.Get<float>("rate");
  const float rough = recipe.Get("rough", 0.1f);
  const int cycles = RoundToInt(rate * recipe.Get("length", 1.5f));
  Signal loop(SampleCount(cycles / rate));
  for (int cycle = 0; cycle < cycles; ++cycle) {
    for (const float place : recipe.Get("fires", std::vector{0.0f})) {
      const float time = (cycle + place + rough * random.Range(0, 0.15f)) / rate;
      const float strength = random.Value() < rough * rough ? 0.3f : 1 - rough * random.Value();
      AddAround(loop, Pulse(recipe.Get<float>("pulse"), recipe.Get("rasp", 0.3f), random), SampleCount(time),
                strength);
    }
  }
  return loop;
}

// The pulse runs to the pipe's open end and back, inverted and weaker each time.
Signal ThroughPipe(const Signal& loop, float round_trip) {
  constexpr int kEchoes = 5;
  Signal piped = loop;
  for (int echo = 1; echo <= kEchoes; ++echo) {
    AddAround(piped, loop, SampleCount(round_trip * echo), std::pow(-0.55f, echo));
  }
  return piped;
}

}  // namespace

// <Engine path rate fires pulse rasp rough pipe drive muffle> is a loop of firing pulses through a pipe and
// its <Resonance hertz q gain> elements. `rate` is cycles a second and `fires` the places in a cycle where a
// cylinder fires; `pulse` and `pipe` are seconds, `muffle` hertz.
void BakeEngine(const Markup& recipe, Oven& oven) {
  recipe.AllowOnly("path length peak rate fires pulse rasp rough pipe drive muffle");
  Random random = RandomFor(recipe);
  const Signal piped = ThroughPipe(Firings(recipe, random), recipe.Get<float>("pipe"));
  Signal sound(piped.size());
  for (const Markup& resonance : recipe.children) {
    resonance.AllowOnly("hertz q gain");
    const Filter filter(Filter::Pass::kBand, resonance.Get<float>("hertz"), resonance.Get<float>("q"));
    AddAround(sound, FilterLoop(piped, filter), 0, resonance.Get<float>("gain"));
  }
  SetPeak({&sound, 1}, 1);
  const float drive = recipe.Get("drive", 2.0f);
  for (float& sample : sound) sample = Overdrive(sample, drive);
  sound = FilterLoop(sound, {Filter::Pass::kHigh, 30, 0.7f});
  WriteSound(recipe, {FilterLoop(sound, {Filter::Pass::kLow, recipe.Get("muffle", 6000.0f), 0.7f})}, oven);
}

}  // namespace zav::bake

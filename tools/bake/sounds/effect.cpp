#include "bake/sounds/recipes.h"
#include "bake/sounds/voice.h"

namespace zav::bake {
namespace {

// In a loop a steady voice fades out over its own fade in, one round later. A tone must fit the loop with a
// whole number of cycles, or the two would cancel.
constexpr float kLoopOverlap = 0.05f;

}  // namespace

// <Effect path length loop peak> holds <Voice> elements, each of which begins at every time in its list `at`.
void BakeEffect(const Markup& recipe, Oven& oven) {
  recipe.AllowOnly("path length loop peak");
  const float length = recipe.Get<float>("length");
  const bool loop = recipe.Get("loop", false);
  Random random = RandomFor(recipe);
  Signal signal(SampleCount(length));
  for (const Markup& element : recipe.children) {
    Voice voice(element);
    if (loop && voice.decay == 0) voice.attack = voice.release = kLoopOverlap;
    for (const float start : element.Get("at", std::vector{0.0f})) {
      const float seconds = loop ? length : std::max(0.0f, length - start - voice.release);
      AddAround(signal, voice.Play(1, seconds, random), SampleCount(start));
    }
  }
  WriteSound(recipe, {signal}, oven);
}

}  // namespace zav::bake

/*
 * Adds up the height of the land at any place, on the map or beyond it: swell, climb, dunes and
 * hills first, then the rim and the mountains by how far out the place lies.
 */
#include "bake/maps/site.h"

namespace zav::bake {

Land::Land(const Markup& markup, float size, float seed)
    : half_size_(size / 2),
      seed_(seed),
      base_(markup.Get("base", 14.0f)),
      swell_(markup.Get("swell", 6.0f)),
      swell_size_(markup.Get("swell_size", 150.0f)),
      dunes_(markup.Get("dunes", 0.0f)),
      climb_(markup.Get("climb", 0.0f)),
      rim_(markup.Get("rim", 22.0f)),
      mountains_(markup.Get("mountains", 170.0f)) {
  markup.AllowOnly("base swell swell_size dunes climb rim mountains");
  for (const Markup* hill : markup.Children("Hill")) {
    hills_.push_back({hill->Get<Vec2>("at"), hill->Get<float>("radius"), hill->Get<float>("height"),
                      hill->Get("flat", 0.0f)});
  }
}

float Land::HeightAt(Vec2 place) const {
  float height = base_ + swell_ * Fractal(place, swell_size_, 3, seed_);
  height += climb_ * SmoothStep(-0.85f, 0.85f, place.y / half_size_);
  if (dunes_ > 0) {
    const float ridge = Fractal(place * Vec2(1, 0.55f), 80, 2, seed_ + 9);
    // The small number under the root rounds off what would be a sharp crest where the noise
    // crosses zero.
    height += dunes_ * (0.7f - 2 * std::sqrt(ridge * ridge + 0.006f));
  }
  for (const Hill& hill : hills_) {
    const float share = Distance(place, hill.place) / hill.radius;
    // Places a little outside the radius are kept, since crags can pull their share back under 1.
    if (share > 1.3f) continue;
    const float crags = hill.flat > 0 ? hill.flat * 0.3f * Fractal(place, 38, 3, seed_) : 0;
    height += hill.height * SmoothStep(1, hill.flat, share + crags);
  }

  // The map lies in a bowl with a rounded square rim, and mountains stand behind that.
  const Vec2 squared = place * place;
  // The eighth root of the sum of eighth powers gives the rounded square. With a half size of 500,
  // the middle of an edge gives 0 and a corner 45.
  const float outward = std::pow(std::pow(squared.x, 4.0f) + std::pow(squared.y, 4.0f), 0.125f) - half_size_;
  // The rim's step is still zero here, as the mountains' step is at 30, so neither early return
  // leaves a cliff. Change a limit and its step together.
  if (outward < -60) return height;
  height += rim_ * SmoothStep(-60, 15, outward) * (1 + 0.7f * Fractal(place, 110, 3, seed_ + 4));
  if (outward < 30) return height;
  // Folded noise makes ridges; each finer one counts for more on high ground.
  float peaks = 0, weight = 0.62f;
  for (const float size : {520.0f, 240.0f, 110.0f, 50.0f, 23.0f}) {
    const float ridge =
        std::pow(1 - std::min(1.5f * std::abs(Fractal(place, size, 1, seed_ + size)), 1.0f), 2.0f);
    peaks += weight * ridge;
    weight *= 0.32f + 0.22f * ridge;
  }
  return height + mountains_ * SmoothStep(30, 520, outward) * (0.12f + peaks);
}

}  // namespace zav::bake

#pragma once

#include "bake/kit/shape.h"
#include "platform/assets/parse.h"

namespace zav::bake {

enum class Species { kConifer, kBroadleaf, kBush, kCactus, kRock };
constexpr std::string_view EnumNames(Species) { return "conifer broadleaf bush cactus rock"; }

struct Plant {
  static constexpr int kLevels = 3;  // Near, far and distant.

  Species species = Species::kConifer;
  Color shaded;  // Deep inside and underneath.
  Color lit;     // Tips and top.
  int seed = 0;
  bool snowy = false;
};

// Standing on the origin. Every level has the same outline.
Shape GrowPlant(const Plant& plant, int level);
// White, so that it can take the ground's colour.
Shape GrassTuft();

}  // namespace zav::bake

#pragma once

#include "bake/kit/shape.h"
#include "platform/assets/markup.h"

namespace zav::bake {

struct SolidRecipe {
  std::string_view tag;
  std::string_view attributes;  // Its own, beside those that every shape has.
  float crease;                 // Degrees, unless the element gives its own.
  // `detail` scales the numbers of sides and steps.
  Shape (*build)(const Markup& element, float detail);
};

// Throws ContentError if the element is not a solid.
const SolidRecipe& SolidRecipeFor(const Markup& element);

}  // namespace zav::bake

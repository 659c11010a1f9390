#pragma once

#include "platform/assets/markup.h"
#include "platform/assets/mesh_data.h"

namespace zav::bake {

enum class Range { kNear, kFar };
constexpr std::string_view EnumNames(Range) { return "near far"; }

// Builds a <Model> (content/recipes/README.md), as it looks from close by or from far away.
MeshData BuildModel(const Markup& model, Range range = Range::kNear);

}  // namespace zav::bake

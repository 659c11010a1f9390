#pragma once

#include "platform/assets/markup.h"
#include "platform/assets/mesh_data.h"

namespace zav::bake {

// Builds a <Model> (content/recipes/README.md).
MeshData BuildModel(const Markup& model);

}  // namespace zav::bake

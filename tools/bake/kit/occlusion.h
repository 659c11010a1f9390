#pragma once

#include "platform/assets/mesh_data.h"

namespace zav::bake {

// Darkens the colour of each vertex by how much of its sky the mesh hides within `reach`.
void BakeOcclusion(MeshData& mesh, float reach, float strength);

}  // namespace zav::bake

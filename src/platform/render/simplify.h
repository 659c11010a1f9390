#pragma once

#include "platform/assets/mesh_data.h"

namespace zav {

// Welds together all vertices within each cube of side `cell`, and drops the triangles that collapse.
// Creases, colour borders and picture seams stay sharp.
MeshData Simplify(const MeshData& mesh, float cell);

size_t CountTriangles(const MeshData& mesh);

}  // namespace zav

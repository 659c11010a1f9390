#pragma once

#include "platform/assets/mesh_data.h"

namespace zav {

// What of a mesh a simpler version must keep.
enum class Detail {
  kLooks,    // Creases, colour borders and picture seams stay sharp.
  kOutline,  // Only the shape matters, as to a shadow: each cube becomes a single vertex.
};

// Welds together all vertices within each cube of side `cell`, and drops the triangles that collapse and
// those that come to repeat another.
MeshData Simplify(const MeshData& mesh, float cell, Detail keep = Detail::kLooks);

size_t CountTriangles(const MeshData& mesh);

}  // namespace zav

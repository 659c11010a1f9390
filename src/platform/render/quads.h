#pragma once

#include "platform/assets/mesh_data.h"

namespace zav {

// Adds two triangles to a mesh's first part. Seen from the front, a is bottom left, b bottom right, c top
// left and d top right.
inline void AddQuad(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  if (mesh.parts.empty()) mesh.parts.emplace_back();
  mesh.parts[0].insert(mesh.parts[0].end(), {a, c, d, a, d, b});
}

// Joins the vertices from `first` on, which lie row after row from the bottom left.
inline void AddGrid(MeshData& mesh, uint32_t first, int columns, int rows) {
  for (int y = 0; y + 1 < rows; ++y) {
    for (int x = 0; x + 1 < columns; ++x) {
      const uint32_t corner = first + y * columns + x;
      AddQuad(mesh, corner, corner + 1, corner + columns, corner + columns + 1);
    }
  }
}

// A whole picture around `middle`; `right` and `up` reach to its edges.
inline void AddCard(MeshData& mesh, Vec3 middle, Vec3 right, Vec3 up, Pixel color = {255, 255, 255, 255}) {
  const Vec3 normal = Normalized(Cross(up, right));
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    mesh.vertices.push_back({middle + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1), normal, uv, color});
  }
  AddGrid(mesh, mesh.vertices.size() - 4, 2, 2);
}

}  // namespace zav

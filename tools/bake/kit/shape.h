#pragma once

#include "platform/assets/mesh_data.h"
#include "platform/math/rotation.h"

namespace zav::bake {

// Triangles of one material, on their way into a mesh.
struct Shape {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<SkinWeights> skin;  // One for each vertex, or none.

  Shape& Append(const Shape& other);
  // Keeps the faces outward when the matrix mirrors.
  Shape& Transform(const Mat4& matrix);
  Shape& Place(Vec3 position, const Quat& rotation = {}, Vec3 scale = Vec3(1));
  Shape& Paint(const Color& color);
  // Squeezes texture coordinates of 0..1 into a region of the picture.
  Shape& MapInto(const Rect& region);
  // Pushes the vertices about by noise whose features are `size` apart.
  Shape& Roughen(float amount, float size, int seed = 0);
  Shape& TurnInsideOut();
  // Makes a more or less closed shape face away from its middle.
  Shape& FaceOutward();
  // Works out the normals: edges bent by less than `crease` degrees are smooth. Drops empty triangles.
  Shape& Shade(float crease = 60);

  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
};

void AddToMesh(MeshData& mesh, const Shape& shape, size_t part = 0);

}  // namespace zav::bake

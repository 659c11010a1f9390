#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/image.h"
#include "platform/math/shapes.h"

namespace zav {

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;                          // (0, 0) is the picture's bottom left.
  Pixel color{255, 255, 255, 255};  // sRGB; multiplies the material's colour.
};

struct SkinWeights {
  std::array<uint8_t, 4> bones{};  // Indices into MeshData::bones.
  Vec4 weights;                    // They add up to 1.
};

struct SkinBone {
  std::string name;   // Of the object that moves it.
  Mat4 inverse_bind;  // From the mesh's space to the bone's, in the rest pose.
};

// Triangles in memory. A triangle (a, b, c) faces along Cross(b - a, c - a).
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::vector<uint32_t>> parts;  // Three indices a triangle; one part for each material.
  std::vector<SkinWeights> skin;             // One for each vertex, or none.
  std::vector<SkinBone> bones;

  Bounds ComputeBounds() const;
  // For each vertex, the way a shell around the mesh pushes it out: where the mesh's normals split at a hard
  // edge, all the normals that meet there blend, so that the shell stays closed over the edge. Its length
  // is what it takes to keep each face's part of the shell a whole width out, up to twice that.
  std::vector<Vec3> ShellNormals() const;
};

// Mesh files are binary glTF (".glb"). Decoding throws std::invalid_argument for a faulty file.
std::string EncodeMesh(const MeshData& mesh);
MeshData DecodeMesh(std::string_view bytes);

}  // namespace zav

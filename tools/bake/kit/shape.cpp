/*
 * Changes a shape's triangles in place and adds finished shapes to a mesh. The Shape methods
 * return the shape itself, so calls can be chained. Winding and normals have to agree, which is
 * why mirroring and turning go through TurnInsideOut. Shade comes after anything that bends the
 * surface, and it replaces the vertices, so indices noted before it no longer hold.
 */
#include "bake/kit/shape.h"

#include <map>

#include "platform/math/random.h"

namespace zav::bake {
namespace {

struct Corner {
  Vec3 face_normal;
  float weight = 0;  // Large faces outweigh the bevels beside them, and so stay flat.
};

// Vertices that are split for their texture or normals still meet under one key, despite rounding:
// 0.5 and 0.50001 both give 4096.
std::array<int, 3> WeldKey(Vec3 p) {
  return {RoundToInt(p.x * 8192), RoundToInt(p.y * 8192), RoundToInt(p.z * 8192)};
}

// Adds up the faces at a point that are within the crease angle of this one. If they cancel out,
// the face's own normal stands.
Vec3 BlendedNormal(const std::vector<Corner>& corners, Vec3 face_normal, float min_dot) {
  Vec3 sum;
  for (const Corner& corner : corners) {
    if (Dot(corner.face_normal, face_normal) >= min_dot) sum += corner.face_normal * corner.weight;
  }
  return Length(sum) > 1e-12f ? sum / Length(sum) : face_normal;
}

}  // namespace

Shape& Shape::Append(const Shape& other) {
  // The indices come first, while vertices.size() is still the offset of the added ones.
  for (uint32_t index : other.indices) indices.push_back(index + vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  skin.insert(skin.end(), other.skin.begin(), other.skin.end());
  return *this;
}

Shape& Shape::Transform(const Mat4& matrix) {
  const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
  for (Vertex& vertex : vertices) {
    const Vec3 n = vertex.normal;
    // Cross products of the axes keep normals upright under uneven scale: stretched by 2 in x, the
    // direction (1, 1, 0) becomes (1, 2, 0). If the matrix mirrors, they point inward, as does the
    // winding, and TurnInsideOut puts both right.
    const Vec3 turned = Cross(y, z) * n.x + Cross(z, x) * n.y + Cross(x, y) * n.z;
    vertex.position = TransformPoint(matrix, vertex.position);
    vertex.normal = Length(turned) > 0 ? turned / Length(turned) : n;
  }
  return Dot(Cross(x, y), z) < 0 ? TurnInsideOut() : *this;
}

Shape& Shape::Place(Vec3 position, const Quat& rotation, Vec3 scale) {
  return Transform(Compose(position, rotation, scale));
}

Shape& Shape::Paint(const Color& color) {
  for (Vertex& vertex : vertices) vertex.color = ToPixel(color);
  return *this;
}

Shape& Shape::MapInto(const Rect& region) {
  for (Vertex& vertex : vertices) vertex.uv = region.min() + vertex.uv * region.size();
  return *this;
}

// The push depends only on the position, so vertices that share a place move together and no seam
// opens. The shifts by 31 and 57 give each axis different noise. `size` must not be zero, and the
// normals are left as they were.
Shape& Shape::Roughen(float amount, float size, int seed) {
  for (Vertex& vertex : vertices) {
    const Vec3 p = vertex.position / size + Vec3(seed * 7.31f + 0.37f);
    vertex.position +=
        amount * Vec3(Noise(p.x, p.y, p.z), Noise(p.x + 31, p.y, p.z), Noise(p.x, p.y + 57, p.z));
  }
  return *this;
}

Shape& Shape::TurnInsideOut() {
  for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
  return *this;
}

Shape& Shape::FaceOutward() {
  Vec3 middle;
  for (const Vertex& vertex : vertices) middle += vertex.position / static_cast<float>(vertices.size());
  const auto at = [&](size_t i) { return vertices[indices[i]].position - middle; };
  float volume = 0, area = 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 face = Cross(at(i + 1) - at(i), at(i + 2) - at(i));
    // Adds six times the volume between the face and the middle, negative where the face looks
    // inward.
    volume += Dot(at(i), face);
    area += Length(face);
  }
  // A flat shape's volume is only rounding error, so it keeps the side that it was given.
  return volume < -1e-4f * area ? TurnInsideOut() : *this;
}

// Works in two passes: first each place gathers the faces that meet there, then each kept corner
// gets a vertex with its blended normal. Vertices that no kept triangle uses disappear.
Shape& Shape::Shade(float crease) {
  std::map<std::array<int, 3>, std::vector<Corner>> meeting;
  std::vector<std::pair<uint32_t, Vec3>> kept;  // Each corner's vertex and face normal.
  for (size_t i = 0; i < indices.size(); i += 3) {
    const auto at = [&](size_t corner) { return vertices[indices[i + corner % 3]].position; };
    const Vec3 area = Cross(at(1) - at(0), at(2) - at(0));
    // Triangles with two corners at one place have no dependable normal and would count twice
    // there.
    const bool pinched = WeldKey(at(0)) == WeldKey(at(1)) || WeldKey(at(1)) == WeldKey(at(2)) ||
                         WeldKey(at(0)) == WeldKey(at(2));
    if (pinched || Length(area) < 1e-10f) continue;
    for (size_t c = 0; c < 3; ++c) {
      const Vec3 normal = area / Length(area);
      meeting[WeldKey(at(c))].push_back({normal, Length(area) * Angle(at(c + 1) - at(c), at(c + 2) - at(c))});
      kept.emplace_back(indices[i + c], normal);
    }
  }

  Shape shaded;
  std::vector<std::vector<uint32_t>> copies(vertices.size());
  for (const auto& [source, face_normal] : kept) {
    Vertex vertex = vertices[source];
    // The small allowance lets edges bent by exactly `crease` be smooth. On a cube the faces' dot
    // product is 0: below the 0.4999 of 60 degrees, so edges stay sharp, but above the -0.0001 of
    // 90.
    vertex.normal =
        BlendedNormal(meeting[WeldKey(vertex.position)], face_normal, std::cos(Radians(crease)) - 1e-4f);
    // Corners of one source vertex share a copy while their normals are within about 6 degrees;
    // otherwise it is split.
    auto copy = std::ranges::find_if(
        copies[source], [&](uint32_t i) { return Dot(shaded.vertices[i].normal, vertex.normal) > 0.995f; });
    if (copy == copies[source].end()) {
      copy = copies[source].insert(copy, shaded.vertices.size());
      shaded.vertices.push_back(vertex);
      if (!skin.empty()) shaded.skin.push_back(skin[source]);
    }
    shaded.indices.push_back(*copy);
  }
  return *this = std::move(shaded);
}

// Weights match vertices by position in the list, so either all shapes added to a mesh have them
// or none.
void AddToMesh(MeshData& mesh, const Shape& shape, size_t part) {
  if (mesh.parts.size() <= part) mesh.parts.resize(part + 1);
  for (uint32_t index : shape.indices) mesh.parts[part].push_back(index + mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), shape.vertices.begin(), shape.vertices.end());
  mesh.skin.insert(mesh.skin.end(), shape.skin.begin(), shape.skin.end());
}

}  // namespace zav::bake

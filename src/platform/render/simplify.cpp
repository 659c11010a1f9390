/*
 * Thins a mesh by clustering. The first pass sorts vertices into grid cells and sums their
 * positions; the second rebuilds the triangles from the cells' middles, which are right only once
 * all vertices have been summed. New vertices are made as triangles ask for them, so a cell whose
 * triangles all collapse adds none.
 */
#include "platform/render/simplify.h"

#include <set>
#include <unordered_map>

namespace zav {
namespace {

struct Cluster {
  Vec3 sum;
  int count = 0;
  uint32_t first = 0;            // The vertex whose bones move the whole cluster.
  std::vector<uint32_t> copies;  // New vertices at its middle, which differ in normal, colour or uv.
};

uint64_t CellKey(Vec3 position, float cell) {
  uint64_t key = 0;
  // Each axis gets 21 bits of the key, and negative cells wrap: x = -0.2 with cell 0.5 is cell -1,
  // stored as 0x1fffff. Cells 2^21 apart on an axis would share a key.
  for (int axis = 0; axis < 3; ++axis) key = key << 21 | (FloorToInt(position[axis] / cell) & 0x1fffff);
  return key;
}

bool LookAlike(const Vertex& a, const Vertex& b) {
  const int color_gap =
      std::abs(a.color.r - b.color.r) + std::abs(a.color.g - b.color.g) + std::abs(a.color.b - b.color.b);
  // For unit normals, 0.6 allows an angle of about 53 degrees.
  return Dot(a.normal, b.normal) > 0.6f && color_gap < 48 && Distance(a.uv, b.uv) < 0.06f;
}

uint32_t CopyInto(MeshData& result, Cluster& cluster, const MeshData& mesh, uint32_t index, Detail keep) {
  Vertex vertex = mesh.vertices[index];
  for (uint32_t copy : cluster.copies) {
    if (keep == Detail::kOutline || LookAlike(result.vertices[copy], vertex)) return copy;
  }
  vertex.position = cluster.sum / static_cast<float>(cluster.count);
  cluster.copies.push_back(result.vertices.size());
  result.vertices.push_back(vertex);
  // All copies follow the same bones, so that they stay together when the mesh bends and no crack
  // opens at a crease.
  if (!mesh.skin.empty()) result.skin.push_back(mesh.skin[cluster.first]);
  return cluster.copies.back();
}

// A triangle turned to begin at its lowest corner, so that each turn of it reads the same.
std::array<uint32_t, 3> Turned(std::array<uint32_t, 3> corners) {
  // Rotating keeps the winding: (5, 2, 7) becomes (2, 7, 5), while its back face (2, 5, 7) stays a
  // different triangle.
  std::ranges::rotate(corners, std::ranges::min_element(corners));
  return corners;
}

}  // namespace

MeshData Simplify(const MeshData& mesh, float cell, Detail keep) {
  std::unordered_map<uint64_t, Cluster> clusters;
  std::vector<Cluster*> cluster_of;
  for (const Vertex& vertex : mesh.vertices) {
    Cluster& cluster = clusters[CellKey(vertex.position, cell)];
    if (cluster.count++ == 0) cluster.first = cluster_of.size();
    cluster.sum += vertex.position;
    // These pointers stay valid as the map grows, because unordered_map does not move its
    // elements.
    cluster_of.push_back(&cluster);
  }

  MeshData result;
  result.bones = mesh.bones;
  for (const std::vector<uint32_t>& part : mesh.parts) {
    std::vector<uint32_t> kept;
    std::set<std::array<uint32_t, 3>> seen;
    for (size_t i = 0; i + 2 < part.size(); i += 3) {
      Cluster* corners[] = {cluster_of[part[i]], cluster_of[part[i + 1]], cluster_of[part[i + 2]]};
      // Compares clusters and not new vertices, since two copies in one cell differ in looks but
      // share a position.
      if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]) continue;
      std::array<uint32_t, 3> triangle;
      for (int k = 0; k < 3; ++k) triangle[k] = CopyInto(result, *corners[k], mesh, part[i + k], keep);
      if (seen.insert(Turned(triangle)).second) kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
    // A part that has lost all its triangles is still added, so the parts keep their numbers.
    result.parts.push_back(std::move(kept));
  }
  return result;
}

size_t CountTriangles(const MeshData& mesh) {
  size_t indices = 0;
  for (const std::vector<uint32_t>& part : mesh.parts) indices += part.size();
  return indices / 3;
}

}  // namespace zav

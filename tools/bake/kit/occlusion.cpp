/*
 * Darkens vertices by sending rays through a coarse grid of the mesh. BakeOcclusion fills the
 * Voxels once from all parts, then HiddenShare marches the rays for each vertex. The normals must
 * be ready, since the rays spread around them.
 */
#include "bake/kit/occlusion.h"

#include "platform/math/rotation.h"

namespace zav::bake {
namespace {

constexpr int kRays = 24;
constexpr int kCellsInReach = 14;
constexpr int kMaxCellsAcross = 256;

// Which cells of a grid the mesh passes through.
class Voxels {
 public:
  Voxels(const MeshData& mesh, float reach) : bounds_(mesh.ComputeBounds()) {
    const Vec3 size = bounds_.size();
    // Small cells give detail, but the longest side gets about 256 of them at most. A reach of 0.7
    // asks for cells of 0.05; on a mesh 25.6 long they become 0.1.
    cell_ = std::max(reach / kCellsInReach, std::max({size.x, size.y, size.z}) / kMaxCellsAcross);
    // One more cell each way holds the points on the far faces.
    counts_ = glm::ivec3(size / cell_) + 1;
    filled_.resize(static_cast<size_t>(counts_.x) * counts_.y * counts_.z);
    for (const auto& part : mesh.parts) {
      const auto at = [&](size_t i) { return mesh.vertices[part[i]].position; };
      for (size_t i = 0; i < part.size(); i += 3) Fill(at(i), at(i + 1), at(i + 2));
    }
  }

  float cell() const { return cell_; }
  bool Filled(Vec3 point) const { return IndexOf(point) >= 0 && filled_[IndexOf(point)]; }

 private:
  // Gives -1 outside the grid, which Filled treats as open. Rounding down instead of toward zero
  // keeps points just below the minimum out of cell 0.
  long IndexOf(Vec3 point) const {
    const glm::ivec3 c(glm::floor((point - bounds_.min) / cell_));
    if (c.x < 0 || c.y < 0 || c.z < 0 || c.x >= counts_.x || c.y >= counts_.y || c.z >= counts_.z) return -1;
    return (static_cast<long>(c.z) * counts_.y + c.y) * counts_.x + c.x;
  }
  // Marks points across the triangle, less than a cell apart along the two edges from `a`. Edges
  // of two cells give 4 steps of half a cell.
  void Fill(Vec3 a, Vec3 b, Vec3 c) {
    const int steps = 1 + 1.5f * std::max(Distance(a, b), Distance(a, c)) / cell_;
    for (int i = 0; i <= steps; ++i) {
      for (int j = 0; i + j <= steps; ++j) {
        const long index = IndexOf(a + ((b - a) * float(i) + (c - a) * float(j)) / float(steps));
        if (index >= 0) filled_[index] = true;
      }
    }
  }

  Bounds bounds_;
  float cell_ = 1;
  glm::ivec3 counts_;
  std::vector<bool> filled_;
};

// A spiral over the half sphere about z, denser toward the pole.
Vec3 RayDirection(int ray) {
  const float radius = std::sqrt((ray + 0.5f) / kRays * 0.9f), angle = ray * 2.39996f;
  return {radius * std::cos(angle), radius * std::sin(angle), std::sqrt(1 - radius * radius)};
}

float HiddenShare(const Voxels& voxels, const Vertex& vertex, float reach) {
  const Quat to_normal = Quat::FromTo(kForward, vertex.normal);
  // Starts off the surface, so that the vertex's own cells do not hide it.
  const Vec3 start = vertex.position + vertex.normal * (1.5f * voxels.cell());
  float hidden = 0;
  for (int ray = 0; ray < kRays; ++ray) {
    const Vec3 direction = to_normal * RayDirection(ray);
    float distance = voxels.cell();
    while (distance < reach && !voxels.Filled(start + direction * distance)) distance += voxels.cell() * 0.7f;
    // Hits within 0.4 of the reach count in full and fade to nothing at the full reach: with a
    // reach of 1, a hit at 0.7 counts half.
    hidden += 1 - SmoothStep(0.4f * reach, reach, distance);
  }
  return hidden / kRays;
}

}  // namespace

void BakeOcclusion(MeshData& mesh, float reach, float strength) {
  if (mesh.vertices.empty()) return;
  const Voxels voxels(mesh, reach);
  for (Vertex& vertex : mesh.vertices) {
    const float light = 1 - strength * HiddenShare(voxels, vertex, reach);
    vertex.color = ToPixel(ToColor(vertex.color) * Color{light, light, light, 1});
  }
}

}  // namespace zav::bake

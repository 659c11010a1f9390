/*
 * Lays out one vertex list in two runs, the n points for the fill and then 2n for the border band,
 * which the two parts index separately.
 */
#include "platform/render/line_ring.h"

namespace zav {

MeshData RingOfLines(std::span<const Vec3> points, float width) {
  MeshData mesh;
  mesh.parts.resize(2);
  const size_t n = points.size();
  // Both parts exist even here, though empty.
  if (n < 3) return mesh;
  Vec3 middle{0};
  for (const Vec3& point : points) middle += point;
  middle /= static_cast<float>(n);
  // The first three points set the normal for all, so they must not lie on one line.
  const Vec3 facing = Normalized(Cross(points[1] - points[0], points[2] - points[0]));
  for (const Vec3& point : points) mesh.vertices.push_back({.position = point, .normal = facing});
  for (uint32_t k = 1; k + 1 < n; ++k) mesh.parts[0].insert(mesh.parts[0].end(), {0, k, k + 1});
  // The band: an inner and an outer vertex for each point.
  const uint32_t band = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec3& point : points) {
    const Vec3 out = Normalized(point - middle) * (width / 2);
    mesh.vertices.push_back({.position = point - out, .normal = facing});
    mesh.vertices.push_back({.position = point + out, .normal = facing});
  }
  for (uint32_t k = 0; k < n; ++k) {
    // The remainder closes the ring: with 4 points the band starts at 4, and k = 3 joins a = 10 to
    // b = 4.
    const uint32_t a = band + 2 * k, b = band + 2 * static_cast<uint32_t>((k + 1) % n);
    mesh.parts[1].insert(mesh.parts[1].end(), {a, a + 1, b + 1, a, b + 1, b});
  }
  return mesh;
}

}  // namespace zav

/*
 * Builds a Bullet search tree from a mesh's triangles, in the mesh's own units, and casts rays
 * through it. The scale is applied to the ray instead, which lets colliders of different scales
 * share one tree.
 */
#include "platform/physics/internal/triangle_tree.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/internal/bullet.h"
#include "platform/render/mesh.h"

namespace zav {
namespace {

struct NearestTriangle final : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;
  // Bullet takes the returned fraction as its new limit, so later reports are nearer and the last
  // normal kept is the nearest.
  btScalar reportHit(const btVector3& hit_normal, btScalar fraction, int, int) override {
    normal = FromBullet(hit_normal);
    return fraction;
  }
  std::optional<Vec3> normal;
};

}  // namespace

TriangleTree::TriangleTree(Asset<Mesh> mesh) : mesh_(std::move(mesh)), version_(mesh_->version()) {
  const MeshData& data = mesh_->data();
  for (const std::vector<uint32_t>& part : data.parts) {
    const auto corner = [&](size_t i) { return ToBullet(data.vertices[part[i]].position); };
    // Leftover indices are dropped: seven make two triangles.
    for (size_t i = 0; i + 2 < part.size(); i += 3)
      triangles_.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  // The shape keeps a pointer to `triangles_`, which therefore has to outlive it.
  if (triangles_.getNumTriangles() > 0) shape_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
}

bool TriangleTree::IsOf(const Asset<Mesh>& mesh) const {
  return mesh == mesh_ && mesh->version() == version_;
}

// Needs a shape, so check shape() first. Scaling keeps fractions along the ray: a hit at 0.25 of
// 10 units is 2.5 away at whatever scale.
std::optional<RayHit> TriangleTree::Raycast(const Ray& ray, float max_distance, Vec3 scale) const {
  const btVector3 from = ToBullet(ray.origin / scale);
  const btVector3 to = ToBullet(ray.At(max_distance) / scale);
  NearestTriangle nearest(from, to);
  shape_->performRaycast(&nearest, from, to);
  if (!nearest.normal) return std::nullopt;
  // Normals scale inversely: (1, 1, 0) under a scale of (2, 1, 1) leans to (0.5, 1, 0) before
  // normalizing.
  return RayHit{.normal = Normalized(*nearest.normal / scale),
                .distance = nearest.m_hitFraction * max_distance};
}

}  // namespace zav

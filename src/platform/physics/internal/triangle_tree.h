#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/physics/collider.h"

namespace zav {

class Mesh;

// The triangles of one mesh, sorted for searching. All colliders of that mesh share it, whatever their scale.
class TriangleTree {
 public:
  explicit TriangleTree(Asset<Mesh> mesh);

  bool IsOf(const Asset<Mesh>& mesh) const;
  // Null for a mesh without triangles.
  btBvhTriangleMeshShape* shape() const { return shape_.get(); }
  // Hits both sides of a triangle.
  std::optional<RayHit> Raycast(const Ray& ray, float max_distance, Vec3 scale) const;

 private:
  Asset<Mesh> mesh_;
  uint32_t version_;
  btTriangleMesh triangles_;
  std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace zav

#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/collider.h"

class btCollisionShape;
struct btDbvt;
struct btDbvtNode;

namespace zav {

class Mesh;
class Space;
class TriangleTree;
struct Motion;

// An active collider as physics sees it: a shape at its real size, placed in the world.
struct Solid final : MoveWatcher {
  enum class Kind { kNothing, kBox, kSphere, kConvex, kTriangles, kTerrain };

  Solid(Collider& owner, Space& home);
  ~Solid();

  void OnMoved() override;
  // Catches up with its object.
  void Place();
  // Whether anything can meet it.
  bool Felt() const;
  bool convex() const { return !corners.empty(); }
  Vec3 ToLocal(Vec3 point) const { return rotation.Inverse() * (point - position); }
  std::optional<RayHit> Raycast(const Ray& ray, float max_distance) const;

  // What a collider builds its shape with. All sizes are already scaled.
  void MakeBox(Vec3 center, Vec3 half_size);
  void MakeSphere(Vec3 center, float radius);
  void MakeRoundedHull(std::vector<Vec3> points, float radius);
  void MakeHull(const Mesh& mesh, Vec3 mesh_scale);
  void MakeTriangles(const Asset<Mesh>& mesh, Vec3 mesh_scale);
  void MakeTerrain() { kind = Kind::kTerrain; }

  Collider& collider;
  Space& space;
  const uint32_t serial;       // Order of arrival, which is the order of contacts.
  Motion* body = nullptr;      // Null for scenery.
  btDbvtNode* leaf = nullptr;  // In `tree`.
  btDbvt* tree = nullptr;
  bool queued = false;    // It waits to be placed.
  bool misshapen = true;  // Its shape has to be built afresh.
  // While no object anywhere has been hung elsewhere since, `body` is what a fresh search would find.
  static constexpr uint64_t kNotFound = ~uint64_t{0};
  uint64_t body_found_at = kNotFound;

  Kind kind = Kind::kNothing;
  std::shared_ptr<TriangleTree> triangles;
  std::unique_ptr<btCollisionShape> shape;
  // A convex shape is all within `rounding` of the hull of its corners.
  std::vector<Vec3> corners;
  float rounding = 0;
  Bounds local_bounds;  // Without the rounding.

  Vec3 position;
  Quat rotation;
  Vec3 scale;
  Bounds bounds;

 private:
  void SetCorners(std::span<const Vec3> points, float radius);
  std::optional<RayHit> RaycastSphere(const Ray& local, float max_distance) const;
  std::optional<RayHit> RaycastHullOrMesh(const Ray& local, float max_distance) const;

  Vec3 offset_;  // Of the shape from its object.
};

// For Bullet's bodies, whose shapes are passed separately.
btCollisionShape& NoShape();

}  // namespace zav

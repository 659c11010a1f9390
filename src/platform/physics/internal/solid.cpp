/*
 * Gives a collider its shape and world pose, and casts rays against it. `OnMoved` queues the solid
 * with its space, and `Place` brings pose and bounds up to date, calling on the collider to build
 * the shape again only if the scale has changed. The `Make` methods set the kind, the Bullet
 * shape, the corners and the local bounds, which the bounds and the ray casts then build on.
 * `Raycast` picks a method by kind and, except for terrain, works in the solid's own space.
 */
#include "platform/physics/internal/solid.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/internal/boxes.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/height_field.h"
#include "platform/physics/internal/motion.h"
#include "platform/physics/internal/space.h"
#include "platform/physics/internal/triangle_tree.h"
#include "platform/render/mesh.h"

namespace zav {
namespace {

constexpr float kSkin = 0.02f;  // Bullet is quickest while shapes overlap by no more than their rounding.
constexpr float kSmallestScale = 1e-5f;

std::optional<RayHit> RaycastBox(const Ray& local, float max_distance, const Bounds& box) {
  const std::optional<Passage> passage = Pass(local, max_distance, box);
  // A negative axis names no face that the ray came in through, so there is no normal to give and
  // it counts as a miss.
  if (!passage || passage->axis < 0) return std::nullopt;
  RayHit hit{.distance = passage->enter};
  // The face entered looks against the ray: one that travels toward -x comes in through the +x
  // face.
  hit.normal[passage->axis] = -Sign(local.direction[passage->axis]);
  return hit;
}

}  // namespace

btCollisionShape& NoShape() {
  static btEmptyShape shape;
  return shape;
}

Solid::Solid(Collider& owner, Space& home) : collider(owner), space(home), serial(home.NextSerial()) {
  collider.object().Watch(*this);
  OnMoved();
}

Solid::~Solid() {
  // Unwatched first, so that no move can queue the solid again after the space has let go of it.
  collider.object().Unwatch(*this);
  space.Remove(*this);
}

void Solid::OnMoved() { space.Queue(*this); }

// Turning off a body's collisions silences its solid colliders but not its triggers. A collider
// without a body is felt regardless.
bool Solid::Felt() const { return collider.trigger || !body || body->body.detect_collisions; }

void Solid::Place() {
  const Object& object = collider.object();
  // Zero and negative scales are raised to a tiny positive one, so no shape collapses entirely.
  const Vec3 new_scale = glm::max(object.scale(), kSmallestScale);
  // The tolerance is a thousandth of the scale's length, so rounding noise in the object's scale
  // does not rebuild the shape.
  if (misshapen || Distance(new_scale, scale) > 1e-3f * Length(scale)) {
    scale = new_scale;
    misshapen = false;
    // If the collider builds nothing, the kind stays like this: the bounds are empty and rays
    // miss. `shape` is left in place because `MakeSphere` may use it again.
    kind = Kind::kNothing;
    offset_ = Vec3(0);
    SetCorners({}, 0);
    collider.BuildShape(*this, scale);
  }
  rotation = object.rotation();
  // `offset_` turns with the object, so `position` is the middle of the shape and not the object's
  // origin.
  position = object.position() + rotation * offset_;
  if (kind == Kind::kTerrain) {
    bounds = HeightField(*this).bounds();
  } else {
    // `local_bounds` covers only the corners of rounded shapes, so the rounding is added after
    // turning. A sphere's bounds come from the rounding alone.
    bounds = kind == Kind::kNothing ? Bounds{}
                                    : Grown(local_bounds.Transformed(Compose(position, rotation)), rounding);
  }
}

void Solid::SetCorners(std::span<const Vec3> points, float radius) {
  corners.assign(points.begin(), points.end());
  rounding = radius;
  local_bounds = {};
  for (Vec3 corner : corners) local_bounds.Include(corner);
}

void Solid::MakeBox(Vec3 center, Vec3 half_size) {
  kind = Kind::kBox;
  offset_ = center;
  half_size = glm::abs(half_size);
  // Bullet takes a box's margin out of its half size, so the corners below are the true ones and
  // the rounding is 0.
  shape = std::make_unique<btBoxShape>(ToBullet(half_size));
  std::vector<Vec3> points;
  // Each of the three low bits of `i` picks the sign on one axis: 5 gives (+, -, +).
  for (int i = 0; i < 8; ++i)
    points.push_back(half_size * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
  SetCorners(points, 0);
}

void Solid::MakeSphere(Vec3 center, float radius) {
  kind = Kind::kSphere;
  offset_ = center;
  // The spheres of a wheel change size in every step, so one is resized where it can be.
  if (shape && shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    static_cast<btSphereShape&>(*shape).setUnscaledRadius(radius);
  } else {
    shape = std::make_unique<btSphereShape>(radius);
  }
  const Vec3 middle(0);
  // A sphere is a single corner with its radius as rounding. `QuickBoxTest` tells spheres by that
  // one corner.
  SetCorners({&middle, 1}, radius);
}

void Solid::MakeRoundedHull(std::vector<Vec3> points, float radius) {
  kind = Kind::kConvex;
  // `points` must not be empty, since `front` is read. Bullet copies the points, so the vector may
  // go afterwards.
  shape =
      std::make_unique<btConvexHullShape>(&points.front().x, static_cast<int>(points.size()), sizeof(Vec3));
  shape->setMargin(radius);
  SetCorners(points, radius);
}

void Solid::MakeHull(const Mesh& mesh, Vec3 mesh_scale) {
  // Gathers all vertices without a margin. `btShapeHull` then keeps only those furthest out in a
  // fixed set of directions, so a detailed mesh becomes a small hull.
  btConvexHullShape all;
  all.setMargin(0);
  for (const Vertex& vertex : mesh.data().vertices)
    all.addPoint(ToBullet(vertex.position * mesh_scale), false);
  std::vector<Vec3> points;
  if (btShapeHull hull(&all); all.getNumPoints() > 0 && hull.buildHull(0)) {
    for (int i = 0; i < hull.numVertices(); ++i) points.push_back(FromBullet(hull.getVertexPointer()[i]));
  }
  // With no points the kind stays `kNothing`. Otherwise the skin is added around the hull, which
  // ends up 0.02 larger on each side.
  if (!points.empty()) MakeRoundedHull(std::move(points), kSkin);
}

void Solid::MakeTriangles(const Asset<Mesh>& mesh, Vec3 mesh_scale) {
  // Kept in a member because the scaled shape below only points to the tree's shape and does not
  // own it.
  triangles = space.TrianglesOf(mesh);
  if (!triangles->shape()) return;
  kind = Kind::kTriangles;
  shape = std::make_unique<btScaledBvhTriangleMeshShape>(triangles->shape(), ToBullet(mesh_scale));
  // Triangles have no corners and no rounding here, so the skin goes into the local bounds
  // directly.
  local_bounds = Grown({mesh->bounds().min * mesh_scale, mesh->bounds().max * mesh_scale}, kSkin);
}

std::optional<RayHit> Solid::RaycastSphere(const Ray& local, float max_distance) const {
  // The direction must have length 1, which makes this the distance to the point nearest the
  // center. With radius 5, that point 5 along the ray and 3 from the center, the hit is at 5 -
  // sqrt(25 - 9) = 1.
  const float middle = -Dot(local.origin, local.direction);
  const Vec3 nearest = local.At(middle);
  const float depth_squared = rounding * rounding - Dot(nearest, nearest);
  if (depth_squared < 0) return std::nullopt;
  const float distance = middle - std::sqrt(depth_squared);
  // The distance is negative if the ray starts inside the sphere or beyond it, and both count as a
  // miss.
  if (distance < 0 || distance > max_distance) return std::nullopt;
  return RayHit{.normal = Normalized(local.At(distance)), .distance = distance};
}

// Only the stretch near the shape is cast, since the precision of these tests falls with the length of the
// ray.
std::optional<RayHit> Solid::RaycastHullOrMesh(const Ray& local, float max_distance) const {
  const std::optional<Passage> passage = Pass(local, max_distance, Grown(local_bounds, rounding + 0.1f));
  if (!passage) return std::nullopt;
  const Ray near{local.At(passage->enter), local.direction};
  const float length = passage->leave - passage->enter;
  std::optional<RayHit> hit;
  if (kind == Kind::kTriangles) {
    hit = triangles->Raycast(near, length, scale);
  } else {
    // The holder has no shape or pose of its own to offer, but `hasHit` is true only once the
    // result names an object.
    btCollisionObject holder;
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(near.origin), ToBullet(near.At(length)));
    btCollisionWorld::rayTestSingle(ToBullet(near.origin, {}), ToBullet(near.At(length), {}), &holder,
                                    shape.get(), btTransform::getIdentity(), result);
    if (result.hasHit()) {
      hit = {.normal = FromBullet(result.m_hitNormalWorld), .distance = result.m_closestHitFraction * length};
    }
  }
  // The hit was measured from where the ray enters the grown bounds, so the way there is added
  // back.
  if (hit) hit->distance += passage->enter;
  return hit;
}

std::optional<RayHit> Solid::Raycast(const Ray& ray, float max_distance) const {
  if (kind == Kind::kNothing) return std::nullopt;
  std::optional<RayHit> hit;
  if (kind == Kind::kTerrain) {
    hit = HeightField(*this).Raycast(ray, max_distance);
  } else {
    // The ray is moved and turned but not scaled, so distances are the same in both spaces and
    // only the normal needs turning back.
    const Ray local{ToLocal(ray.origin), rotation.Inverse() * ray.direction};
    hit = kind == Kind::kBox      ? RaycastBox(local, max_distance, local_bounds)
          : kind == Kind::kSphere ? RaycastSphere(local, max_distance)
                                  : RaycastHullOrMesh(local, max_distance);
    if (hit) hit->normal = rotation * hit->normal;
  }
  if (!hit) return hit;
  hit->collider = collider;
  hit->point = ray.At(hit->distance);
  return hit;
}

}  // namespace zav

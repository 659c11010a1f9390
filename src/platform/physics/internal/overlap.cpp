#include "platform/physics/internal/overlap.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/internal/boxes.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/height_field.h"
#include "platform/physics/internal/solid.h"

namespace zav {
namespace {

const btConvexShape& ConvexShape(const Solid& solid) {
  return static_cast<const btConvexShape&>(*solid.shape);
}

// `a`'s pose in the space of `b`.
btTransform Relative(const Solid& a, const Solid& b) {
  return ToBullet(b.ToLocal(a.position), b.rotation.Inverse() * a.rotation);
}

bool ConvexIntersect(const btConvexShape& a, const btTransform& a_pose, const btConvexShape& b) {
  btGjkEpaSolver2::sResults result;
  // It measures between the cores of the shapes, and fails if even those overlap.
  return !btGjkEpaSolver2::Distance(&a, a_pose, &b, btTransform::getIdentity(), btVector3(0, 1, 0), result) ||
         result.distance < a.getMargin() + b.getMargin() + kTouchGap;
}

bool IntersectsTriangles(const Solid& convex, const Solid& mesh) {
  struct Test final : btTriangleCallback {
    Test(const btConvexShape& shape, const btTransform& pose) : shape(shape), pose(pose) {}
    void processTriangle(btVector3* corners, int, int) override {
      if (found) return;
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      triangle.setMargin(0);
      found = ConvexIntersect(shape, pose, triangle);
    }
    const btConvexShape& shape;
    btTransform pose;
    bool found = false;
  } test(ConvexShape(convex), Relative(convex, mesh));

  btVector3 low, high;
  convex.shape->getAabb(test.pose, low, high);
  static_cast<const btConcaveShape&>(*mesh.shape).processAllTriangles(&test, low, high);
  return test.found;
}

bool IntersectsTerrain(const Solid& convex, const HeightField& ground) {
  // A crest can reach into a box between its corners.
  if (const auto spot = ground.Under(convex.position); spot && convex.kind == Solid::Kind::kBox) {
    const Vec3 summit = convex.ToLocal({convex.position.x, spot->height, convex.position.z});
    if (Overlap({summit, summit}, convex.local_bounds)) return true;
  }
  return std::ranges::any_of(convex.corners, [&](Vec3 corner) {
    const Vec3 point = convex.position + convex.rotation * corner;
    const auto spot = ground.Under(point);
    return spot && (point.y - spot->height) * spot->normal.y < convex.rounding + kTouchGap;
  });
}

}  // namespace

bool Intersect(const Solid& a, const Solid& b) {
  if (!a.convex()) return b.convex() && IntersectsTriangles(b, a);
  if (b.kind == Solid::Kind::kTerrain) return IntersectsTerrain(a, HeightField(b));
  if (!b.convex()) return IntersectsTriangles(a, b);
  return ConvexIntersect(ConvexShape(a), Relative(a, b), ConvexShape(b));
}

}  // namespace zav

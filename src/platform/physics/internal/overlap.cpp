/*
 * Decides whether a convex solid comes within `kTouchGap` of another convex solid, of a terrain,
 * or of the triangles gathered from a mesh. Cheap tests go first: corners against a box, heights
 * against a terrain, bounds against triangles. What they leave open goes to Bullet's distance
 * search. `Approach` and `Intersect` of `NearTriangles` read the list that the last `Gather` left,
 * so that must come first and be repeated when the mesh or the region changes.
 */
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

// The cast is unchecked, so the solid must be of a kind whose shape is convex.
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

// Settles most cases against a box without a search: a corner that reaches it, or all of them beyond one
// face.
std::optional<bool> QuickBoxTest(const Solid& convex, const Solid& box) {
  const float reach = convex.rounding + kTouchGap;
  Bounds span;
  for (Vec3 corner : convex.corners) {
    const Vec3 point = box.ToLocal(convex.position + convex.rotation * corner);
    // Clamping a point to the box gives the box's nearest point to it.
    if (Distance(point, glm::clamp(point, box.local_bounds.min, box.local_bounds.max)) < reach) return true;
    span.Include(point);
  }
  // A solid with one corner is a sphere, for which the corner test is exact. For others, a box's
  // corner or edge may still poke in between the corners, so the answer stays open unless the
  // spans are apart.
  if (convex.corners.size() == 1 || !Overlap(Grown(span, reach), box.local_bounds)) return false;
  return std::nullopt;
}

bool IntersectsTerrain(const Solid& convex, const HeightField& ground) {
  // A crest can reach into a box between its corners.
  if (const auto spot = ground.Under(convex.position, convex.bounds.size().y);
      spot && convex.kind == Solid::Kind::kBox) {
    // The ground point straight below or above the box's center, seen in the box's own space,
    // where lying inside is a plain bounds test.
    const Vec3 summit = convex.ToLocal({convex.position.x, spot->height, convex.position.z});
    if (Overlap({summit, summit}, convex.local_bounds)) return true;
  }
  return std::ranges::any_of(convex.corners, [&](Vec3 corner) {
    const Vec3 point = convex.position + convex.rotation * corner;
    const auto spot = ground.Under(point, convex.rounding + kTouchGap);
    // The height times the normal's y is the distance to the slope: 1 above a slope of 45 degrees
    // is only 0.71 away. Below the ground it is negative, so any depth counts.
    return spot && (point.y - spot->height) * spot->normal.y < convex.rounding + kTouchGap;
  });
}

}  // namespace

bool Intersect(const Solid& convex, const Solid& other) {
  if (other.kind == Solid::Kind::kTerrain) return IntersectsTerrain(convex, HeightField(other));
  const std::optional<bool> quick =
      other.kind == Solid::Kind::kBox ? QuickBoxTest(convex, other) : std::nullopt;
  // An empty `quick` means undecided, which is not the same as an answer of false.
  return quick ? *quick : ConvexIntersect(ConvexShape(convex), Relative(convex, other), ConvexShape(other));
}

void NearTriangles::Gather(const Solid& mesh, const Bounds& region) {
  struct Collector final : btTriangleCallback {
    Collector(const Solid& mesh, std::vector<Triangle>& found) : mesh(mesh), found(found) {}
    void processTriangle(btVector3* corners, int, int) override {
      Triangle& triangle = found.emplace_back();
      for (int i = 0; i < 3; ++i) {
        triangle.corners[i] = mesh.position + mesh.rotation * FromBullet(corners[i]);
        triangle.bounds.Include(triangle.corners[i]);
      }
      // Without this, a triangle that is level along an axis would have bounds of no thickness,
      // and near misses within the gap would be dropped before the real test.
      triangle.bounds = Grown(triangle.bounds, kTouchGap);
    }
    const Solid& mesh;
    std::vector<Triangle>& found;
  } collector(mesh, triangles_);

  triangles_.clear();
  // The region is turned into the mesh's space and boxed again there. That box may be larger than
  // the region and bring in extra triangles, but it loses none.
  const Bounds local =
      Grown(region, kTouchGap).Transformed(Compose(mesh.ToLocal(Vec3(0)), mesh.rotation.Inverse()));
  static_cast<const btConcaveShape&>(*mesh.shape)
      .processAllTriangles(&collector, ToBullet(local.min), ToBullet(local.max));
}

bool NearTriangles::Approach(const Solid& convex) const {
  return std::ranges::any_of(
      triangles_, [&](const Triangle& triangle) { return Overlap(triangle.bounds, convex.bounds); });
}

bool NearTriangles::Intersect(const Solid& convex) const {
  // Everything is measured from the solid's position, which keeps the numbers small and precise
  // far from the world's origin.
  const btTransform pose = ToBullet(Vec3(0), convex.rotation);
  return std::ranges::any_of(triangles_, [&](const Triangle& triangle) {
    if (!Overlap(triangle.bounds, convex.bounds)) return false;
    const auto corner = [&](int i) { return ToBullet(triangle.corners[i] - convex.position); };
    btTriangleShape shape(corner(0), corner(1), corner(2));
    // Bullet gives a triangle a default margin, which would make it touch too early.
    shape.setMargin(0);
    return ConvexIntersect(ConvexShape(convex), pose, shape);
  });
}

}  // namespace zav

/*
 * Lays pictures on the ground below objects. Both Collect methods take the same path: they give up
 * early if the view cannot see the spot, find the floor with a ray and the stage's terrain, drape
 * a small grid over it and hand that mesh to the view as an effect. The grid is built anew on each
 * call that gets that far, so it follows a moving object. Projector only has its fields registered
 * here.
 */
#include "platform/render/decals.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/quads.h"
#include "platform/render/stage.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(DecalProjector) { ZAV_FIELDS(material, size); }
ZAV_COMPONENT(Projector) { ZAV_FIELDS(material, orthographic_size); }
ZAV_COMPONENT(BlobShadow) { ZAV_FIELDS(size, strength, reach); }

namespace {

// Height of the grid over the floor, which keeps the two from fighting for the same depth.
constexpr float kLift = 0.03f;

// What lies below an object: a terrain, or else a plane.
struct Floor {
  Vec3 point;
  Vec3 normal = kUp;
  const Ground* ground = nullptr;

  float HeightAt(Vec3 at) const {
    if (ground) return ground->SampleHeight(at);
    // Solves the plane through `point` for y. With the normal (0.6, 0.8, 0), one unit along x lies
    // 0.6 / 0.8 = 0.75 lower. The bound of 0.3 limits how far the grid is drawn out on steep faces
    // and avoids a division by zero on walls.
    return point.y - ((at.x - point.x) * normal.x + (at.z - point.z) * normal.z) / std::max(normal.y, 0.3f);
  }
};

std::optional<Floor> FloorBelow(const Object& object, float reach) {
  // Starting one unit up finds a floor that is level with the object's position or slightly above
  // it. The filter adds the same unit to the reach.
  const Vec3 from = object.position() + kUp;
  const RayFilter filter{.max_distance = reach + 1, .ignore = object.GetInParents<RigidBody>().get()};
  Physics* physics = object.world().Existing<Physics>();
  const std::optional<RayHit> hit = physics ? physics->Raycast({from, -kUp}, filter) : std::nullopt;
  if (const Ground* ground = object.world().Use<Stage>().GroundUnder(from)) {
    const float height = ground->SampleHeight(from);
    // Only something without a rigid body that stands more than 0.2 over the terrain, such as a
    // bridge, takes its place. With terrain at 10, a hit at 10.1 still gives the terrain, and one
    // at 12 gives the plane that was hit.
    const bool covered = hit && !hit->collider->body() && hit->point.y > height + 0.2f;
    if (!covered && from.y - height < reach + 1) return Floor{{from.x, height, from.z}, kUp, ground};
  }
  return hit ? std::optional(Floor{hit->point, hit->normal}) : std::nullopt;
}

// A grid with uv from 0 to 1 that follows the floor.
MeshData Drape(const Floor& floor, const Object& object, Vec2 size, int side) {
  const Quat heading = Quat::Euler(0, object.euler().y, 0);
  MeshData grid;
  for (int i = 0; i < side * side; ++i) {
    // `side` must be at least 2, or this divides by zero. With a side of 5, vertex 7 is in column
    // 2 of row 1 and gets the uv (0.5, 0.25).
    const Vec2 uv = Vec2(i % side, i / side) / (side - 1.0f);
    Vec3 position = floor.point + heading * Vec3((uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y);
    position.y = floor.HeightAt(position) + kLift;
    grid.vertices.push_back({position, floor.normal, uv});
  }
  AddGrid(grid, 0, side, side);
  return grid;
}

bool SeesBelow(const View& view, Vec3 position, Vec2 size, float reach) {
  // Half the diagonal, used on each axis, so that the box holds the patch at any heading.
  const Vec3 half(Length(size) / 2);
  return view.lens.Sees({position - half - kUp * reach, position + half});
}

}  // namespace

void DecalProjector::Collect(View& view) {
  if (!SeesBelow(view, object().position(), Vec2(size), size.z)) return;
  const std::optional<Floor> floor = FloorBelow(object(), size.z);
  if (!floor) return;
  // About one vertex for every two units of the longer side: 20 units give 10 vertices a side,
  // while 1 unit is raised to 4.
  mesh_->SetData(
      Drape(*floor, object(), Vec2(size), ClampInt(RoundToInt(std::max(size.x, size.y) / 2), 4, 17)));
  view.AddEffect(mesh_, material);
}

void BlobShadow::Collect(View& view) {
  constexpr float kFarthest = 160;
  const Vec3 position = object().position();
  if (Distance(position, view.lens.eye()) > kFarthest || !SeesBelow(view, position, size, reach)) return;
  std::optional<Floor> floor = FloorBelow(object(), reach);
  if (!floor) return;

  // Under a true shadow, which ends before the map's edge, a little is kept for the light of the sky.
  float darkness = strength * (1 - Clamp01((position.y - floor->point.y) / reach));
  // `in_map` is the distance from the middle of the shadow map. Up to 0.7 the blob keeps 0.35 of
  // its darkness, and from 0.95 on it has the whole.
  if (view.shadow_lens) {
    const Vec3 in_map = glm::abs(TransformPoint(view.shadow_lens->matrix(), position));
    darkness *= Lerp(0.35f, 1, SmoothStep(0.7f, 0.95f, std::max(in_map.x, in_map.y)));
  }
  // It leans away from the sun, or the thing itself would hide most of it.
  const Vec3 lean =
      view.shadow_lens ? Vec3() : ProjectOnPlane(-view.sun.toward, floor->normal) * (size.x * 0.35f);
  // This comes after the darkness, which goes by the height above the point straight below; on a
  // slope the shifted point has another height.
  floor->point += lean;
  MeshData blob = Drape(*floor, object(), size * 1.15f + 1.3f * Length(lean), 9);
  // The darkness is whole up to 0.28 from the middle in uv and gone from 0.48. The rim lies at 0.5
  // or more, so the square outline of the grid does not show.
  for (Vertex& vertex : blob.vertices) {
    vertex.color =
        ToPixel({0.02f, 0.02f, 0.05f, darkness * SmoothStep(0.48f, 0.28f, Distance(vertex.uv, Vec2(0.5f)))});
  }
  mesh_->SetData(std::move(blob));
  // Made at the first drawing and kept for the later ones.
  if (!material_)
    material_ = MakeAsset<Material>(Surface{.shader = Shader::kUnlit, .blend = Blend::kAlpha, .decal = true});
  view.AddEffect(mesh_, material_);
}

}  // namespace zav

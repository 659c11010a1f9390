/*
 * Answers height, slope and ray questions about a terrain's grid of heights, in world space and
 * without regard to the terrain's rotation. Each cell is split into two flat triangles along the
 * diagonal from its first corner, and a place belongs to the far one if its y within the cell
 * exceeds its x. `Under` looks up a single cell, while `Raycast` walks the cells below the ray
 * with one `GridWalk` for each axis. Both get the ground from `FacetOf`.
 */
#include "platform/physics/internal/height_field.h"

#include "platform/physics/internal/boxes.h"
#include "platform/physics/internal/solid.h"
#include "platform/physics/terrain_collider.h"
#include "platform/terrain/terrain_data.h"

namespace zav {
namespace {

constexpr float kNever = 1e30f;

// Walks a ray across the lines between cells, along one axis.
struct GridWalk {
  // With start 2.25 and pace -0.5, the walk begins in cell 2, leaves it at distance 0.5 and then
  // meets a line every 2. The first cell is clamped because a ray may enter exactly on the far
  // edge. `next` is computed from `cell`, so `cell` must stay declared before it.
  GridWalk(float start, float pace, int cells)
      : cell(ClampInt(FloorToInt(start), 0, cells - 1)),
        step(pace < 0 ? -1 : 1),
        stride(pace == 0 ? kNever : 1 / std::abs(pace)),
        next(pace == 0 ? kNever : (static_cast<float>(cell + (pace > 0)) - start) / pace) {}

  int cell;
  int step;
  float stride;  // Distance along the ray from one line to the next.
  float next;    // Distance at which it leaves this cell.
};

}  // namespace

HeightField::HeightField(const Solid& terrain)
    : data_(static_cast<const TerrainCollider&>(terrain.collider).data.get()), corner_(terrain.position) {
  if (!data_) return;
  cell_ = data_->cell_size();
  // The resolution counts samples, and there is one cell fewer than samples along a side.
  cells_ = data_->resolution() - 1;
}

Bounds HeightField::bounds() const { return data_ ? Bounds{corner_, corner_ + data_->size()} : Bounds{}; }

// With heights 0 and 1 in the first row and 2 and 5 in the next, the near half rises by (1, 4) and
// the far half by (3, 2). Both reach 5 at the opposite corner, so they meet along the diagonal
// without a step.
HeightField::Facet HeightField::FacetOf(int x, int y, bool far_half) const {
  const float* row = data_->heights().data() + y * (cells_ + 1) + x;
  const float* next_row = row + cells_ + 1;
  const float unit = data_->size().y;
  const Vec2 rise = far_half ? Vec2(next_row[1] - next_row[0], next_row[0] - row[0])
                             : Vec2(row[1] - row[0], next_row[1] - row[1]);
  return {corner_.y + row[0] * unit, rise * unit};
}

Vec3 HeightField::NormalOf(const Facet& facet) const {
  return Normalized(Vec3(-facet.rise.x / cell_.x, 1, -facet.rise.y / cell_.y));
}

std::optional<HeightField::Spot> HeightField::Under(Vec3 point, float reach) const {
  if (!data_) return std::nullopt;
  const Vec2 place = Vec2(point.x - corner_.x, point.z - corner_.z) / cell_;
  const auto side = static_cast<float>(cells_);
  // Written as a negation so that NaN is turned away too, before the casts to int. The upper limit
  // is exclusive because `FacetOf` reads one sample further.
  if (!(place.x >= 0 && place.y >= 0 && place.x < side && place.y < side)) return std::nullopt;
  const int x = static_cast<int>(place.x);
  const int y = static_cast<int>(place.y);
  const Vec2 in_cell = place - Vec2(x, y);
  const Facet facet = FacetOf(x, y, in_cell.y > in_cell.x);
  const float height = facet.HeightAt(in_cell);
  const Vec2 slope = glm::abs(facet.rise / cell_);
  // On a slope, a point close to the surface can be well above it. With a slope of 1 along one
  // axis, a true distance of 1 is a height of 1.41, and 2 is let through. Points below the ground
  // are not turned away.
  if (point.y - height > reach * (1 + slope.x + slope.y)) return std::nullopt;
  return Spot{height, NormalOf(facet)};
}

// The ray's height above the ground is a straight line between the edges that it crosses, so a hit is the
// first change of sign. Carrying that height from piece to piece leaves no crack to slip through.
std::optional<RayHit> HeightField::Raycast(const Ray& ray, float max_distance) const {
  if (!data_) return std::nullopt;
  const Bounds box = bounds();
  const std::optional<Passage> passage = Pass(ray, max_distance, {box.min - kUp, box.max + kUp});
  if (!passage) return std::nullopt;

  const Vec3 entry = ray.At(passage->enter);
  const float length = passage->leave - passage->enter;
  const Vec2 start = Vec2(entry.x - corner_.x, entry.z - corner_.z) / cell_;
  const Vec2 pace = Vec2(ray.direction.x, ray.direction.z) / cell_;
  GridWalk x(start.x, pace.x, cells_);
  GridWalk y(start.y, pace.y, cells_);
  std::optional<float> clearance;
  for (float from = 0; from < length && std::min(x.cell, y.cell) >= 0 && std::max(x.cell, y.cell) < cells_;) {
    GridWalk& crossing = x.next < y.next ? x : y;
    const float leave = Clamp(crossing.next, from, length);
    const Vec2 origin = start - Vec2(x.cell, y.cell);
    // Solves for the distance at which the ray's y and x within the cell are equal. A ray parallel
    // to the diagonal stays in one half, so the cell is a single piece.
    const float diagonal = pace.x == pace.y ? leave : (origin.y - origin.x) / (pace.x - pace.y);
    for (const float to : {Clamp(diagonal, from, leave), leave}) {
      if (to <= from) continue;
      // The middle of the piece picks the half, since its ends may lie on the diagonal itself.
      const Vec2 middle = origin + pace * ((from + to) / 2);
      const Facet facet = FacetOf(x.cell, y.cell, middle.y > middle.x);
      const auto above = [&](float t) {
        return entry.y + ray.direction.y * t - facet.HeightAt(origin + pace * t);
      };
      const float before = clearance.value_or(above(from));
      clearance = above(to);
      // A clearance of 3 at distance 2 and of -1 at distance 4 puts the hit at 2 + 2 * 3/4 = 3.5.
      // A ray that comes up from below changes sign the other way and passes.
      if (before >= 0 && *clearance < 0) {
        const float distance = passage->enter + Lerp(from, to, before / (before - *clearance));
        return RayHit{.normal = NormalOf(facet), .distance = distance};
      }
      from = to;
    }
    crossing.cell += crossing.step;
    crossing.next += crossing.stride;
  }
  return std::nullopt;
}

}  // namespace zav

#pragma once

#include "platform/physics/collider.h"

namespace zav {

class TerrainData;
struct Solid;

// A passing view of a terrain collider's ground, in the world's space.
class HeightField {
 public:
  struct Spot {
    float height = 0;
    Vec3 normal;
  };

  explicit HeightField(const Solid& terrain);

  Bounds bounds() const;
  // The ground above or below a point. Nothing off the map, or if it is clearly out of the point's `reach`.
  std::optional<Spot> Under(Vec3 point, float reach) const;
  // Only from above.
  std::optional<RayHit> Raycast(const Ray& ray, float max_distance) const;

 private:
  // One of a cell's two triangles, as a plane: the height at the cell's first corner, and its rise across the
  // cell.
  struct Facet {
    float base = 0;
    Vec2 rise;
    float HeightAt(Vec2 in_cell) const { return base + Dot(rise, in_cell); }
  };

  Facet FacetOf(int x, int y, bool far_half) const;
  Vec3 NormalOf(const Facet& facet) const;

  const TerrainData* data_;
  Vec3 corner_;
  Vec2 cell_;
  int cells_ = 0;  // Along each side.
};

}  // namespace zav

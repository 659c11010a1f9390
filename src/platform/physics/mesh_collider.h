#pragma once

#include "platform/physics/collider.h"

namespace zav {

class Mesh;

// The triangles of a mesh, or the hull around them. Triangles never meet other triangles or a terrain, so a
// body that moves freely needs the hull.
class MeshCollider final : public Collider {
 public:
  Asset<Mesh> mesh;
  bool convex = false;

 private:
  void BuildShape(Solid& solid, Vec3 scale) const override;
};

}  // namespace zav

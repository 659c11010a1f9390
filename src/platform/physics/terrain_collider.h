#pragma once

#include "platform/physics/collider.h"

namespace zav {

class TerrainData;

// Ground that is solid all the way down, with its corner at the object's position. It is neither turned nor
// scaled. It reads the heights as they are, so edits to them and a new `data` count at once.
class TerrainCollider final : public Collider {
 public:
  Asset<TerrainData> data;

 private:
  void BuildShape(Solid& solid, Vec3 scale) const override;
};

}  // namespace zav

#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace zav {

// What drawing needs to know of a terrain, to shade the things on it and lay decals over it. All positions
// are in the world.
class Ground {
 public:
  virtual bool Covers(Vec3 position) const = 0;
  virtual float SampleHeight(Vec3 position) const = 0;
  // Its colour there, with the share of the sun that the baked shadows leave as alpha.
  virtual Color ColorAt(Vec3 position) const = 0;

 protected:
  ~Ground() = default;
};

}  // namespace zav

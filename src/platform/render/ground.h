#pragma once

#include "platform/math/vector.h"

namespace zav {

// What drawing needs to know of a terrain, to shade the things on it and lay decals over it. All positions
// are in the world.
class Ground {
 public:
  virtual bool Covers(Vec3 position) const = 0;
  virtual float SampleHeight(Vec3 position) const = 0;
  // How much of the sun the baked shadows leave on the ground there, 0..1.
  virtual float SunlightAt(Vec3 position) const = 0;

 protected:
  ~Ground() = default;
};

}  // namespace zav

#pragma once

#include "bake/kit/shape.h"
#include "bake/maps/site.h"

namespace zav::bake {

// The land from a map's edge to the skyline: a coarse ring, with its crags, woods and snow in its picture.
struct Horizon {
  explicit Horizon(const Site& site);

  Shape shape;
  Image picture;
};

}  // namespace zav::bake

#pragma once

#include "platform/math/vector.h"

namespace zav {

class World;

// The base of the resolution levels, in pixels. The first call takes it from the screen and stores it.
Vec2 DefaultResolution(World& world);
// Level 2 is the default resolution, level 1 two thirds of it, and level 0 it divided by `lowest_divisor`.
void SetResolutionLevel(World& world, int level, int lowest_divisor);

}  // namespace zav

#pragma once

#include <span>

#include "platform/assets/mesh_data.h"

namespace zav {

// A closed ring of lines through the points, in two parts: part 0 fills it as a fan from the first point,
// and part 1 draws the line from each point to the next and from the last back to the first, as a band
// `width` wide that widens away from the points' middle. Both face whichever way they are seen from when
// their material is two-sided.
MeshData RingOfLines(std::span<const Vec3> points, float width);

}  // namespace zav

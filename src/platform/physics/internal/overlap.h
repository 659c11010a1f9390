#pragma once

namespace zav {

struct Solid;

// Whether two solids share any space: all that a trigger needs to know. `a` is never a terrain.
bool Intersect(const Solid& a, const Solid& b);

}  // namespace zav

#pragma once

namespace zav {

struct Solid;

inline constexpr float kTouchGap = 0.02f;  // Solids this close count as touching.

// Whether two solids share any space: all that a trigger needs to know. `a` is never a terrain.
bool Intersect(const Solid& a, const Solid& b);

}  // namespace zav

#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace zav {

// Hue, saturation and value, each 0..1. The colour is opaque.
Color FromHsv(Vec3 hsv);
Vec3 ToHsv(const Color& color);

}  // namespace zav

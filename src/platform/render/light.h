#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace zav {

enum class LightKind { kSun, kPoint, kSpot };
constexpr std::string_view EnumNames(LightKind) { return "sun point spot"; }

// Suns and spots shine along the object's z. The brightest sun counts; each mesh takes its four strongest
// lamps. Lamps cost much more than the sun on a software renderer.
class Light : public Component {
 public:
  LightKind kind = LightKind::kSun;
  Color color;
  float intensity = 1;
  float range = 20;       // Lamps fade to nothing here.
  float spot_angle = 60;  // Degrees across the cone.
  bool shadows = true;    // Only the sun casts them.

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace zav

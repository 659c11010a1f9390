#pragma once

#include "platform/math/vector.h"
#include "platform/scene/system.h"

namespace zav {

// How much work goes into a picture. The frame cap is Device's; anti-aliasing is each camera's.
class GraphicsSettings : public System {
 public:
  explicit GraphicsSettings(World&) {}

  // These three multiply to give the cameras' resolution as a share of the window's. Menus keep all of it.
  float render_scale = 1;
  float resolution_scale = 1;  // The chosen screen resolution over the window's own.
  Vec2 buffer_scale{1};        // For scalers that follow the frame time.

  int quality_level = 2;        // 0 to 2: how fine meshes and textures are.
  float shadow_distance = 400;  // 0 for no sun shadows: blob shadows stand in. Far ones are always baked.
  bool bloom = true;
  bool polish = false;          // Richer colour and a little glow for every camera that draws to the screen.
  int vegetation_budget = 512;  // Squares of grass kept ready around the cameras.

  // Set by the renderer: how long the last picture took. 0 until one has been drawn.
  float draw_milliseconds = 0;
};

}  // namespace zav

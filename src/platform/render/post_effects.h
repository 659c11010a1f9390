#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zav {

// What is done to a finished picture. The defaults change nothing and cost nothing.
struct Grading {
  float bloom = 0;      // Glow around bright things, 0..1; only while GraphicsSettings::bloom is on.
  float lens_dirt = 0;  // How strongly specks on the lens catch that glow, 0..10.
  float exposure = 0;   // Stops.
  float contrast = 0;   // -1..1, like the next three.
  float saturation = 0;
  float temperature = 0;  // Positive is warmer.
  float tint = 0;         // Positive is more magenta.
  // A colour table: N squares of N x N side by side, red along x, green along y, blue from square to square.
  Asset<Picture> lookup;
  float lookup_contribution = 0;  // 0..1
  float focus_blur = 0;           // How soft things get away from `focus_distance`, 0..1.
  float focus_distance = 10;
};

// Beside a camera.
class PostEffects : public Component, public Grading {};

}  // namespace zav

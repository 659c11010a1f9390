#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace zav {

// Light that was worked out beforehand, laid over a terrain from above.
struct Lightmap {
  Asset<Picture> directional;  // Where the light comes from, as in a normal map with y up.
  Asset<Picture> color;
};

struct Atmosphere {
  Asset<Material> sky;  // With shader="sky".
  Color fog_color = Color::Hex(0xc4dcf0);
  float fog_density = 0;                        // Things at the distance 1 / fog_density are half hidden.
  Color ambient_sky = Color::Hex(0xa0b4d4);     // Light from above.
  Color ambient_ground = Color::Hex(0x787064);  // Light from below.
  float ambient_intensity = 1;
  float reflection_intensity = 1;
  List<Lightmap> lightmaps;
};

// The sky, fog and ambient light of a scene. Of several, the one that became active last counts.
class Environment : public Component, public Atmosphere {
 public:
  // The one that counts. In a world without any, one is made in the active scene.
  static Environment& Of(World& world);

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace zav

#pragma once

#include <string>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace zav {

// Materials that can be painted, with what they look like unpainted.
struct Paintwork {
  List<Asset<Material>> MainMaterials;
  List<Color> DefaultColor;
  List<float> Spec;  // Gloss.

  // Colours are kept under a part's name, for the present tuning slot.
  void SaveColors(World& world, const std::string& part_name) const;
  void LoadColors(World& world, const std::string& part_name) const;
};

// On a variant that can be painted: it takes on its colours whenever it is shown.
class ObjectMaterials : public Component, public Paintwork {
 public:
  void OnActivate() override { LoadColor(); }
  void LoadColor() { LoadColors(world(), object().name()); }
};

// On the main camera: the last part that was picked and can be painted.
class ColorMats : public Component, public Paintwork {
 public:
  std::string part_name;
};

}  // namespace zav

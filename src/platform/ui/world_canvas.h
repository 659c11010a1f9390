#pragma once

#include "platform/ui/canvas.h"

namespace zav {

// A canvas that stands in the world: `reference` units large, centred on its object and read from its -z
// side. It is drawn by every camera that sees its object's layer, off-screen ones too, and takes no input.
// A Text on the same object makes it a text in the world.
class WorldCanvas : public Canvas {
 public:
  WorldCanvas() { reference = {512, 128}; }

  float unit = 0.01f;   // Metres to a unit, before the object's scale.
  float sharpness = 2;  // Pixels of a letter's picture to a unit.
  bool on_top = false;  // Nothing in the world hides it.

  float Scale() const override { return sharpness; }
  Vec2 Size() const override { return reference; }

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace zav

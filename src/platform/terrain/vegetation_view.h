#pragma once

#include "platform/render/camera.h"

namespace zav {

// Beside a camera: how much vegetation it shows.
class VegetationView : public Component {
 public:
  float render_distance = 350;  // Beyond this the woods are thinned out, and there is no grass.
  float shadow_distance = 60;   // Trees within this cast sharp shadows on top of their baked ones,
  bool shadows = true;          // if this is set.
  Ref<Camera> reference;        // Distances are measured from this camera instead, if it is set.
};

}  // namespace zav

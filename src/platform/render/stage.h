#pragma once

#include <vector>

#include "platform/render/view.h"
#include "platform/scene/system.h"

namespace zav {

class Drawable;
class Light;

// All that is active and takes part in drawing. Components enter and leave by themselves.
class Stage : public System {
 public:
  explicit Stage(World& world) : world_(world) {}

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  // Null if there is no terrain above or below.
  Ground* GroundUnder(Vec3 point) const;
  // What a camera sees now, in a picture of this many pixels.
  View Observe(const Camera& camera, Vec2 size) const;

  // Each in the order of becoming active.
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Environment*> environments;
  std::vector<Ground*> grounds;

 private:
  void AddLights(View& view) const;

  World& world_;
  std::vector<Drawable*> drawables_;
};

}  // namespace zav

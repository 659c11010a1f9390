/*
 * Keeps the active environments in the stage's list in the order of their activation; erasing
 * preserves that order, so when the last one leaves, the one activated before it counts again.
 */
#include "platform/render/environment.h"

#include "platform/render/stage.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(Environment) {
  ZAV_FIELDS(sky, fog_color, fog_density, ambient_sky, ambient_ground, ambient_intensity,
             reflection_intensity);
}

Environment& Environment::Of(World& world) {
  const std::vector<Environment*>& active = world.Use<Stage>().environments;
  return active.empty() ? world.Create("Environment").Add<Environment>() : *active.back();
}

void Environment::OnActivate() { Use<Stage>().environments.push_back(this); }
void Environment::OnDeactivate() { std::erase(Use<Stage>().environments, this); }

}  // namespace zav

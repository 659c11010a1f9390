/*
 * Keeps the stage's list of lights to the active ones: activation adds a plain pointer, and
 * deactivation erases it.
 */
#include "platform/render/light.h"

#include "platform/render/stage.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(Light) { ZAV_FIELDS(kind, color, intensity, range, spot_angle, shadows); }

void Light::OnActivate() { Use<Stage>().lights.push_back(this); }
void Light::OnDeactivate() { std::erase(Use<Stage>().lights, this); }

}  // namespace zav

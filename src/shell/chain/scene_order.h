#pragma once

#include <string>

#include "platform/assets/list.h"

namespace zav {

class Resources;

// The first scenes of a launch, as "Tables/SceneOrder" lists them.
List<std::string> SceneOrder(Resources& resources);
std::string SceneAfter(Resources& resources, const std::string& scene);

}  // namespace zav

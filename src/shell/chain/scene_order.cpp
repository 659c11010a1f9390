/*
 * Reads the launch order of the scenes from a resource table and finds a scene's successor in it.
 */
#include "shell/chain/scene_order.h"

#include <algorithm>

#include "platform/assets/resources.h"

namespace zav {

List<std::string> SceneOrder(Resources& resources) {
  List<std::string> names;
  for (const Markup& row : resources.FindSource("Tables/SceneOrder")->children)
    names.push_back(row.Get("name"));
  return names;
}

// The scene must be listed and not be last: in A, B, C, B is at 1, so index 2 gives C.
std::string SceneAfter(Resources& resources, const std::string& scene) {
  const List<std::string> order = SceneOrder(resources);
  return order[std::ranges::find(order, scene) - order.begin() + 1];
}

}  // namespace zav

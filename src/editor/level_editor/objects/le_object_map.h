#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

// A category of the object browser, named as its object is: the templates that it offers, by resource
// path, and its sub-categories, which are the maps on its child objects, in their order.
class LE_ObjectMap : public Component {
 public:
  std::string m_icon;  // A symbol of the icon font.
  List<std::string> m_resourcePaths;

  List<Ref<LE_ObjectMap>> SubObjectMaps() const;
};

// A category's name without what follows its first "_", which only tells alike names apart.
std::string GetCleanCategoryName(std::string_view p_name);
// "PlayerStartPosition" as "Player Start Position".
std::string SpacedCamelCase(std::string_view p_name);

}  // namespace zav

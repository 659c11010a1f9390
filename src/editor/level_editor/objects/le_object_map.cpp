/*
 * Collects the maps on an object's direct children and turns raw names into readable text.
 */
#include "editor/level_editor/objects/le_object_map.h"

#include <cctype>

#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(LE_ObjectMap) { ZAV_FIELDS(m_icon, m_resourcePaths); }

List<Ref<LE_ObjectMap>> LE_ObjectMap::SubObjectMaps() const {
  List<Ref<LE_ObjectMap>> maps;
  for (const Ref<Object>& child : object().Children()) {
    if (const Ref<LE_ObjectMap> map = child->Get<LE_ObjectMap>()) maps.push_back(map);
  }
  return maps;
}

std::string GetCleanCategoryName(std::string_view p_name) {
  // Without a "_", find gives npos and substr keeps the whole name.
  return std::string(p_name.substr(0, p_name.find('_')));
}

std::string SpacedCamelCase(std::string_view p_name) {
  std::string spaced;
  for (size_t i = 0; i < p_name.size(); ++i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(p_name[k]); };
    // A capital starts a word after a small letter, or when it ends a run of capitals before a
    // small letter: "HTMLPage" gives "HTML Page".
    const bool boundary = i > 0 && std::isupper(at(i)) &&
                          (std::islower(at(i - 1)) ||
                           (i + 1 < p_name.size() && std::islower(at(i + 1)) && std::isupper(at(i - 1))));
    if (boundary && spaced.back() != ' ') spaced += ' ';
    spaced += p_name[i];
  }
  return spaced;
}

}  // namespace zav

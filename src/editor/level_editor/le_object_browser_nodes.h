#pragma once

#include "platform/math/color.h"
#include "platform/ui/widgets/tree_browser.h"

namespace zav {

class Sprite;
class Template;
class Text;

// How a category of the object browser shows itself: its name, without what only tells alike names apart.
class LE_ObjectCategoryNode : public Component {
 public:
  Ref<Text> m_text;

  void Init(const TreeBrowser::Node& p_node);
};

// How a template of the object browser shows itself: its picture and its name, green while it is chosen.
class LE_ObjectPrefabNode : public Component {
 public:
  static constexpr Color kSelectedColor{0, 1, 0, 1};

  Ref<Text> m_text;
  Ref<Sprite> m_image;
  Ref<Sprite> m_selection;  // A frame.

  // `p_iconPath` names its picture; empty, a studio picture of the template is taken.
  void Init(const TreeBrowser::Node& p_node, const Asset<Template>& p_template,
            const std::string& p_iconPath);
  // A category without entries, that came as a leaf.
  void InitEmptyCategory(const TreeBrowser::Node& p_node);
  void SetSelected(bool p_selected);
  Ref<Sprite> Image() const { return m_image; }

 private:
  Color m_textColor;
  bool m_isColorKnown = false;
};

}  // namespace zav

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

// A label with a frame that shows while it is chosen: one entry of a list of names.
class LE_TextPrefabNode : public Component {
 public:
  Ref<Text> m_text;
  Ref<Sprite> m_selection;  // A frame.

  void Init(const TreeBrowser::Node& p_node, bool p_selected);
  void SetSelected(bool p_selected);
};

// How a template of the object browser shows itself: its picture and its name, green while it is chosen.
// Pressed, it is shown in the drag preview above it.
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
  void OnSelected();
  void SetSelected(bool p_selected);
  Ref<Sprite> Image() const { return m_image; }

 private:
  Color m_textColor;
  bool m_isColorKnown = false;
  bool m_isListening = false;
};

// The template last chosen in the browser below it, as a picture that can be pulled into the map as well.
class LE_ObjectDragDrop : public Component {
 public:
  Ref<Object> SELECTED_OBJECT_TRANSFORM;  // The preview's frame, square when shown.
  Ref<Sprite> SELECTED_OBJECT_IMAGE;
  float MAX_IMAGE_SIZE = 96;  // Interface units.

  void OnObjectSelected(LE_ObjectPrefabNode& p_node);

  void OnCreate() override;

 private:
  Ref<LE_ObjectPrefabNode> m_selected;
  float m_startHeight = 0;
};

}  // namespace zav

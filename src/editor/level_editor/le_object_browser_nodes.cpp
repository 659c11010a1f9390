/*
 * Fills the entries of the object browser and keeps track of the one template chosen in it. The
 * Init methods write a tree node's name into an entry's label, and a template's entry gets a
 * picture too. A press on such an entry looks up its parents for the preview, which takes the mark
 * from the entry chosen before, marks the new one and shows its picture large. An entry therefore
 * has to sit somewhere below the preview in the scene.
 */
#include "editor/level_editor/le_object_browser_nodes.h"

#include <algorithm>

#include "editor/level_editor/objects/le_object_map.h"
#include "platform/render/picture.h"
#include "platform/render/thumbnails.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/ui/layout/ui_rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/draggable.h"

namespace zav {
namespace {

constexpr float kIndentPerDepth = 10;  // Units by which a label's right edge moves in, each level down.

// Adds to the margin that the label already has: depth 3 moves its right edge in by 30 units,
// depth 0 leaves it alone.
void Indent(const Ref<Text>& text, int depth) {
  if (text) UiRect::Of(text->object()).margin.right += kIndentPerDepth * depth;
}

}  // namespace

ZAV_COMPONENT(LE_ObjectCategoryNode) { ZAV_FIELDS(m_text); }
ZAV_COMPONENT(LE_TextPrefabNode) { ZAV_FIELDS(m_text, m_selection); }
ZAV_COMPONENT(LE_ObjectPrefabNode) { ZAV_FIELDS(m_text, m_image, m_selection); }
ZAV_COMPONENT(LE_ObjectDragDrop) {
  ZAV_FIELDS(SELECTED_OBJECT_TRANSFORM, SELECTED_OBJECT_IMAGE, MAX_IMAGE_SIZE);
}

void LE_ObjectCategoryNode::Init(const TreeBrowser::Node& p_node) {
  if (!m_text) return LogError("LE_ObjectCategoryNode: Init: m_text is not set in inspector!");
  m_text->text = GetCleanCategoryName(p_node.name);
  Indent(m_text, p_node.depth);
}

void LE_TextPrefabNode::Init(const TreeBrowser::Node& p_node, bool p_selected) {
  if (!m_text) return LogError("LE_TextPrefabNode: Init: m_text is not set in inspector!");
  m_text->text = p_node.name;
  SetSelected(p_selected);
}

void LE_TextPrefabNode::SetSelected(bool p_selected) {
  if (m_selection) m_selection->object().SetActive(p_selected);
}

void LE_ObjectPrefabNode::Init(const TreeBrowser::Node& p_node, const Asset<Template>& p_template,
                               const std::string& p_iconPath) {
  // Init may run again on the same entry; a second listener would make one press count twice.
  if (!m_isListening) {
    if (const Ref<Draggable> press = Get<Draggable>()) press->on_down.Listen(*this, [this] { OnSelected(); });
    m_isListening = true;
  }
  if (m_image) {
    Asset<Picture> icon;
    if (p_iconPath.empty()) {
      icon = Use<Thumbnails>().Of(p_template, {.width = 176, .height = 128, .yaw = 215, .pitch = 22});
    } else {
      icon = resources().Find<Picture>(p_iconPath);
      if (!icon)
        LogError("LE_ObjectPrefabNode: could not load the icon of '{}' from the resource path '{}'!",
                 p_node.name, p_iconPath);
    }
    m_image->picture = icon;
    // Without a picture the image is hidden, and the entry is left with its label.
    m_image->object().SetActive(static_cast<bool>(icon));
  }
  if (m_text) {
    m_text->text = SpacedCamelCase(p_node.name);
    Indent(m_text, p_node.depth);
  }
  // Besides hiding the frame, the first such call notes the label's own colour.
  SetSelected(false);
}

void LE_ObjectPrefabNode::InitEmptyCategory(const TreeBrowser::Node& p_node) {
  LogError("LE_ObjectPrefabNode: the category '{}' is empty!", p_node.name);
  if (m_image) m_image->object().SetActive(false);
  if (m_text) m_text->text = GetCleanCategoryName(p_node.name);
}

void LE_ObjectPrefabNode::OnSelected() {
  const Ref<LE_ObjectDragDrop> preview = object().GetInParents<LE_ObjectDragDrop>();
  if (!preview)
    return LogError("LE_ObjectPrefabNode: OnSelected: could not find LE_ObjectDragDrop in parents!");
  preview->OnObjectSelected(*this);
}

void LE_ObjectPrefabNode::SetSelected(bool p_selected) {
  // Noted once, before the label is first turned green. Read later, it could be the green itself,
  // and unchoosing the entry would no longer bring its own colour back.
  if (m_text && !m_isColorKnown) {
    m_textColor = m_text->color;
    m_isColorKnown = true;
  }
  if (m_selection) {
    m_selection->object().SetActive(p_selected);
    m_selection->border_color = kSelectedColor;
  }
  if (m_text) m_text->color = p_selected ? kSelectedColor : m_textColor;
}

void LE_ObjectDragDrop::OnCreate() {
  // Measured before anything is chosen, since OnObjectSelected overwrites the frame's size and
  // later squares must still be limited by the original height.
  if (SELECTED_OBJECT_TRANSFORM) m_startHeight = UiRect::Of(*SELECTED_OBJECT_TRANSFORM).size.y;
}

void LE_ObjectDragDrop::OnObjectSelected(LE_ObjectPrefabNode& p_node) {
  // Pressing the chosen entry again skips this, and the entry just stays marked.
  if (m_selected && m_selected.get() != &p_node) m_selected->SetSelected(false);
  m_selected = p_node;
  p_node.SetSelected(true);
  if (!SELECTED_OBJECT_TRANSFORM)
    return LogError(
        "LE_ObjectDragDrop: OnObjectSelected: SELECTED_OBJECT_TRANSFORM was not set in inspector!");
  Object& frame = *SELECTED_OBJECT_TRANSFORM;
  frame.SetActive(true);
  // Square, and no taller than the row it sits in, nor than the largest preview wanted.
  const float side = std::min(MAX_IMAGE_SIZE, m_startHeight);
  // With a limit of 96, a row 80 high gives a square of 80, and one 120 high gives 96.
  UiRect::Of(frame).size = Vec2(side, side);
  if (!SELECTED_OBJECT_IMAGE)
    return LogError("LE_ObjectDragDrop: OnObjectSelected: SELECTED_OBJECT_IMAGE was not set in inspector!");
  const Ref<Sprite> picture = p_node.Image();
  // The picture comes from the entry itself, so the preview shows what Init put there, or nothing
  // if the entry has no image.
  SELECTED_OBJECT_IMAGE->picture = picture ? picture->picture : nullptr;
  SELECTED_OBJECT_IMAGE->color = kWhite;
}

}  // namespace zav

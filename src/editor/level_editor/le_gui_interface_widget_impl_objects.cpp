// The object side of the editor's widgets: the browser of templates, the drag out of it, and the chosen
// object's buttons and properties.
#include "editor/level_editor/le_gui_interface_widget_impl.h"
#include "editor/level_editor/le_object_browser_nodes.h"
#include "editor/level_editor/objects/le_object_map.h"
#include "editor/level_editor/save/le_save_load.h"
#include "platform/assets/markup.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/color_picker.h"
#include "platform/ui/widgets/draggable.h"
#include "platform/ui/widgets/popup_manager.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/tree_browser.h"

namespace zav {

// Each entry of the interface's delegates set here is a lambda that captures this component, so
// the widget fields are read when the delegate is called, not now. The exception is the group made
// by the interactable helper below, which copies its button at once. An unset widget leads to a
// warning or to nothing, and not to a failed call.
void LE_GUIInterface_WidgetImpl::SetObjectDelegates(const Ref<LE_GUIInterface>& gui) {
  LE_GUIInterface::Delegates& d = gui->delegates;
  d.SetObjects = [this, gui](const Ref<LE_ObjectMap>& map) { SetObjects(gui, map); };
  d.IsObjectDragged = [this] { return IsObjectDragged(); };
  d.SetDraggableObjectState = [this](EDraggedObjectState state) {
    // The leaf is the one that the last IsObjectDragged call recorded. It is empty when the drag
    // began at the preview, and then the preview image alone is tinted.
    const Ref<LE_ObjectPrefabNode> node = m_draggedTreeBrowserLeafNode.node;
    // Seen in the map itself, the picture gives way to it.
    const Color tint = state == EDraggedObjectState::NOT_PLACEABLE   ? Color{1, 0, 0, 1}
                       : state == EDraggedObjectState::IN_3D_PREVIEW ? Color{0, 0, 0, 0}
                                                                     : kWhite;
    if (const Ref<Sprite> picture = node ? node->Image() : nullptr) picture->color = tint;
    if (OBJECT_PREVIEW_IMAGE) OBJECT_PREVIEW_IMAGE->color = tint;
  };
  d.SetDraggableObjectMessage = [this](const std::string& message) {
    if (!OBJECT_PREVIEW_MESSAGE) return Warn("SetDraggableObjectMessage", "OBJECT_PREVIEW_MESSAGE");
    OBJECT_PREVIEW_MESSAGE->text = message;
  };
  // Makes a setter for one button. The button is captured by value, so one assigned to the field
  // after this point would not be reached through the delegate.
  const auto interactable = [](const Ref<Button>& button) {
    return [button](bool on) {
      if (button) button->interactable = on;
    };
  };
  d.SetIsSelectedObjectFocusBtnInteractable = interactable(OBJECT_FOCUS_SELECTED_BTN);
  d.SetIsSelectedObjectDuplicateBtnInteractable = interactable(OBJECT_DUPLICATE_SELECTED_BTN);
  // The delete button's state doubles as the sign that an object is chosen: the same flag shows or
  // hides the whole menu of the chosen object.
  d.SetIsSelectedObjectDeleteBtnInteractable = [this](bool on) {
    if (OBJECT_DELETE_SELECTED_BTN) OBJECT_DELETE_SELECTED_BTN->interactable = on;
    if (OBJECT_SELECTED_MENU) OBJECT_SELECTED_MENU->SetActive(on);
  };
  d.SetIsSelectedPrefabFindBtnInteractable = interactable(OBJECT_FIND_PREFAB_BTN);
  // Menus that do not apply are hidden, not greyed.
  d.SetIsSelectedObjectSleepPropertyInteractable = [this](bool on) {
    if (!OBJECT_IS_SLEEP_MENU)
      return Warn("SetIsSelectedObjectSleepPropertyInteractable", "OBJECT_IS_SLEEP_MENU");
    OBJECT_IS_SLEEP_MENU->SetActive(on);
  };
  d.SetSelectedObjectIsSleepOnStartPropertyValue = [this](bool sleeping) {
    if (!OBJECT_IS_SLEEP_TOGGLE)
      return Warn("SetSelectedObjectIsSleepOnStartPropertyValue", "OBJECT_IS_SLEEP_TOGGLE");
    if (OBJECT_IS_SLEEP_TOGGLE->on != sleeping) OBJECT_IS_SLEEP_TOGGLE->SetOn(sleeping);
  };
  d.SetIsSelectedObjectColorPropertyInteractable = [this](bool on) {
    if (!OBJECT_COLOR_MENU) return Warn("SetIsSelectedObjectColorPropertyInteractable", "OBJECT_COLOR_MENU");
    OBJECT_COLOR_MENU->SetActive(on);
  };
  d.SetSelectedObjectColorPropertyValue = [this](const Color& color) {
    if (!OBJECT_COLOR_PICKER) return Warn("SetSelectedObjectColorPropertyValue", "OBJECT_COLOR_PICKER");
    // Only a change from elsewhere, so that the sliders under a finger stay where it put them.
    if (!(OBJECT_COLOR_PICKER->color() == color)) OBJECT_COLOR_PICKER->SetColor(color);
  };
  if (OBJECT_COLOR_PICKER)
    OBJECT_COLOR_PICKER->on_changed.Listen(*this, [gui](Color color) {
      if (gui) gui->OnSelectedObjectColorChanged(color);
    });
  if (OBJECT_IS_SLEEP_TOGGLE)
    OBJECT_IS_SLEEP_TOGGLE->on_changed.Listen(*this, [gui](bool on) {
      if (gui) gui->OnSelectedObjectIsSleepOnStartChanged(on);
    });
  d.ShowPopupConfirmDeleteObject = [this](std::function<void(bool)> answer) {
    const Ref<PopupManager> popups = PopupManager::Instance(world());
    // Without a popup manager nobody can be asked, so the answer is yes at once and the deletion
    // goes ahead.
    if (!popups) return answer(true);
    popups->ShowText(POPUP_TEXT, "Delete Object", "Do you really want to delete this object?",
                     {{"yes", [answer] { answer(true); }}, {"no", [answer] { answer(false); }}});
  };

  if (!OBJECT_PREVIEW_DRAGGABLE)
    LogError(
        "LE_GUIInterface_WidgetImpl: OBJECT_PREVIEW_DRAGGABLE was not set in the inspector -> drag&drop will "
        "not "
        "work!");
  // Pairs each control with its field name, so that one loop can name what is unset. These are
  // warnings, while the missing draggable above is an error, since dragging from the preview
  // depends on it.
  const std::pair<bool, const char*> controls[] = {
      {static_cast<bool>(OBJECT_PREVIEW_IMAGE), "OBJECT_PREVIEW_IMAGE"},
      {static_cast<bool>(OBJECT_PREVIEW_MESSAGE), "OBJECT_PREVIEW_MESSAGE"},
      {static_cast<bool>(OBJECT_FOCUS_SELECTED_BTN), "OBJECT_FOCUS_SELECTED_BTN"},
      {static_cast<bool>(OBJECT_DUPLICATE_SELECTED_BTN), "OBJECT_DUPLICATE_SELECTED_BTN"},
      {static_cast<bool>(OBJECT_FIND_PREFAB_BTN), "OBJECT_FIND_PREFAB_BTN"},
      {static_cast<bool>(OBJECT_DELETE_SELECTED_BTN), "OBJECT_DELETE_SELECTED_BTN"},
      {static_cast<bool>(OBJECT_IS_SLEEP_MENU), "OBJECT_IS_SLEEP_MENU"},
      {static_cast<bool>(OBJECT_IS_SLEEP_TOGGLE), "OBJECT_IS_SLEEP_TOGGLE"},
      {static_cast<bool>(OBJECT_COLOR_MENU), "OBJECT_COLOR_MENU"},
      {static_cast<bool>(OBJECT_COLOR_PICKER), "OBJECT_COLOR_PICKER"},
      {static_cast<bool>(BUTTON_CLICK_AUDIO_SOURCE), "BUTTON_CLICK_AUDIO_SOURCE"}};
  for (const auto& [set, name] : controls) {
    if (!set) LogWarning("LE_GUIInterface_WidgetImpl: {} was not set in the inspector!", name);
  }
}

// Rebuilds the browser from a map. The order matters: old listeners and tables go first, then the
// new listeners are set, then SetObjectsRecursive fills the tables, and BuildTree comes last,
// because the on_node_created listener looks up each leaf's template in those tables.
void LE_GUIInterface_WidgetImpl::SetObjects(const Ref<LE_GUIInterface>& gui, const Ref<LE_ObjectMap>& map) {
  if (!OBJECT_BROWSER) return Warn("SetObjects", "OBJECT_BROWSER");
  // A null map leaves the tree and its tables as they were.
  if (!map) return;
  TreeBrowser& browser = *OBJECT_BROWSER;
  // Drops the listeners of an earlier call, which would otherwise handle each press and each made
  // node once more.
  browser.on_leaf_pressed.Forget(*this);
  browser.on_node_created.Forget(*this);
  m_nodeToObject.clear();
  m_nodeToResourcePath.clear();
  m_treeBrowserLeafNodes.clear();
  // The node itself shows the choice, in the drag preview above the browser.
  browser.on_leaf_pressed.Listen(*this, [this, gui](int id) {
    // The template is needed and the path is not: without a template nothing is passed on, while a
    // missing path is logged and an empty string goes in its place.
    const auto original = m_nodeToObject.find(id);
    if (original == m_nodeToObject.end())
      LogError("LE_GUIInterface_WidgetImpl: could not find selected node's object!");
    const auto path = m_nodeToResourcePath.find(id);
    if (path == m_nodeToResourcePath.end())
      LogError("LE_GUIInterface_WidgetImpl: could not find selected node's path!");
    if (gui && original != m_nodeToObject.end())
      gui->OnObjectSelectDraggable(original->second,
                                   path != m_nodeToResourcePath.end() ? path->second : std::string());
  });
  browser.on_node_created.Listen(*this, [this](const TreeBrowserNode& node, Object& made) {
    if (node.inner) {
      if (const Ref<LE_ObjectCategoryNode> look = made.Get<LE_ObjectCategoryNode>()) look->Init(node);
      return;
    }
    const Ref<LE_ObjectPrefabNode> look = made.Get<LE_ObjectPrefabNode>();
    if (!look) return;
    const auto original = m_nodeToObject.find(node.id);
    // A leaf without a template is a category that came out empty: SetObjectsRecursive gave it an
    // id but no entry in m_nodeToObject.
    if (original == m_nodeToObject.end()) return look->InitEmptyCategory(node);
    look->Init(node, original->second, node.icon);
    // Kept so that IsObjectDragged can ask each leaf's Draggable whether it is being pulled.
    m_treeBrowserLeafNodes.push_back({made.Get<Draggable>(), look});
  });
  std::vector<TreeBrowserNode> nodes;
  SetObjectsRecursive(*map, nodes, 0);
  browser.BuildTree(std::move(nodes));
}

// Walks the map depth first and puts sub-maps before templates, so categories stand above the
// objects of their level. Categories and templates draw ids from one counter that SetObjects does
// not set back, so ids of a later tree differ from those of an earlier one. Counting from 0, a map
// with one sub-map of two templates and one template of its own gives the category 0, its
// templates 1 and 2, and the last template 3.
void LE_GUIInterface_WidgetImpl::SetObjectsRecursive(const LE_ObjectMap& map,
                                                     std::vector<TreeBrowserNode>& into, int depth) {
  const List<Ref<LE_ObjectMap>> sub_maps = map.SubObjectMaps();
  for (const Ref<LE_ObjectMap>& sub_map : sub_maps) {
    TreeBrowserNode category{
        .id = m_nextNodeId++, .name = sub_map->object().name(), .icon = sub_map->m_icon, .depth = depth};
    SetObjectsRecursive(*sub_map, category.children, depth + 1);
    // A category with nothing in it shows as an entry that says so.
    category.inner = !category.children.empty();
    into.push_back(std::move(category));
  }
  for (int i = 0; i < map.m_resourcePaths.Count(); ++i) {
    const std::string& path = map.m_resourcePaths[i];
    // A path that LE_SaveLoad does not accept is never looked up. It ends as null, like a template
    // that cannot be found, and is logged and passed over while the rest of the map is still
    // listed.
    const Asset<Template> original =
        LE_SaveLoad::IsObjectResourcePath(path) ? resources().Find<Template>(path) : nullptr;
    if (!original) {
      LogError("LE_GUIInterface_WidgetImpl: SetObjectsRecursive: object from map '{}' at index '{}' is null!",
               map.object().name(), i);
      continue;
    }
    // The template's own rules name its icon; its name is the last piece of its path.
    const Markup* rules = original->root().Child("LE_Object");
    const std::string icon = rules ? rules->Get("m_iconPath", "") : "";
    const int id = m_nextNodeId++;
    m_nodeToObject[id] = original;
    m_nodeToResourcePath[id] = path;
    // The path "Trees/Oak" gives the name "Oak". Without a slash rfind returns npos, and npos + 1
    // wraps to 0, so the whole path becomes the name.
    into.push_back({.id = id, .name = path.substr(path.rfind('/') + 1), .icon = icon, .depth = depth});
  }
}

// Shows the names as leaves whose ids are their indices in p_variations, so a pressed id can be
// handed on as the variation index. A call with the same index and names returns at once and
// leaves the list alone.
void LE_GUIInterface_WidgetImpl::SetVariations(const Ref<LE_GUIInterface>& gui, int p_index,
                                               const std::vector<std::string>& p_variations) {
  if (p_index == m_usedVariationIndex && p_variations == m_variations) return;
  // Stored before the browser is tested, so a missing browser is warned about once per change and
  // not again for a repeated call with the same values.
  m_usedVariationIndex = p_index;
  m_variations = p_variations;
  if (!OBJECT_VARIATION_BROWSER)
    return Warn("SetSelectedObjectVariationPropertyValue", "OBJECT_VARIATION_BROWSER");
  TreeBrowser& browser = *OBJECT_VARIATION_BROWSER;
  browser.Clear();
  browser.on_leaf_pressed.Forget(*this);
  browser.on_node_created.Forget(*this);
  // One look or none leaves nothing to choose, so the menu is hidden and the browser stays
  // cleared. Two names are enough to show it.
  const bool shown = p_variations.size() >= 2;
  if (OBJECT_VARIATION_MENU) OBJECT_VARIATION_MENU->SetActive(shown);
  if (!shown) return;
  browser.on_node_created.Listen(*this, [this](const TreeBrowserNode& node, Object& made) {
    // Compares with the field, not with p_index, so a node is marked by the index in use when it
    // is made.
    if (const Ref<LE_TextPrefabNode> text = made.Get<LE_TextPrefabNode>())
      text->Init(node, node.id == m_usedVariationIndex);
  });
  browser.on_leaf_pressed.Listen(*this, [this, gui](int id) {
    if (gui) gui->OnSelectedObjectVariationIndexChanged(id);
    // The chosen look is marked at once; the same choice told back changes nothing more.
    m_usedVariationIndex = id;
    // The index serves as the node id here, and a node without an object or a text look is passed
    // over.
    for (int i = 0; i < static_cast<int>(m_variations.size()); ++i)
      if (const Ref<Object> made = OBJECT_VARIATION_BROWSER->NodeObject(i))
        if (const Ref<LE_TextPrefabNode> text = made->Get<LE_TextPrefabNode>()) text->SetSelected(i == id);
  });
  std::vector<TreeBrowserNode> nodes;
  for (int i = 0; i < static_cast<int>(p_variations.size()); ++i)
    nodes.push_back({.id = i, .name = p_variations[i]});
  browser.BuildTree(std::move(nodes));
}

// More than a question: it also drops dead leaves, takes the tint off a leaf that is no longer
// dragged, and records the dragged leaf that SetDraggableObjectState colours. It has to run before
// that delegate for the tint to reach the right picture.
bool LE_GUIInterface_WidgetImpl::IsObjectDragged() {
  // Also removes leaves that were made without a Draggable. After this the loop below can use each
  // leaf's draggable without a test.
  std::erase_if(m_treeBrowserLeafNodes, [](const LeafNode& leaf) { return !leaf.draggable || !leaf.node; });
  LeafNode dragged;
  for (const LeafNode& leaf : m_treeBrowserLeafNodes) {
    if (leaf.draggable->dragging()) dragged = leaf;
  }
  // Must come before the field is overwritten, since the old leaf is known through it. A leaf that
  // is still dragged compares equal and keeps its tint.
  if (m_draggedTreeBrowserLeafNode.node != dragged.node && m_draggedTreeBrowserLeafNode.node)
    if (const Ref<Sprite> picture = m_draggedTreeBrowserLeafNode.node->Image()) picture->color = kWhite;
  m_draggedTreeBrowserLeafNode = dragged;
  // A drag of the preview counts too, though no leaf is recorded for it.
  return static_cast<bool>(dragged.draggable) ||
         (OBJECT_PREVIEW_DRAGGABLE && OBJECT_PREVIEW_DRAGGABLE->dragging());
}

}  // namespace zav

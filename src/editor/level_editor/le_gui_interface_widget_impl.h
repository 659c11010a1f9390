#pragma once

#include <map>
#include <optional>

#include "editor/level_editor/le_gui_interface.h"
#include "platform/ui/widgets/tree_browser.h"

namespace zav {

using TreeBrowserNode = TreeBrowser::Node;
class Button;
class ColorPicker;
class Draggable;
class LE_ObjectMap;
class LE_ObjectPrefabNode;
class Slider;
class SoundSource;
class Sprite;
class Template;
class Text;
class TextField;
class Toggle;
class TreeBrowser;

// Fills the interface's delegates from the widgets of the editor scene.
class LE_GUIInterface_WidgetImpl : public Component {
 public:
  std::string POPUP_TEXT = "text";
  std::string POPUP_TEXTURE_PICKER = "texture_picker";
  Ref<TextField> TERRAIN_WIDTH_TEXT, TERRAIN_LENGTH_TEXT, TERRAIN_HEIGHT_TEXT;
  Ref<Object> TERRAIN_BASE_TEXTURE_PICKER, TERRAIN_BRUSH_PICKER, TERRAIN_PAINT_TEXTURES_PICKER;
  Asset<Template> PICKER_ENTRY;  // A button with a "Picture".
  Asset<Picture> TERRAIN_ADD_PAINT_TEXTURE_ICON;
  Ref<Slider> TERRAIN_EDIT_BRUSH_SIZE_SLIDER, TERRAIN_EDIT_BRUSH_AMOUNT_SLIDER,
      TERRAIN_EDIT_BRUSH_TARGET_VALUE_SLIDER_HEIGHT, TERRAIN_EDIT_BRUSH_TARGET_VALUE_SLIDER_TEXTURE;
  Ref<Button> TERRAIN_READ_PAINT_HEIGHT_BTN;
  Ref<Object> TERRAIN_UI_MODE_CREATE, TERRAIN_UI_MODE_EDIT;
  Ref<Object> TERRAIN_MENU;
  std::string TERRAIN_MENU_FADE_IN_ANIM = "TabRotatedFadeIn";  // A state of the animator on the menu.
  Ref<TreeBrowser> OBJECT_BROWSER;
  Ref<Draggable> OBJECT_PREVIEW_DRAGGABLE;  // The chosen template's picture, which can be pulled out too.
  Ref<Sprite> OBJECT_PREVIEW_IMAGE;
  Ref<Text> OBJECT_PREVIEW_MESSAGE;
  Ref<Button> OBJECT_FOCUS_SELECTED_BTN, OBJECT_DUPLICATE_SELECTED_BTN, OBJECT_FIND_PREFAB_BTN,
      OBJECT_DELETE_SELECTED_BTN;
  Ref<Object> OBJECT_SELECTED_MENU;  // Shown while an object is chosen.
  Ref<Object> OBJECT_IS_SLEEP_MENU;
  Ref<Toggle> OBJECT_IS_SLEEP_TOGGLE;
  Ref<Object> OBJECT_COLOR_MENU;
  Ref<ColorPicker> OBJECT_COLOR_PICKER;
  Ref<Object> OBJECT_VARIATION_MENU;
  Ref<TreeBrowser> OBJECT_VARIATION_BROWSER;  // Its leaves are text nodes.
  Ref<Object> LEVEL_ICON_BG;                  // Its frame, which takes the picture's shape.
  Ref<Sprite> LEVEL_ICON;
  Ref<SoundSource> BUTTON_CLICK_AUDIO_SOURCE;  // Heard on every press of the editor's buttons and toggles.
  Asset<Picture> m_levelIconMissingTexture;
  float m_levelIconMissingTextureAspectRatio = 1;
  Ref<Object> SIDE_PANEL;  // The panel beside the view, which the camera centres its picture beside.
  // Interface units between the screen's right edge and the view cube.
  float CAM_GIZMO_RIGHT_PIXEL_OFFSET = 265;
  Ref<Object> TOP_BAR;  // Ends before the top right corner, which the view cube takes.

  void OnButtonClickSound();
  void OnToggleClickSound(bool p_isOn);

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool IsCursorOverUI() const;
  // Pixels that the side panel covers from the view's right edge; negative from its left.
  float SidePanelRightPixelOffset() const;
  // Screen pixels to an interface unit.
  float UnitPixels() const;
  void KeepTopBarClearOfViewCube();
  void FillPicker(const Ref<Object>& picker, const std::vector<Asset<Picture>>& pictures, int selected,
                  const std::function<void(int)>& chosen);
  void Warn(const char* setter, const char* field) const;
  // The object browser, the chosen object's properties and its buttons.
  void SetObjectDelegates(const Ref<LE_GUIInterface>& gui);
  void SetObjects(const Ref<LE_GUIInterface>& gui, const Ref<LE_ObjectMap>& map);
  void SetObjectsRecursive(const LE_ObjectMap& map, std::vector<TreeBrowserNode>& into, int depth);
  bool IsObjectDragged();
  // The chosen object's looks, as a list of their names with the one in use marked.
  void SetVariations(const Ref<LE_GUIInterface>& gui, int p_index,
                     const std::vector<std::string>& p_variations);

  struct LeafNode {
    Ref<Draggable> draggable;
    Ref<LE_ObjectPrefabNode> node;
  };
  std::map<int, Asset<Template>> m_nodeToObject;
  std::map<int, std::string> m_nodeToResourcePath;
  std::vector<LeafNode> m_treeBrowserLeafNodes;
  LeafNode m_draggedTreeBrowserLeafNode;
  int m_nextNodeId = 0;
  std::optional<Color> m_readHeightLabelColor;
  std::vector<Asset<Picture>> m_unusedPaintTextures;
  int m_usedVariationIndex = -10;
  std::vector<std::string> m_variations;
};

}  // namespace zav

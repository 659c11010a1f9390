#pragma once

#include "editor/level_editor/le_gui_interface.h"

namespace zav {

class Button;
class Draggable;
class Slider;
class Sprite;
class Template;
class Text;
class TextField;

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
  Ref<Object> OBJECT_BROWSER;
  Ref<Text> OBJECT_PREVIEW_MESSAGE;
  Ref<Button> OBJECT_FOCUS_SELECTED_BTN, OBJECT_DUPLICATE_SELECTED_BTN, OBJECT_DELETE_SELECTED_BTN;
  Ref<Object> OBJECT_COLOR_MENU;
  Ref<Object> OBJECT_VARIATION_MENU, OBJECT_VARIATION_BROWSER;
  Asset<Template> VARIATION_ENTRY;  // A button with a "Label".
  Ref<Sprite> LEVEL_ICON;
  Asset<Picture> m_levelIconMissingTexture;
  Ref<Object> SIDE_PANEL;  // The panel beside the view, which the camera centres its picture beside.

  void OnCreate() override;

 private:
  bool IsCursorOverUI() const;
  // Pixels that the side panel covers from the view's right edge; negative from its left.
  float SidePanelRightPixelOffset() const;
  void FillPicker(const Ref<Object>& picker, const std::vector<Asset<Picture>>& pictures, int selected,
                  const std::function<void(int)>& chosen);
  Ref<Draggable> DraggedLeaf() const;
  void Warn(const char* setter, const char* field) const;

  Ref<Draggable> m_draggedTreeBrowserLeafNode;
  Color m_leafColor;  // Of the dragged leaf's card, before it was tinted.
  std::vector<Asset<Picture>> m_unusedPaintTextures;
  int m_usedVariationIndex = -10;
  std::vector<std::string> m_variations;
};

}  // namespace zav

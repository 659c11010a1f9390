/*
 * Fills the delegates of LE_GUIInterface with functions that show the editor's state in real
 * widgets, and sends clicks in the picture pickers back through its entry points. OnCreate makes
 * these connections once; from then on the delegates work when called, while OnFrame plays click
 * sounds and keeps the top bar beside the view cube. The picture pickers share FillPicker, which
 * builds their entries afresh on each call. Sizes come in two measures, screen pixels and canvas
 * units, and UnitPixels converts between them.
 */
#include "editor/level_editor/le_gui_interface_widget_impl.h"

#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/ui_rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/color_picker.h"
#include "platform/ui/widgets/draggable.h"
#include "platform/ui/widgets/popup_manager.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text_field.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/tree_browser.h"

namespace zav {
namespace {

constexpr float kEdge = 4;  // Pixels.
// The view cube's side as a share of the screen's height, and the room left between it and the top bar.
constexpr float kViewCubeShare = 0.2f;
// Being in canvas units, it may be added to the cube's side only after that has been converted
// from pixels.
constexpr float kViewCubeGap = 8;  // Interface units.
constexpr Color kSelected{1, 0.48f, 0.1f, 1};

// A missing slider is skipped without a message, unlike the fields that are reported through Warn.
void SetValue(const Ref<Slider>& slider, float value) {
  if (slider) slider->SetValue(value);
}

}  // namespace

ZAV_COMPONENT(LE_GUIInterface_WidgetImpl) {
  ZAV_FIELDS(POPUP_TEXT, POPUP_TEXTURE_PICKER, TERRAIN_WIDTH_TEXT, TERRAIN_LENGTH_TEXT, TERRAIN_HEIGHT_TEXT,
             TERRAIN_BASE_TEXTURE_PICKER, TERRAIN_BRUSH_PICKER, TERRAIN_PAINT_TEXTURES_PICKER, PICKER_ENTRY,
             TERRAIN_ADD_PAINT_TEXTURE_ICON, TERRAIN_EDIT_BRUSH_SIZE_SLIDER, TERRAIN_EDIT_BRUSH_AMOUNT_SLIDER,
             TERRAIN_EDIT_BRUSH_TARGET_VALUE_SLIDER_HEIGHT, TERRAIN_EDIT_BRUSH_TARGET_VALUE_SLIDER_TEXTURE,
             TERRAIN_READ_PAINT_HEIGHT_BTN, TERRAIN_UI_MODE_CREATE, TERRAIN_UI_MODE_EDIT, TERRAIN_MENU,
             TERRAIN_MENU_FADE_IN_ANIM, OBJECT_BROWSER, OBJECT_PREVIEW_DRAGGABLE, OBJECT_PREVIEW_IMAGE,
             OBJECT_PREVIEW_MESSAGE, OBJECT_FOCUS_SELECTED_BTN, OBJECT_DUPLICATE_SELECTED_BTN,
             OBJECT_FIND_PREFAB_BTN, OBJECT_SELECTED_MENU, OBJECT_DELETE_SELECTED_BTN, OBJECT_IS_SLEEP_MENU,
             OBJECT_IS_SLEEP_TOGGLE, OBJECT_COLOR_MENU, OBJECT_COLOR_PICKER, OBJECT_VARIATION_MENU,
             OBJECT_VARIATION_BROWSER, LEVEL_ICON_BG, LEVEL_ICON, m_levelIconMissingTexture,
             m_levelIconMissingTextureAspectRatio, SIDE_PANEL, CAM_GIZMO_RIGHT_PIXEL_OFFSET, TOP_BAR,
             BUTTON_CLICK_AUDIO_SOURCE);
  ZAV_ACTIONS(OnButtonClickSound, OnToggleClickSound);
}

void LE_GUIInterface_WidgetImpl::OnButtonClickSound() {
  if (BUTTON_CLICK_AUDIO_SOURCE) BUTTON_CLICK_AUDIO_SOURCE->Play();
}

// The toggle's new state does not matter: on and off sound the same.
void LE_GUIInterface_WidgetImpl::OnToggleClickSound(bool) { OnButtonClickSound(); }

// Every press of a control is heard, those made later (pickers, looks, the object tree) as well.
void LE_GUIInterface_WidgetImpl::OnFrame() {
  if (Use<Ui>().WasPressed()) OnButtonClickSound();
  KeepTopBarClearOfViewCube();
}

// Screen pixels per canvas unit: a screen 1080 pixels high with a canvas 720 units high gives 1.5.
// Without a canvas, or while its height is zero, the answer is 1, which also avoids a division by
// zero.
float LE_GUIInterface_WidgetImpl::UnitPixels() const {
  const Ref<Canvas> canvas = UiRect::Of(object()).canvas();
  const float height = canvas ? canvas->Size().y : 0;
  return height > 0 ? Use<Device>().screen_size.y / height : 1;
}

// The cube is a square of a share of the screen's height, so in units it is larger on a squarer screen.
void LE_GUIInterface_WidgetImpl::KeepTopBarClearOfViewCube() {
  if (!TOP_BAR) return;
  // At 1080 pixels and 1.5 pixels to the unit, the cube's side is 0.2 * 1080 / 1.5 = 144 units.
  const float cube = kViewCubeShare * Use<Device>().screen_size.y / UnitPixels();
  UiRect& bar = UiRect::Of(*TOP_BAR);
  // With an offset of 10 and a cube of 144 units the margin is 10 + 144 + 8 = 162.
  const float right = CAM_GIZMO_RIGHT_PIXEL_OFFSET + cube + kViewCubeGap;
  // Checked every frame, so the bar follows a change of screen size, but written only when the
  // value differs.
  if (bar.margin.right != right) bar.margin.right = right;
}

void LE_GUIInterface_WidgetImpl::Warn(const char* setter, const char* field) const {
  LogError("LE_GUIInterface_WidgetImpl: {}: {} is not set in inspector!", setter, field);
}

// Goes through this frame's touches and says yes at the first one that is near the screen's edge
// or over the interface. With no touches the answer is false.
bool LE_GUIInterface_WidgetImpl::IsCursorOverUI() const {
  Ui& ui = Use<Ui>();
  const Ref<Camera> camera = Camera::Main(world());
  // Without a main camera the size is zero, so the edge test below holds for every touch and the
  // answer leans towards the interface.
  const Vec2 screen = camera ? camera->PixelRect().size() : Vec2(0);
  for (const Touch& touch : Use<Input>().touches()) {
    const Vec2 at = touch.position;
    // A finger at the very edge is most likely reaching for a panel.
    if (at.x < kEdge || at.y < kEdge || at.x + kEdge > screen.x || at.y + kEdge > screen.y) return true;
    if (ui.IsOverInterface(at)) return true;
  }
  return false;
}

// The centre of the panel decides its side. On a screen 1920 pixels wide, a panel from 1500 to
// 1920 gives 420, and one from 0 to 400 gives -400. A hidden or absent panel covers nothing and
// gives 0.
float LE_GUIInterface_WidgetImpl::SidePanelRightPixelOffset() const {
  if (!SIDE_PANEL || !SIDE_PANEL->active()) return 0;
  const Rect panel = UiRect::Of(*SIDE_PANEL).ScreenRect();
  const float screen = Use<Device>().screen_size.x;
  if (panel.x + panel.width / 2 < screen / 2) return -std::max(panel.x + panel.width, 0.0f);
  // The clamp keeps a panel that lies wholly beyond the right edge from giving a negative offset,
  // which would mean the left side.
  return std::max(screen - panel.x, 0.0f);
}

// Makes one entry per picture in list order, so an entry's index is also its picture's. A selected
// index outside the list, such as -1, leaves every entry without a frame.
void LE_GUIInterface_WidgetImpl::FillPicker(const Ref<Object>& picker,
                                            const std::vector<Asset<Picture>>& pictures, int selected,
                                            const std::function<void(int)>& chosen) {
  if (!picker || !PICKER_ENTRY) return;
  // The old entries go first, or each call would add its own to those already there.
  picker->DestroyChildren();
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
    Object& entry = world().Instantiate(*PICKER_ENTRY, {.parent = picker});
    entry.SetName(fmt::format("Entry{}", i));
    if (const Ref<Object> image = entry.FindDescendant("Picture"))
      if (const Ref<Sprite> sprite = image->Get<Sprite>()) sprite->picture = pictures[i];
    if (const Ref<Sprite> frame = entry.Get<Sprite>(); frame && i == selected) {
      frame->border = 3;
      frame->border_color = kSelected;
    }
    // The handler copies the callback and the index, since the click comes after this call has
    // returned and the loop's variables are gone.
    if (const Ref<Button> button = entry.Get<Button>())
      button->on_click.Listen(*this, [chosen, i] { chosen(i); });
  }
}

void LE_GUIInterface_WidgetImpl::OnCreate() {
  const Ref<LE_GUIInterface> found = LE_GUIInterface::Instance(world());
  // Without the interface no delegate is set, and the widgets stay unconnected.
  if (!found) {
    LogError("LE_GUIInterface_WidgetImplBase: Start: could not find LE_GUIInterface!");
    return;
  }
  const Ref<LE_GUIInterface> gui = found;
  // The lambdas below keep a bare pointer to this component, so they may be called only while it
  // lives.
  LE_GUIInterface::Delegates& d = gui->delegates;
  d.IsCursorOverUI = [this] { return IsCursorOverUI(); };
  d.GetObliqueCameraPerspectiveRightPixelOffset = [this] { return SidePanelRightPixelOffset(); };
  // The field is in canvas units but the delegate promises pixels: 10 units at 1.5 pixels each
  // give 15.
  d.GetCameraPerspectiveGizmoRightPixelOffset = [this] {
    return CAM_GIZMO_RIGHT_PIXEL_OFFSET * UnitPixels();
  };
  // Sets both panels on every call, so that the one for the other mode is hidden as this one
  // appears.
  d.SetTerrainUIMode = [this](ETerrainUIMode mode) {
    if (TERRAIN_UI_MODE_CREATE) TERRAIN_UI_MODE_CREATE->SetActive(mode == ETerrainUIMode::CREATE);
    if (TERRAIN_UI_MODE_EDIT) TERRAIN_UI_MODE_EDIT->SetActive(mode == ETerrainUIMode::EDIT);
    // The fade needs a visible menu and a named animation; without them the panels just change
    // over.
    if (TERRAIN_MENU && TERRAIN_MENU->active() && !TERRAIN_MENU_FADE_IN_ANIM.empty())
      if (const Ref<Animator> fade = TERRAIN_MENU->Get<Animator>()) fade->Play(TERRAIN_MENU_FADE_IN_ANIM);
  };
  // Makes the setter for one text field. It holds a pointer to the member, not the widget found
  // there now, so the field is read at each call and may be assigned later.
  const auto number = [this](Ref<TextField> LE_GUIInterface_WidgetImpl::*field, const char* setter,
                             const char* name) {
    return [this, field, setter, name](int value) {
      if (!(this->*field)) return Warn(setter, name);
      (this->*field)->SetText(std::to_string(value));
    };
  };
  d.SetTerrainWidth =
      number(&LE_GUIInterface_WidgetImpl::TERRAIN_WIDTH_TEXT, "SetTerrainWidth", "TERRAIN_WIDTH_TEXT");
  d.SetTerrainLength =
      number(&LE_GUIInterface_WidgetImpl::TERRAIN_LENGTH_TEXT, "SetTerrainLength", "TERRAIN_LENGTH_TEXT");
  d.SetTerrainHeight =
      number(&LE_GUIInterface_WidgetImpl::TERRAIN_HEIGHT_TEXT, "SetTerrainHeight", "TERRAIN_HEIGHT_TEXT");
  d.SetTerrainEditBrushSize = [this](float v) { SetValue(TERRAIN_EDIT_BRUSH_SIZE_SLIDER, v); };
  d.SetTerrainEditBrushAmount = [this](float v) { SetValue(TERRAIN_EDIT_BRUSH_AMOUNT_SLIDER, v); };
  // The height and the texture slider show one shared target value, so both are set.
  d.SetTerrainEditBrushTargetValue = [this](float v) {
    SetValue(TERRAIN_EDIT_BRUSH_TARGET_VALUE_SLIDER_HEIGHT, v);
    SetValue(TERRAIN_EDIT_BRUSH_TARGET_VALUE_SLIDER_TEXTURE, v);
  };
  d.SetTerrainIsReadingPaintHeight = [this](bool reading) {
    if (!TERRAIN_READ_PAINT_HEIGHT_BTN)
      return Warn("SetTerrainIsReadingPaintHeight", "TERRAIN_READ_PAINT_HEIGHT_BTN");
    // Locked while a reading is pending, so that a second press cannot ask again before it ends.
    TERRAIN_READ_PAINT_HEIGHT_BTN->interactable = !reading;
    if (const Ref<Object> label = TERRAIN_READ_PAINT_HEIGHT_BTN->object().FindDescendant("Label"))
      if (const Ref<Text> text = label->Get<Text>()) {
        text->text = reading ? "Click On Terrain To Read Height" : "Read Terrain Paint Height";
        // Red while it waits for a click; otherwise the theme's colour, which reads on the dark panel.
        if (!m_readHeightLabelColor) m_readHeightLabelColor = text->color;
        // The theme's colour has to be stored before the first change made here; taken afterwards,
        // it could be the red itself.
        text->color = reading ? Color{1, 0, 0, 1} : *m_readHeightLabelColor;
      }
  };
  d.SetTerrainBaseTextures = [this, gui](const std::vector<Asset<Picture>>& pictures, int selected) {
    if (!TERRAIN_BASE_TEXTURE_PICKER) return Warn("SetTerrainBaseTextures", "TERRAIN_TEXTURE_PICKER");
    FillPicker(TERRAIN_BASE_TEXTURE_PICKER, pictures, selected, [gui](int i) {
      if (gui) gui->OnTerrainBaseTextureChanged(i);
    });
  };
  d.SetTerrainBrushes = [this, gui](const std::vector<Asset<Picture>>& pictures, int selected) {
    if (!TERRAIN_BRUSH_PICKER) return Warn("SetTerrainBrushes", "TERRAIN_BRUSH_PICKER");
    FillPicker(TERRAIN_BRUSH_PICKER, pictures, selected, [this, gui, pictures](int i) {
      if (gui) gui->OnTerrainBrushChanged(i);
      // Draws the picker again so that the frame moves to the entry just clicked. The handler
      // keeps its own copy of the pictures for this, as the caller's list may be gone by then.
      if (gui && gui->delegates.SetTerrainBrushes) gui->delegates.SetTerrainBrushes(pictures, i);
    });
  };
  d.SetTerrainPaintTextures = [this, gui](const std::vector<Asset<Picture>>& used,
                                          const std::vector<Asset<Picture>>& unused, int selected,
                                          bool can_add) {
    if (!TERRAIN_PAINT_TEXTURES_PICKER)
      return Warn("SetTerrainPaintTextures", "TERRAIN_PAINT_TEXTURES_PICKER");
    // Kept in a member so that the popup, opened by a later click, offers the list from the latest
    // call.
    m_unusedPaintTextures = unused;
    std::vector<Asset<Picture>> shown = used;
    const bool add = can_add && TERRAIN_ADD_PAINT_TEXTURE_ICON;
    // The add icon goes last, so the pictures in use keep their indexes.
    if (add) shown.push_back(TERRAIN_ADD_PAINT_TEXTURE_ICON);
    const int count = static_cast<int>(used.size());
    FillPicker(TERRAIN_PAINT_TEXTURES_PICKER, shown, selected, [this, gui, count](int i) {
      if (!gui) return;
      // With two pictures in use, entries 0 and 1 choose a texture, while entry 2, the add icon,
      // goes on to the popup.
      if (i < count) return gui->OnTerrainPaintTextureChanged(i);
      const Ref<PopupManager> popups = PopupManager::Instance(world());
      if (!popups) return;
      popups->ShowPictures(POPUP_TEXTURE_PICKER, "Select Texture",
                           "Click on the texture which you want to add to the terrain.",
                           m_unusedPaintTextures,
                           [gui](int picked) {
                             // This index counts in the unused pictures that the popup shows, not
                             // in the entries of the picker.
                             if (gui) gui->OnTerrainPaintTextureAdded(picked);
                           },
                           {{"back", nullptr}});
    });
  };
  SetObjectDelegates(gui);
  d.SetSelectedObjectVariationPropertyValue = [this, gui](int index, const std::vector<std::string>& looks) {
    SetVariations(gui, index, looks);
  };
  d.SetLevelIcon = [this](const Asset<Picture>& icon) {
    if (!LEVEL_ICON) return Warn("SetLevelIcon", "LEVEL_ICON");
    LEVEL_ICON->picture = icon ? icon : m_levelIconMissingTexture;
    // The frame takes the picture's shape, at the height it has.
    if (LEVEL_ICON_BG) {
      // An icon of 256 by 128 gives 2, so a frame 90 units high becomes 180 wide. The cast
      // prevents a whole-number division, and a missing icon or one of zero height takes the ratio
      // set for the placeholder.
      const float aspect = icon && icon->height() > 0 ? static_cast<float>(icon->width()) / icon->height()
                                                      : m_levelIconMissingTextureAspectRatio;
      UiRect& frame = UiRect::Of(*LEVEL_ICON_BG);
      frame.size.x = frame.size.y * aspect;
    }
  };
}

}  // namespace zav

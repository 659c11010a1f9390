/*
 * Shows one touch layout and moves the controls' places to and from the preferences. Loading and
 * storing both go through ControlsOf, so they agree on keys and controls.
 */
#include "bike/controls/touch_layout.h"

#include "platform/storage/preferences.h"
#include "platform/ui/layout/ui_rect.h"

namespace zav {
namespace {

// Refers to the live rectangle, so assigning to it moves the control itself.
struct Control {
  std::string key;
  UiRect& rect;
  bool needs_y;  // A stored 0 means "not moved": for some in either number, for others only in x.

  std::string XKey() const { return key + "_X_v2"; }
  std::string YKey() const { return key + "_Y_v2"; }
};

std::vector<Control> ControlsOf(const TouchLayout& layout) {
  std::vector<Control> controls;
  // The key is the child's index, so reordering the canvas's children would hand stored places to
  // the wrong controls.
  for (int i = 0; i < layout.canvas.ChildCount(); ++i) {
    controls.push_back({"Button_" + std::to_string(i), UiRect::Of(layout.canvas.Child(i)), true});
  }
  const Object& buttons = layout.layouts[0]->Child(0);
  controls.push_back({"Button_Axis_D_Left", UiRect::Of(buttons.Child(0)), false});
  controls.push_back({"Button_Axis_D_Right", UiRect::Of(buttons.Child(1)), false});
  controls.push_back({"Button_Axis_D_Down", UiRect::Of(buttons.Child(2)), false});
  controls.push_back({"Button_Axis_A", UiRect::Of(layout.layouts[1]->Child(0).Child(0)), false});
  return controls;
}

}  // namespace

int TouchLayout::Show(int layout) const {
  if (!layouts.Has(layout)) layout = 0;
  for (int i = 0; i < layouts.Count(); ++i) layouts[i]->SetActive(i == layout);
  return layout;
}

void TouchLayout::LoadPlaces(const Preferences& preferences) const {
  for (const Control& control : ControlsOf(*this)) {
    const Vec2 place{preferences.GetFloat(control.XKey(), 0), preferences.GetFloat(control.YKey(), 0)};
    // A place of (0, 50) is ignored for all controls, while (120, 0) moves only those that do not
    // need y.
    if (place.x != 0 && (place.y != 0 || !control.needs_y)) control.rect.at = place;
  }
}

void TouchLayout::StorePlaces(Preferences& preferences) const {
  for (const Control& control : ControlsOf(*this)) {
    preferences.SetFloat(control.XKey(), control.rect.at.x);
    preferences.SetFloat(control.YKey(), control.rect.at.y);
  }
}

}  // namespace zav

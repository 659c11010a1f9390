/*
 * Sets the canvas scaling and the choice of menus from the screen's shape. Adjust records its
 * answer in IsWide, which OnFrame compares with the current shape so that the work is repeated
 * only after a change.
 */
#include "shell/interface/canvas_screen_ratio_adjustment.h"

#include "platform/device/device.h"
#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"

namespace zav {

ZAV_COMPONENT(CanvasScreenRatioAdjustment) {
  ZAV_FIELDS(IsWide, Phone_Menus, Tablet_Menus);
  ZAV_ACTIONS(SetMenus);
}

float CanvasScreenRatioAdjustment::Ratio() const {
  const Vec2 screen = Use<Device>().screen_size;
  // A height below 1 counts as 1, which avoids dividing by zero.
  return screen.x / std::max(screen.y, 1.0f);
}

// Exactly 16:9 is wide; 2048 x 1536, about 1.33, is not.
bool CanvasScreenRatioAdjustment::IsLessThanWideScreen() const { return Ratio() < 16.0f / 9; }

void CanvasScreenRatioAdjustment::SetMenus(bool tablet) {
  for (const Ref<Object>& menu : Tablet_Menus) menu->SetActive(tablet);
  for (const Ref<Object>& menu : Phone_Menus) menu->SetActive(!tablet);
}

void CanvasScreenRatioAdjustment::Adjust() {
  IsWide = !IsLessThanWideScreen();
  if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->match = IsWide ? 1 : 0;
  SetMenus(!IsWide);
}

}  // namespace zav

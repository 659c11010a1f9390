#pragma once

#include "platform/scene/component.h"

namespace zav {

// Beside a canvas: picks the tablet menus on a screen narrower than 16:9, and the phone menus otherwise.
class CanvasScreenRatioAdjustment : public Component {
 public:
  bool IsWide = true;
  List<Ref<Object>> Phone_Menus, Tablet_Menus;

  float Ratio() const;
  bool IsLessThanWideScreen() const;
  void SetMenus(bool tablet);

  void OnCreate() override { Adjust(); }
  // A window can change its shape at any time.
  void OnFrame() override {
    if (IsWide == IsLessThanWideScreen()) Adjust();
  }

 private:
  void Adjust();
};

}  // namespace zav

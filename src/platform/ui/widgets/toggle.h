#pragma once

#include "platform/ui/widgets/widget.h"

namespace zav {

class Toggle : public Widget {
 public:
  bool on = false;
  bool radio = false;               // Only one of the radio toggles with one parent is on.
  Ref<Object> shown_on, shown_off;  // Its two looks.
  Ref<Object> page;                 // Shown while it is on, which makes it a tab.
  ActionList changed;               // $ is "true" or "false".
  Event<bool> on_changed;

  void SetOn(bool value);

  void OnCreate() override { SetOn(on); }
  void OnClick() override;
  void BeforeLayout() override;
};

}  // namespace zav

#pragma once

#include "platform/ui/widgets/widget.h"

namespace zav {

class Button : public Widget {
 public:
  ActionList click;
  bool back = false;  // Escape and the pad's B press it, if it is the topmost such button in reach.
  Event<> on_click;

  // Runs its actions and listeners as a click does.
  void Press();
  void OnClick() override { Press(); }
};

}  // namespace zav

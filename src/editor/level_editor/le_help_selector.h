#pragma once

#include "platform/scene/component.h"

namespace zav {

class Toggle;

// On the editor's help: it opens on the help for fingers, since most players have no mouse.
class LE_HelpSelector : public Component {
 public:
  Ref<Toggle> MOUSE_AND_KEYBOARD_TOGGLE, TOUCHSCREEN_TOGGLE;

  void OnCreate() override;
};

}  // namespace zav

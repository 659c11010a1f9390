#pragma once

#include "platform/scene/component.h"

namespace zav {

class MyUIHoverListener : public Component {
 public:
  // Whether the mouse is over the interface.
  bool isUIOverride() const;
};

}  // namespace zav

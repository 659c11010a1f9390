#pragma once

#include "platform/math/color.h"
#include "platform/ui/layout/ui_rect.h"

namespace zav {

class UiPainter;

// Something that is drawn in its object's rectangle. Its fields may be changed at any time.
class Graphic : public UiComponent {
 public:
  Color color;
  bool blocks = false;  // Stops the pointer, and covers the widgets behind it.

  // The size that it would like, given at most this width.
  virtual Vec2 NaturalSize(float /*max_width*/) { return {}; }
  virtual void Paint(UiPainter& painter, const Rect& area) = 0;
};

}  // namespace zav

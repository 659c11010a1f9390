#pragma once

#include "platform/scene/component.h"
#include "platform/ui/layout/placing.h"

namespace zav {

class Canvas;

// The rectangle of an object below a canvas, in the canvas's units, y up. Its fields are written on
// <Object> itself and may be changed at any time. The object's own position, rotation and scale act on top
// of it, about the pivot; layout never writes them, so ask ScreenPosition where a widget is.
class UiRect : public Component {
 public:
  Anchor anchor;
  Vec2 pivot{-1, -1};     // 0..1 in itself. Left negative, it lies as the anchor does in the parent.
  Vec2 at;                // From the anchor to the pivot.
  Vec2 size;              // 0 fits the content. Along a stretched axis it is added to the span.
  Edges margin;           // Kept clear of the parent's edges, or of its neighbours in a flow.
  float grow = 0;         // Its share of the room that is left in the parent's row or column.
  bool floating = false;  // Placed by its anchor although the parent has a flow.
  bool clip = false;      // Cuts off what lies below it at its edges.

  // The rectangle of an object; one is added if it has none.
  static UiRect& Of(Object& object);
  Ref<Canvas> canvas() const;

  // These lay out what they need, so they are right at once after a change, and for hidden objects.
  Vec2 Extent();
  // The height that its content asks for at its present width.
  float PreferredHeight();
  // Pixels from the bottom left of the screen. The position is that of the pivot; setting it changes `at`.
  Rect ScreenRect();
  Vec2 ScreenPosition();
  void SetScreenPosition(Vec2 pixels);
  // To units from its own bottom left corner.
  Vec2 ScreenToLocal(Vec2 pixels);

  // What the last layout found: its place in the parent, and the map from its own units to pixels.
  const Rect& placed() const { return placed_; }
  const Affine& to_screen() const { return to_screen_; }
  Rect own() const { return {0, 0, placed_.width, placed_.height}; }
  Vec2 Pivot() const;

 private:
  friend class Arranger;

  Rect placed_;
  Affine to_screen_;
};

// A component that lives on a rectangle.
class UiComponent : public Component {
 public:
  UiRect& rect() const;
  // Called before its children are laid out, which happens only when something needs the layout.
  virtual void BeforeLayout() {}

 private:
  mutable Ref<UiRect> rect_;
};

}  // namespace zav

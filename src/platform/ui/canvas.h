#pragma once

#include "platform/ui/layout/ui_rect.h"

namespace zav {

// The root of a menu or display on the screen. Later children are drawn over earlier ones.
class Canvas : public UiComponent {
 public:
  int order = 0;              // Higher canvases lie on top.
  Vec2 reference{1280, 720};  // The screen, in units, that it is designed for.
  // 0 keeps the reference's width and 1 its height. Negative: all of the reference always fits.
  float match = -1;
  // Pixels by which it is pushed up, to keep a text field clear of the on-screen keyboard.
  float lift = 0;

  // Pixels to a unit.
  virtual float Scale() const;
  // In units.
  virtual Vec2 Size() const;

  void OnActivate() override;
  void OnDeactivate() override;
};

// Fades, disables or opens to the pointer everything below it.
class FadeGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks = true;  // If not, the pointer passes through.
};

// Keeps keys and gamepads away from the widgets below it. A riding display has one, so that steering does
// not move a focus and the pad's buttons press nothing.
class PointerOnly : public Component {};

}  // namespace zav

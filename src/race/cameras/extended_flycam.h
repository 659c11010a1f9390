#pragma once

#include "platform/scene/component.h"

namespace zav {

// Flies with the mouse and W, A, S, D; Q and E climb and sink, and End frees or locks the pointer.
class ExtendedFlycam : public Component {
 public:
  float cameraSensitivity = 90;
  float climbSpeed = 4;
  float normalMoveSpeed = 10;
  float slowMoveFactor = 0.25f;  // With a control key.
  float fastMoveFactor = 3;      // With a shift key.
  float rotationX = 0;           // Degrees of heading.
  float rotationY = 0;           // Degrees above the horizon.
  bool cursorVisible = false;

  void OnActivate() override { ShowCursor(false); }
  void OnDeactivate() override { ShowCursor(true); }
  void OnFrame() override;

 private:
  void ShowCursor(bool visible);
  float Speed() const;
};

}  // namespace zav

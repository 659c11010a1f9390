#pragma once

#include "platform/scene/component.h"

namespace zav {

class Camera;

// Saves one PNG of a camera's view, at a fixed size, for each call.
class CameraCapture : public Component {
 public:
  Ref<Camera> camera;
  int resolutionWidth = 1920;
  int resolutionHeight = 1080;
  int screenshotCount = 0;  // Starts again with every scene.

  void CaptureScreenshot();
};

}  // namespace zav

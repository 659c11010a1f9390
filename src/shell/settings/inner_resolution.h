#pragma once

#include "platform/scene/component.h"

namespace zav {

// On the main camera: sets the render scale, at first to the stored one.
class InnerResolution : public Component {
 public:
  float QualityLevel = 0.65f;

  void UpdateRes();
  void LoadFromSettings();

  void OnFirstFrame() override;
};

// The same for a menu's camera, which also keeps to 60 frames a second.
class InnerResolutionSimple : public Component {
 public:
  float QualityLevel = 0.5f;

  void UpdateRes();

  void OnFirstFrame() override { UpdateRes(); }
};

}  // namespace zav

#pragma once

#include <string>

#include "platform/scene/scenes.h"

namespace zav {

// The loading overlay. It outlives its scene, fades away over the awaited one, and then removes itself.
// Child 0 is the fade panel; child 1 is shown while it fades away.
class LoadingCanvas : public Component {
 public:
  bool Loading = false;
  std::string LoadingLevel;
  Ref<Object> Overlay_Image;  // Shown while it is armed.

  void Arm(const std::string& level);
  void Disarm();

  void OnCreate() override;
  void OnStep() override;
  void OnFrame() override;

 private:
  bool HasArrived() const;
  void FadeAway(float seconds);

  Ref<Scene> home_;
};

}  // namespace zav

#pragma once

#include "platform/scene/component.h"

namespace zav {

// Counts drawn pictures over periods of half a second.
class FrameRateCounter : public Component {
 public:
  // Of the last whole period.
  int fps() const { return fps_; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  int fps_ = 0;
  float pictures_ = 0;
  float seconds_ = 0;
};

}  // namespace zav

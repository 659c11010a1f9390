#pragma once

#include "platform/scene/component.h"

namespace zav {

// The crash overlay, on the main camera. It fades the sound while the rider is down.
class FallUI : public Component {
 public:
  Ref<Object> FallObjUI;
  bool fall = false;
  float timeer = 0;   // Seconds since the rider was last down.
  float timer = 0;    // Seconds since the crash.
  float tempvol = 1;  // The listener's volume before it.
  bool Cockpit = false;

  // The rider calls it in every step of a fall.
  void Falling();
  // It closes by itself a while after the last of those calls.
  void Close();

  void OnFrame() override;

 private:
  bool dimming_ = false;
  bool clearing_ = false;
};

}  // namespace zav

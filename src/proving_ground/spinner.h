#pragma once

#include "platform/scene/component.h"

namespace zav {

// Turns its object steadily, as the wind wheel of the proving ground does.
class Spinner : public Component {
 public:
  Vec3 speed{0, 90, 0};  // Degrees a second about its own axes.

  // Stands still for a while, then turns on.
  void Rest(float seconds);

  void OnFrame() override;

 private:
  Routine WakeAfter(float seconds);
};

}  // namespace zav

#pragma once

#include "platform/scene/component.h"

namespace zav {

// A ride's tie to its room, on the race canvas.
class BaseRaceMP : public Component {
 public:
  // Disconnects, and goes to the garage by way of the transit scene.
  void LeaveRoom();
  // Puts the camera drone in place of the bike.
  void EnterAsSpectator();
};

}  // namespace zav

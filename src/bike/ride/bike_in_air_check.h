#pragma once

#include "platform/scene/component.h"

namespace zav {

// On the trigger under a bike. It reaches a little below the tyres, so a skip over a bump is not a flight.
class BikeInAirCheck : public Component {
 public:
  bool OnAir = false;

  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace zav

#pragma once

#include "platform/scene/action_list.h"

namespace zav {

class Material;

// Puts a bike where its object is, ready to ride, in a scene that has no ride host.
class TestRide : public Component {
 public:
  int bike = 0;
  bool for_developers = false;  // Otherwise it always starts.
  ActionList started;           // Brings out the ride camera and the controls.
  ActionList to_cart;           // Hands the keys and the view to the cart.
  ActionList to_bike;           // Takes them back.
  Asset<Material> body;         // Gets the model's paint, as the garage would give it.
  List<std::string> paints;

  // Replaces the bike with a new one of this model.
  void Spawn(int model);
  void MoveTo(Ref<Object> place);
  // The bike waits, parked, while the keys drive the cart.
  void DriveCart(bool on);

  void OnFirstFrame() override;

 private:
  Ref<Object> spawned_;
  bool driving_cart_ = false;
};

}  // namespace zav

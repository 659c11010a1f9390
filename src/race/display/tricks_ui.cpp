/*
 * Finds the player's bike in each frame and adds to the score while its rider has the trick flag
 * set and is not down; without a bike the label keeps showing the last total.
 */
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "race/player_bike.h"

namespace zav {

// Counts a point for every frame of a trick.
class TricksUI : public Component {
 public:
  Ref<Object> Bike;
  int points = 0;
  Ref<Text> points_UI;

  void TricksPoint() {
    const Ref<Ride> ride = RideOf(Bike);
    if (ride && ride->Rider_Script->trick && !ride->RiderDown()) ++points;
  }
  void OnFrame() override {
    if (FindPlayerBike(world(), Bike)) TricksPoint();
    points_UI->text = Print(points);
  }
};

ZAV_COMPONENT(TricksUI) { ZAV_FIELDS(points, points_UI); }

}  // namespace zav

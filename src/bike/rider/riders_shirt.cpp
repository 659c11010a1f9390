#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"

namespace zav {

// Makes the jersey flutter, by stepping through the four frames of its creases: the faster, the quicker.
class Riders_Shirt : public Component {
 public:
  Asset<Material> Rider_Mat_Shirt;
  int kmh = 0;
  std::array<float, 4> points{0, 0.25f, 0.5f, 1};  // Where each frame lies in the picture.
  int point = 0;
  float p = 0;  // Seconds for each frame; 0 holds still.
  double nextActionTime = 0;

  void OnFrame() override {
    const Ref<Ride> ride = Get<Rider>()->BikeRideScript;
    if (!ride) return;
    kmh = RoundToInt(ride->kmh);
    p = kmh <= 10 || kmh == 50 ? 0 : Lerp(p, kmh < 50 ? 0.1f : 0.05f, dt());
    if (clock().time <= nextActionTime) return;
    nextActionTime = clock().time + p;
    if (point == 3) {
      point = 0;
    } else if (p != 0) {
      Rider_Mat_Shirt->SetVector("Suit_Tilling", {0.25f, 1});
      Rider_Mat_Shirt->SetVector("Suit_Offset", {points[++point], 0});
    }
  }
};

ZAV_COMPONENT(Riders_Shirt) { ZAV_FIELDS(Rider_Mat_Shirt, p); }

}  // namespace zav

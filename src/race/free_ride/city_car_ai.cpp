#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace zav {

// A car that drives straight on, waits for what is in front of it, and starts over at the road's end.
class CityCarAI : public Component {
 public:
  bool move = true;
  float car_moving_speed = 3;
  float car_def_speed = 0;  // What it is heading for.
  float car_speed = 0;      // In fifteenths of a unit a step.
  float car_transition_speed = 0.2f;
  List<Ref<Object>> Wheels;
  Vec3 StartingPosition;

  void OnFirstFrame() override {
    StartingPosition = object().position();
    car_def_speed = car_moving_speed;
  }

  void OnStep() override {
    Ease(car_speed, move ? car_def_speed : 0, car_transition_speed, dt());
    object().Translate(kForward * (car_speed / 15));
    for (const Ref<Object>& wheel : Wheels) wheel->Rotate({dt() * car_speed * 140, 0, 0});
  }

  void OnTriggerEnter(Collider& other) override {
    if (other.object().name() == "resetAiCar") object().SetPosition(StartingPosition);
    if (!Obstructs(other)) return;
    car_transition_speed = 4;
    move = false;
  }

  void OnTriggerExit(Collider& other) override {
    if (!Obstructs(other)) return;
    car_transition_speed = 0.2f;
    car_def_speed = car_moving_speed;
    move = true;
  }

 private:
  // Its own body also reports the look-out of a car behind, which is no reason to stop.
  static bool Obstructs(const Collider& other) {
    return !other.trigger && (other.object().tag() == "BikeCols" || other.object().tag() == "Car_AI");
  }
};

ZAV_COMPONENT(CityCarAI) { ZAV_FIELDS(move, car_moving_speed, car_speed, car_transition_speed, Wheels); }

}  // namespace zav

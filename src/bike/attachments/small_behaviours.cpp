#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"

namespace zav {

// The kickstand, which the K key puts down and up.
class Podaraki : public Component {
 public:
  Ref<Object> podaraki;
  bool p_on = false;
  std::array<float, 2> rot{};  // Degrees about x, down and up.

  void OnFrame() override {
    if (Use<Input>().Pressed(Key::kK)) p_on = !p_on;
    podaraki->SetLocalRotation(Lerp(podaraki->local_rotation(), Quat::Euler(rot[p_on ? 0 : 1], 0, 0), dt()));
  }
};

ZAV_COMPONENT(Podaraki) { ZAV_FIELDS(podaraki, p_on, rot); }

// Makes its object buzz sideways with the engine.
class ShakeObject : public Component {
 public:
  float amount = 1;

  void OnFrame() override {
    const float rpm = Ride::Engine_Rpm_static;
    Vec3 position = object().local_position();
    position.x = rpm > 10 ? amount * static_cast<float>(std::sin(clock().time * rpm / 100)) : 0;
    object().SetLocalPosition(position);
  }
};

ZAV_COMPONENT(ShakeObject) { ZAV_FIELDS(amount); }

// Lets a button stop the bike dead.
class ResetBike : public Component {
 public:
  Ref<Object> Bike;

  void Resetme() {
    if (!Bike) Bike = world().FindWithTag("Bike");
    if (Bike) Bike->Get<Ride>()->Halt();
  }
};

ZAV_COMPONENT(ResetBike) {
  ZAV_FIELDS(Bike);
  ZAV_ACTIONS(Resetme);
}

// Shows the volumes of the two engine layers, for whoever tunes them.
class Log_Sound : public Component {
 public:
  Ref<Ride> Bike;
  Ref<Text> Sound1, Sound2;

  void OnFrame() override {
    if (!Bike) Bike = FindLocalRide(world());
    if (!Bike) return;
    Sound1->text = fmt::format("Sound1:{:.2f}", Bike->Sound_Engine->volume);
    Sound2->text = fmt::format("Sound2:{:.2f}", Bike->Sound_Engine2->volume);
  }
};

ZAV_COMPONENT(Log_Sound) { ZAV_FIELDS(Bike, Sound1, Sound2); }

}  // namespace zav

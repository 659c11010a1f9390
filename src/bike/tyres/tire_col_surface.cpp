#include "bike/tags.h"
#include "bike/tyres/tire_whear.h"
#include "platform/scene/describe.h"

namespace zav {

// On a trigger around a wheel: tells the tyre model what the ground is made of.
class TireColSurface : public Component {
 public:
  Ref<Object> bike;

  void OnFirstFrame() override {
    bike = object().root();
    tyres_ = object().GetInParents<TireWhear_test>();
    wheel_ = object().GetInParents<Wheel>();
  }

  // Where a road lies on a terrain the trigger touches both, so what carries the wheel decides.
  void OnTriggerStay(Collider& other) override {
    if (!tyres_) return;
    const Ref<Collider> carrier = wheel_ ? wheel_->ground().collider : nullptr;
    const Object& ground = (carrier ? *carrier : other).object();
    if (!HasAnyTag(ground, {"CheckPoint", "NPC"})) tyres_->Dirt = ground.tag() == kDirtTag;
  }

 private:
  Ref<TireWhear_test> tyres_;
  Ref<Wheel> wheel_;
};

ZAV_COMPONENT(TireColSurface) { ZAV_FIELDS(bike); }

}  // namespace zav

/*
 * Each step closes a share 0.5 * dt of the angle left between the object's rotation and the
 * direction to one gate, so the turn slows as it nears its goal.
 */
#include "platform/scene/describe.h"
#include "race/gate_race/rail.h"

namespace zav {

// Turns slowly toward a gate of a rail.
class Mover : public Component {
 public:
  Ref<Rail> rail;
  int SegIndexTransform = 1;
  Ref<Object> CurrentSegTransform;

  void OnStep() override {
    CurrentSegTransform = rail->Gate(SegIndexTransform);
    const Quat facing = Quat::Look(CurrentSegTransform->position() - object().position());
    object().SetRotation(Slerp(object().rotation(), facing, 0.5f * dt()));
  }
};

ZAV_COMPONENT(Mover) { ZAV_FIELDS(rail, SegIndexTransform, CurrentSegTransform); }

}  // namespace zav

#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace zav {

// A running routine, or a delayed call.
struct RoutineState {
  enum class Wait { kNothing, kFrame, kGameTime, kRealTime, kFlag, kEndOfFrame };

  Ref<Component> owner;
  std::optional<Routine> routine;
  std::function<void()> call;
  float period = 0;  // Of a repeating call.

  Wait wait = Wait::kNothing;
  int64_t since_frame = 0;
  double until = 0;
  std::shared_ptr<const bool> flag;
  // Stopping only marks it, since a routine may stop itself; it is freed at the end of the frame.
  bool stopped = false;

  void WaitFor(Wait what, float seconds = 0);
};

// Resumes a world's routines and makes its delayed calls, in the order they were started.
class Routines {
 public:
  enum class Moment { kAfterFrame, kEndOfFrame };

  Task Start(Component& owner, Routine routine);
  Task Schedule(Component& owner, float delay, float period, std::function<void()> call);
  void StopRoutines(const Component& owner);

  void Run(Moment moment);
  void Sweep();

 private:
  std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace zav

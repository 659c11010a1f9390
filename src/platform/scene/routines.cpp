/*
 * Runs coroutines and delayed calls from one list of states. A co_await records in the state what
 * the routine waits for; Run then looks at each state and, when IsDue agrees, lets Advance resume
 * the routine or make the call inside the world's Guard. Stopping, finishing or losing the owner
 * takes nothing off the list: Sweep does that, and it frees coroutine frames, so it must not be
 * called from within Run.
 */
#include "platform/scene/routines.h"

namespace zav {
namespace {

using Wait = RoutineState::Wait;

// Frame lengths are floats: sixty sixtieths must still count as a second.
constexpr double kTimeSlack = 1e-5;

bool IsDue(const RoutineState& state, Routines::Moment moment) {
  if (moment == Routines::Moment::kEndOfFrame) return state.wait == Wait::kEndOfFrame;
  const Clock& clock = state.owner->clock();
  // A timed, flag or frame wait ends no earlier than the frame after it began, even Seconds of 0.
  if (clock.frame == state.since_frame) return false;
  switch (state.wait) {
    case Wait::kFrame: return true;
    case Wait::kGameTime: return clock.time + kTimeSlack >= state.until;
    case Wait::kRealTime: return clock.unscaled_time + kTimeSlack >= state.until;
    case Wait::kFlag: return *state.flag;
    default: return false;
  }
}

// Runs until it waits for something or ends.
void Resume(RoutineState& state) {
  // Cleared before resuming, since the routine sets its next wait while it runs.
  state.wait = Wait::kNothing;
  const Routine::Handle running = state.routine->handle();
  running.resume();
  if (!running.done()) return;
  state.stopped = true;
  if (running.promise().failure) std::rethrow_exception(running.promise().failure);
}

void MakeCall(RoutineState& state) {
  // Set before the call, so that a Stop made inside it is not overwritten.
  state.stopped = state.period <= 0;
  // Counts from the time due, not the time made: a call due at 2.0 with period 0.5 but made at 2.1
  // is next due at 2.5.
  state.until += state.period;
  state.call();
}

void Advance(RoutineState& state) {
  state.owner->world().Guard(*state.owner, [&] { state.routine ? Resume(state) : MakeCall(state); });
}

std::suspend_always Suspend(RoutineState& state, Wait what, float seconds = 0) {
  state.WaitFor(what, seconds);
  return {};
}

}  // namespace

void RoutineState::WaitFor(Wait what, float seconds) {
  const Clock& clock = owner->clock();
  wait = what;
  since_frame = clock.frame;
  until = (what == Wait::kRealTime ? clock.unscaled_time : clock.time) + seconds;
}

using Promise = Routine::promise_type;
std::suspend_always Promise::await_transform(NextFrame) { return Suspend(*state, Wait::kFrame); }
std::suspend_always Promise::await_transform(EndOfFrame) { return Suspend(*state, Wait::kEndOfFrame); }
std::suspend_always Promise::await_transform(Seconds wait) {
  return Suspend(*state, Wait::kGameTime, wait.length);
}
std::suspend_always Promise::await_transform(RealSeconds wait) {
  return Suspend(*state, Wait::kRealTime, wait.length);
}

void Promise::WaitFor(std::shared_ptr<const bool> flag) {
  state->flag = std::move(flag);
  state->WaitFor(Wait::kFlag);
}

bool Task::running() const {
  const auto state = state_.lock();
  return state && !state->stopped && state->owner;
}

void Task::Stop() {
  if (const auto state = state_.lock()) state->stopped = true;
}

Task Routines::Start(Component& owner, Routine routine) {
  const auto state = states_.emplace_back(std::make_shared<RoutineState>());
  state->owner = owner;
  // The first co_await that suspends goes through this pointer, so it is set before Advance runs
  // the routine.
  routine.handle().promise().state = state.get();
  state->routine.emplace(std::move(routine));
  Advance(*state);
  return Task(state);
}

Task Routines::Schedule(Component& owner, float delay, float period, std::function<void()> call) {
  const auto state = states_.emplace_back(std::make_shared<RoutineState>());
  state->owner = owner;
  state->call = std::move(call);
  state->period = period;
  state->WaitFor(Wait::kGameTime, delay);
  return Task(state);
}

void Routines::StopRoutines(const Component& owner) {
  // Scheduled calls have no routine and go on.
  for (const auto& state : states_) state->stopped |= state->routine && state->owner.get() == &owner;
}

void Routines::Run(Moment moment) {
  // The count is fixed first, so what is started during the loop waits for a later Run; indexing
  // survives growth of the list.
  for (size_t i = 0, count = states_.size(); i < count; ++i) {
    RoutineState& state = *states_[i];
    if (!state.stopped && state.owner && IsDue(state, moment)) Advance(state);
  }
}

void Routines::Sweep() {
  std::erase_if(states_, [](const auto& state) { return state->stopped || !state->owner; });
}

}  // namespace zav

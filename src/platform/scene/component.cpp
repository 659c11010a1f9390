/*
 * Brings a component's state in line with its object and its own switch, calling back at each
 * change, and hands routines and timed calls to the world.
 */
#include "platform/scene/component.h"

#include "platform/scene/callback_lists.h"
#include "platform/scene/routines.h"

namespace zav {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Refresh();
}

// Each callback may change the very state that is being applied, so it is read afresh after each.
void Component::Refresh() {
  if (object_->active() && !created_ && !retired_) {
    // Set before the callback, so that a Refresh from within OnCreate does not create it twice.
    created_ = true;
    world().Guard(*this, [&] { OnCreate(); });
  }
  // This asks about the object only: a component that is merely disabled keeps its routines.
  if (!object_->active()) StopRoutines();
  const bool wanted = object_->active() && enabled_ && !retired_;
  if (std::exchange(active_, wanted) == wanted) return;
  if (wanted) world().callbacks_->Enlist(*this);
  world().Guard(*this, [&] { wanted ? OnActivate() : OnDeactivate(); });
}

void Component::Destroy() { world().doomed_components_.push_back(this); }

Task Component::Start(Routine routine) {
  if (!object_->active()) return {};
  has_routines_ = true;
  return world().routines_->Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(has_routines_, false)) world().routines_->StopRoutines(*this);
}

Task Component::After(float seconds, std::function<void()> call) {
  // A period of 0 means a single call.
  return Every(seconds, 0, std::move(call));
}

Task Component::Every(float first_delay, float period, std::function<void()> call) {
  return world().routines_->Schedule(*this, first_delay, period, std::move(call));
}

}  // namespace zav

/*
 * Turns an object by its speed each frame; a rest disables the component and starts a routine that
 * enables it again.
 */
#include "proving_ground/spinner.h"

#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(Spinner) {
  ZAV_FIELDS(speed);
  ZAV_ACTIONS(Rest);
}

void Spinner::OnFrame() { object().Rotate(speed * dt()); }

void Spinner::Rest(float seconds) {
  // Drops a wake-up still pending, so a second rest counts its full time from now.
  StopRoutines();
  SetEnabled(false);
  Start(WakeAfter(seconds));
}

Routine Spinner::WakeAfter(float seconds) {
  co_await Seconds{seconds};
  SetEnabled(true);
}

}  // namespace zav

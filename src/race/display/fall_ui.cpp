/*
 * While a fall lasts, turns the sound down and plays the overlay's dimming and clearing
 * animations. Each Falling() call restarts timeer, so clearing waits for 4 quiet seconds, while
 * timer runs on from the crash and picks the moment to dim.
 */
#include "race/display/fall_ui.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

constexpr const char* kDim = "fallui_image";
constexpr const char* kClearUp = "fallui_image_off";

}  // namespace

ZAV_COMPONENT(FallUI) { ZAV_FIELDS(FallObjUI, fall, timeer, timer, tempvol, Cockpit); }

void FallUI::Falling() {
  FallObjUI->SetActive(true);
  timeer = 0;
  fall = true;
  dimming_ = clearing_ = false;
}

void FallUI::OnFrame() {
  Audio& audio = Use<Audio>();
  if (!fall) {
    // Followed while no fall is on, so that Close() restores the volume from before the fade.
    tempvol = audio.volume();
    return;
  }
  timer += dt();
  timeer += dt();
  audio.SetVolume(Lerp(audio.volume(), 0, 2 * dt()));

  Animator& overlay = *FallObjUI->Get<Animator>();
  if (timer >= 4 && timer < 5 && !std::exchange(dimming_, true)) overlay.Play(kDim);
  if (timeer < 4) return;
  const bool cleared = overlay.IsIn(kClearUp) && overlay.StateTime() >= 0.99f;
  if (!std::exchange(clearing_, true)) overlay.Play(kClearUp);
  if (cleared) Close();
}

void FallUI::Close() {
  FallObjUI->SetActive(false);
  Use<Audio>().SetVolume(tempvol);
  fall = dimming_ = clearing_ = false;
  timer = timeer = 0;
}

}  // namespace zav

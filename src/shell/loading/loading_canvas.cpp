#include "shell/loading/loading_canvas.h"

#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"

namespace zav {

ZAV_COMPONENT(LoadingCanvas) { ZAV_FIELDS(Loading, LoadingLevel, Overlay_Image); }

void LoadingCanvas::OnCreate() {
  home_ = object().scene();
  object().Child(1).SetActive(false);
  object().KeepAcrossLoads();
}

void LoadingCanvas::Arm(const std::string& level) {
  Loading = true;
  LoadingLevel = level;
  // Over the overlay that the next scene brings.
  if (const Ref<Canvas> canvas = Get<Canvas>()) ++canvas->order;
}

void LoadingCanvas::Disarm() {
  Loading = false;
  if (Overlay_Image) Overlay_Image->SetActive(false);
}

// The name alone does not tell, because a restart awaits the scene that is active already. With its home
// gone the wait is over in any case: the awaited scene may have led straight on to another.
bool LoadingCanvas::HasArrived() const {
  const Scene& active = world().scenes().active();
  return LoadingLevel.empty() || !home_ || (&active != home_.get() && active.IsNamed(LoadingLevel));
}

void LoadingCanvas::OnStep() { FadeAway(dt()); }

// With the game paused there are no steps, and the guard must not hold the pause menu for good.
void LoadingCanvas::OnFrame() {
  if (clock().scale == 0) FadeAway(clock().unscaled_delta);
}

void LoadingCanvas::FadeAway(float seconds) {
  if (!Loading) {
    if (!home_) object().Destroy();
    return;
  }
  if (Overlay_Image) Overlay_Image->SetActive(true);
  if (!HasArrived()) return;
  object().Child(1).SetActive(true);
  object().Child(0).SetActive(true);
  float& alpha = object().Child(0).Get<FadeGroup>()->alpha;
  Ease(alpha, 0, 4, seconds);
  if (alpha >= 0.2f) return;
  for (int i = 0; i < 3; ++i) object().Child(i).SetActive(false);
  Disarm();
}

}  // namespace zav

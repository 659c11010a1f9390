/*
 * Maps a pointer's place along a track, or a direction push, to a value between min and max. Both
 * go through Change, which snaps to steps and tells the handlers, while SetValue only clamps.
 * BeforeLayout then places the fill and handle from the value, however it was set.
 */
#include "platform/ui/widgets/slider.h"

#include "platform/scene/describe.h"

namespace zav {
namespace {

UiRect& TrackOf(Slider& slider) {
  const Ref<UiRect> part = slider.handle ? slider.handle : slider.fill;
  return part ? UiRect::Of(*part->object().parent()) : slider.rect();
}

}  // namespace

ZAV_COMPONENT(Slider) {
  type.Base<Widget>();
  ZAV_FIELDS(value, min, max, step, vertical, fill, handle, changed);
  ZAV_ACTIONS(SetValue);
}

void Slider::OnPointerDown(const Pointer& pointer) {
  constexpr float kGrace = 20;  // Units before the track's start. A press on a row's label changes nothing.
  // As an index, vertical picks y when true and x when false. A press refused here also makes
  // OnDrag and TakesDrag refuse.
  held_ = TrackOf(*this).ScreenToLocal(pointer.position)[vertical] > -kGrace;
  OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!held_) return;
  UiRect& track = TrackOf(*this);
  const float offset = track.ScreenToLocal(pointer.position)[vertical];
  // On a track 200 long with a range of 0 to 10, an offset of 50 gives 2.5.
  Change(Lerp(min, max, InverseLerp(0, track.placed().size()[vertical], offset)));
}

bool Slider::OnMove(Vec2 direction) {
  if (direction[vertical] == 0) return false;
  Change(value + direction[vertical] * (step > 0 ? step : (max - min) / 20));
  // Used even at the end of the range, so a push along the slider does not move the focus away.
  return true;
}

void Slider::Change(float new_value) {
  // Steps count from min: with min 1 and step 3, 6 becomes 7. SetValue clamps afterwards, so a max
  // that lies between steps can still be reached.
  if (step > 0) new_value = min + std::round((new_value - min) / step) * step;
  const float old_value = value;
  SetValue(new_value);
  // Compared after snapping and clamping, so a drag within one step tells nobody.
  if (value == old_value) return;
  changed.Run(Print(value));
  on_changed.Raise(value);
}

void Slider::BeforeLayout() {
  const float share = InverseLerp(min, max, value);
  if (fill) fill->anchor = Anchor::Span({0, 0}, vertical ? Vec2(1, share) : Vec2(share, 1));
  if (!handle) return;
  handle->anchor = Anchor::At(vertical ? Vec2(0.5f, share) : Vec2(share, 0.5f));
  handle->pivot = Vec2(0.5f);
}

}  // namespace zav

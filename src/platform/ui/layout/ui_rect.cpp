#include "platform/ui/layout/ui_rect.h"

#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/arranger.h"

namespace zav {
namespace {

UiRect& Settled(UiRect& rect) {
  Arranger(&rect.object()).Settle(rect);
  return rect;
}

}  // namespace

ZAV_COMPONENT(UiRect) {
  type.OnObjectTag();
  ZAV_FIELDS(anchor, pivot, at, size, margin, grow, floating, clip);
}

ZAV_COMPONENT(Flow) {
  type.OnObjectTag();
  ZAV_FIELDS(flow, gap, pad, align, justify, cell, columns);
}

UiRect& UiRect::Of(Object& object) {
  const Ref<UiRect> rect = object.Get<UiRect>();
  return rect ? *rect : object.Add<UiRect>();
}

Ref<Canvas> UiRect::canvas() const { return object().GetInParents<Canvas>(); }

Vec2 UiRect::Pivot() const { return pivot.x < 0 ? (anchor.min + anchor.max) / 2.0f : pivot; }

Vec2 UiRect::Extent() { return Settled(*this).placed_.size(); }

float UiRect::PreferredHeight() { return Arranger().ContentSize(*this, Extent().x).y; }

Rect UiRect::ScreenRect() { return Settled(*this).to_screen_.Around(own()); }

Vec2 UiRect::ScreenPosition() {
  const Vec2 extent = Extent();
  return to_screen_(Pivot() * extent);
}

void UiRect::SetScreenPosition(Vec2 pixels) {
  if (!object().parent()) return;
  const Vec2 move = pixels - ScreenPosition();
  at += Of(*object().parent()).to_screen_.Inverse().Turn(move);
}

Vec2 UiRect::ScreenToLocal(Vec2 pixels) { return Settled(*this).to_screen_.Inverse()(pixels); }

UiRect& UiComponent::rect() const {
  if (!rect_) rect_ = UiRect::Of(object());
  return *rect_;
}

}  // namespace zav

#pragma once

#include "platform/ui/widgets/widget.h"

namespace zav {

// Shows a part of its content, which is its child. It draws its own bar, and takes the focus itself when
// there is no other widget in it.
class ScrollView : public Widget {
 public:
  ScrollView() { lights_up = false; }

  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  bool bar = true;
  Vec2 position{0, 1};  // x is 0 at the left; y is 1 at the top and 0 at the bottom.

  // Units by which the content is larger than the view; 0 along an axis that fits or does not scroll.
  Vec2 Overflow();
  // Right and up, in units.
  void ScrollBy(Vec2 units);
  // The position nearest to the present one at which all of something in the content is in view.
  Vec2 PositionShowing(UiRect& target);
  virtual void Reveal(UiRect& target) { position = PositionShowing(target); }
  // Where the content lies in a view of this size.
  Rect PlaceContent(Vec2 view_size, Vec2 content_size);

  void OnCreate() override { rect().clip = true; }
  void OnFrame() override;
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override { dragging_ = false; }
  bool TakesDrag(Vec2 direction) override;
  void OnDrag(const Pointer& pointer) override;
  bool OnWheel(Vec2 notches) override;
  bool OnMove(Vec2 direction) override;
  bool Focusable() override;
  void PaintOver(UiPainter& painter) override;

 protected:
  bool dragging_ = false;
  Vec2 velocity_;  // Units a second with which it runs on after a drag.

 private:
  Vec2 overflow_;  // As last laid out.
};

// A scroll view that comes to rest on one of its content's children, each as wide as the view.
class Pager : public ScrollView {
 public:
  Pager();

  int page = 0;
  ActionList changed;  // When the player turns to another page; $ is its index.
  Event<int> on_changed;

  int PageCount() const;
  void GoTo(int index);
  // Both wrap around.
  void Next() { Turn(page + 1 < PageCount() ? page + 1 : 0); }
  void Previous() { Turn(page > 0 ? page - 1 : PageCount() - 1); }

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPointerUp(const Pointer& pointer) override;
  bool OnWheel(Vec2) override { return false; }
  bool OnMove(Vec2 direction) override;
  void Reveal(UiRect& target) override;
  void BeforeLayout() override;

 private:
  float RestingPosition() const;
  void Turn(int index);
};

}  // namespace zav

#include "platform/scene/describe.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/scroll_view.h"

// Behaviours that scroll and order lists.
namespace zav {

// Glides the scroll view beside it to keep the selected entry in view.
class AutoScrollRect : public Component {
 public:
  float scrollSpeed = 10;

  void OnFrame() override {
    Ui& ui = Use<Ui>();
    ScrollView& view = *Get<ScrollView>();
    // With the mouse it would pull against the wheel.
    const Ref<Object> selected = ui.using_keys() ? ui.Selected() : nullptr;
    if (!selected || selected->parent().get() != &view.content->object()) return;
    Ease(view.position, Vec2(0, view.PositionShowing(UiRect::Of(*selected)).y), scrollSpeed, dt());
  }
};
ZAV_COMPONENT(AutoScrollRect) { ZAV_FIELDS(scrollSpeed); }

// Turns the pages of the pager beside it.
class AutoScroll_Snap : public Component {
 public:
  float Start_Seconds = 5;
  float Repeat_Seconds = 5;

  void ChangePage() { Get<Pager>()->Next(); }
  void OnFirstFrame() override {
    Every(Start_Seconds, Repeat_Seconds, [this] { ChangePage(); });
  }
};
ZAV_COMPONENT(AutoScroll_Snap) {
  ZAV_FIELDS(Start_Seconds, Repeat_Seconds);
  ZAV_ACTIONS(ChangePage);
}

// Glides to a position each time it is shown.
class ScrollToEnd : public Component {
 public:
  Ref<ScrollView> scrollRect;  // Unset for the one beside it.
  Vec2 scroll_to;
  float lerpSpeed = 5;
  bool isLerping = true;

  void OnActivate() override { isLerping = true; }

  void OnFrame() override {
    if (!isLerping) return;
    ScrollView& view = scrollRect ? *scrollRect : *Get<ScrollView>();
    const Vec2 target(view.horizontal ? scroll_to.x : view.position.x,
                      view.vertical ? scroll_to.y : view.position.y);
    Ease(view.position, target, lerpSpeed, clock().unscaled_delta);
    isLerping = Distance(view.position, target) >= 0.001f;
    if (!isLerping) view.position = target;
  }
};
ZAV_COMPONENT(ScrollToEnd) { ZAV_FIELDS(scrollRect, scroll_to, lerpSpeed, isLerping); }

// Comes to the front each time it is shown.
class SetLastChild : public Component {
 public:
  void OnActivate() override {
    if (object().parent()) object().SetSiblingIndex(object().parent()->ChildCount() - 1);
  }
};
ZAV_COMPONENT(SetLastChild) {}

// A column with its last child on top.
class ReverseVerticalLayoutGroup : public Flow {
 public:
  bool reversed() const override { return true; }
};
ZAV_COMPONENT(ReverseVerticalLayoutGroup) { type.Base<Flow>(); }

}  // namespace zav

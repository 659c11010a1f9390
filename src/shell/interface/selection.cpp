#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"

// Behaviours that set or follow the focus.
namespace zav {

class SelectMe : public Component {
 public:
  void OnActivate() override { Use<Ui>().Select(object()); }
};
ZAV_COMPONENT(SelectMe) {}

// Holds the focus on the button, or the scroll view, beside it.
class FocusOnMeUI : public Component {
 public:
  bool constant = false;
  bool Button = false;
  bool Scroll = false;

  void OnFrame() override {
    if (constant && ((Button && Get<zav::Button>()) || (Scroll && Get<ScrollView>())))
      Use<Ui>().Select(object());
  }
};
ZAV_COMPONENT(FocusOnMeUI) { ZAV_FIELDS(constant, Button, Scroll); }

// A picture that glides to the selected widget.
class CursorUI : public UiComponent {
 public:
  Vec2 Offset;  // Canvas units.
  Ref<Widget> Selected;

  void OnFirstFrame() override {
    Every(0, 0.1f, [this] { UpdateTarget(); });
  }

  void OnStep() override {
    if (!Selected) return;
    Vec2 position = rect().ScreenPosition();
    Ease(position, Selected->rect().ScreenPosition() + Offset * rect().canvas()->Scale(), 10, dt());
    rect().SetScreenPosition(position);
  }

 private:
  void UpdateTarget() {
    // Asking also moves a selection that is missing or hidden to a widget in view.
    const Ref<Object> selected = Use<Ui>().Selected();
    if (!selected) return;
    for (const char* ignored : {"OnClickedButton", "CloseButton", "SkipButton"}) {
      if (selected->name() == ignored) return;
    }
    Selected = selected->Get<Widget>();
    LogInfo("X: {}", selected->name());
  }
};
ZAV_COMPONENT(CursorUI) { ZAV_FIELDS(Offset, Selected); }

}  // namespace zav

#include "garage/choices.h"
#include "garage/tuning/game_store_manager.h"
#include "platform/scene/describe.h"
#include "platform/ui/events/pointer_target.h"
#include "platform/ui/sprite.h"
#include "race/main_camera.h"

namespace zav {

// On an entry of the parts store: at home only those that are owned are offered.
class TunningBoxButtonScript : public Component {
 public:
  std::string Type;  // The name of a price list.
  int id = 0;
  bool Bought = false;
  Ref<Object> owned_mark;

  void OnFrame() override {
    GameStoreManager& store = *OnMainCamera<GameStoreManager>(world());
    Bought = store.Owns(Type, id);
    Show(owned_mark, Bought);
    if (store.ShowOnlyBoughtItems && !Bought) object().SetActive(false);
  }
};
ZAV_COMPONENT(TunningBoxButtonScript) { ZAV_FIELDS(Type, id, Bought, owned_mark); }

// Tells TunButtonsSettings what the pointer is doing to an entry.
class PointerState : public PointerTarget {
 public:
  void OnPointerEnter() override { hovered = true; }
  void OnPointerExit() override { hovered = false; }
  void OnPointerDown(const Pointer&) override { pressed = true; }
  void OnPointerUp(const Pointer&) override { pressed = false; }
  void OnDeactivate() override { hovered = pressed = false; }

  bool hovered = false, pressed = false;
};
ZAV_COMPONENT(PointerState) {}

// Gives all the store's entries their colours.
class TunButtonsSettings : public Component {
 public:
  Color normalColorf, highlightedColorf, pressedColorf;

  void OnFrame() override {
    for (const Ref<Object>& entry : world().FindAllWithTag("BoxTuningButton")) {
      const PointerState& state = *entry->Get<PointerState>();
      entry->Get<Sprite>()->color = state.pressed   ? pressedColorf
                                    : state.hovered ? highlightedColorf
                                                    : normalColorf;
    }
  }
};
ZAV_COMPONENT(TunButtonsSettings) { ZAV_FIELDS(normalColorf, highlightedColorf, pressedColorf); }

}  // namespace zav

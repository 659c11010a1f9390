#include "platform/scene/describe.h"
#include "race/menu/in_game_main_menu.h"

namespace zav {

// Hands a map's own displays to the race canvas once that has arrived, so that they come and go with the
// ride's other displays. Until then they lie below no canvas, and are not drawn.
class JoinRaceCanvas : public Component {
 public:
  std::string holder;  // The name of the object there that takes them.

  void OnFrame() override {
    const Ref<InGame_MainMenu> menu = InGame_MainMenu::Find(world());
    if (!menu) return;
    object().SetParent(menu->object().FindDescendant(holder), Keep::kLocalPose);
    SetEnabled(false);
  }
};

ZAV_COMPONENT(JoinRaceCanvas) { ZAV_FIELDS(holder); }

}  // namespace zav

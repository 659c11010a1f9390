#include <array>

#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widgets/button.h"

namespace zav {

// A way online that only the maps made for riding together allow.
class MultiPlayerUIButton : public Component {
 public:
  void OnFirstFrame() override {
    static constexpr std::array<std::string_view, 6> kOnlineMaps = {
        "KMotocross1", "Motocross_3", "Supermoto2", "supermototrackkestrin1", "Motocross2", "SnowCross"};
    const std::string& scene = world().scenes().active().name();  // Compared exactly, case and all.
    const bool allowed = std::ranges::find(kOnlineMaps, scene) != kOnlineMaps.end();
    if (const Ref<Button> button = Get<Button>()) button->interactable = allowed;
  }
};
ZAV_COMPONENT(MultiPlayerUIButton) {}

}  // namespace zav

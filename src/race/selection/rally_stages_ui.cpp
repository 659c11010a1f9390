#include "platform/scene/describe.h"
#include "platform/ui/widgets/button.h"
#include "race/progress.h"

namespace zav {

// Opens the stage buttons up to the unlocked stage, and marks the first one that is still locked.
class RallyStagesUI : public Component {
 public:
  int StageLevel = 0;
  List<Ref<Button>> Buttons;

  void CheckProgress() {
    StageLevel = UnlockedStage(world());
    UpdateUI();
  }

  void UpdateUI() {
    constexpr int kMarkerChild = 6;
    for (int stage = 0; stage < Buttons.Count(); ++stage) {
      Buttons[stage]->interactable = stage <= StageLevel;
      Buttons[stage]->object().Child(kMarkerChild).SetActive(stage - 1 == StageLevel);
    }
  }

  void OnFirstFrame() override { CheckProgress(); }
};

ZAV_COMPONENT(RallyStagesUI) { ZAV_FIELDS(StageLevel, Buttons); }

}  // namespace zav

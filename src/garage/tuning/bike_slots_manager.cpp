/*
 * Lets the player step through the saved bike slots, see the bike in each and leave for a scene
 * with the chosen one. OnFirstFrame gathers and labels the buttons before it shows the stored
 * slot; after that SelectSlot and ChangeSlot both end in ShowSlot. That method keeps garage_slot
 * and the static SaveManager::slot_s equal, swaps the bike in the scene and then tells the
 * SaveManager.
 */
#include <algorithm>

#include "garage/choices.h"
#include "garage/tuning/save_manager.h"
#include "garage/tuning/tuning_menu_handler.h"
#include "platform/render/thumbnails.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "shell/loading/load_un_load.h"

namespace zav {

// The slot picker, beside a SaveManager.
class BikeSlotsManager : public Component {
 public:
  int garage_slot = 0;
  Ref<Text> Slot_UI;
  List<Ref<Sprite>> SlotButtonBikeButton_UI;
  List<Asset<Template>> BikeModel;  // These three by bike type.
  List<Asset<Template>> pictured;
  List<std::string> type_names;

  void OnFirstFrame() override {
    List<Ref<Object>> buttons = world().FindAllWithTag("SlotButton");
    // A button's place among its siblings decides its slot, because SetUINames uses the index in
    // this list as the slot number.
    std::ranges::stable_sort(buttons, {}, [](const Ref<Object>& button) { return button->SiblingIndex(); });
    for (const Ref<Object>& button : buttons) SlotButtonBikeButton_UI.push_back(button->Get<Sprite>());
    SetUINames();
    ShowSlot(SaveManager::slot_s);
  }

  void SetUINames() {
    constexpr Color kEmptyColor = Color::Hex(0x323232, 110 / 255.0f);
    for (int slot = 0; slot < SlotButtonBikeButton_UI.Count(); ++slot) {
      Sprite& button = *SlotButtonBikeButton_UI[slot];
      const bool empty = CheckIfSlotIsEmpty(slot);
      const int type = ValidChoice(BikeModel, SaveManager::TypeIn(world(), slot));
      button.object().Child(0).Get<Text>()->text = empty ? "Empty" : type_names[type];
      button.color = empty ? kEmptyColor : kWhite;
      button.picture = empty ? nullptr : Use<Thumbnails>().Of(pictured[type]);
    }
  }

  bool CheckIfSlotIsEmpty(int slot) const {
    return SaveManager::TypeIn(world(), slot) == SaveManager::kEmpty;
  }

  void SelectSlot(int slot) {
    if (!CheckIfSlotIsEmpty(slot)) ShowSlot(slot);
  }

  // Zero steps back and any other value steps forward. The ends clamp, so a step back from slot 0
  // shows slot 0 again. Unlike SelectSlot, this can also land on an empty slot.
  void ChangeSlot(int direction) {
    ShowSlot(ClampInt(garage_slot + (direction != 0 ? 1 : -1), 0, SaveManager::kSlotCount - 1));
  }

  // Takes away the bike on show first, so that an empty slot leaves the garage without one.
  void InstBike(int type) {
    if (const Ref<Object> shown = world().FindWithTag("Garage_Bike")) {
      shown->SetActive(false);
      shown->Destroy();
    }
    if (type != SaveManager::kEmpty) world().Instantiate(*BikeModel[ValidChoice(BikeModel, type)]);
  }

  // Into the free-ride world, despite the name.
  void EnterTuning() { LeaveFor("game"); }
  void EnterWorkshop() { LeaveFor("game_Android"); }

 private:
  void LeaveFor(const std::string& scene) {
    SaveManager::Choose(world(), garage_slot);
    TuningMenuHandler::Place = "Home";
    LoadUnLoad::Main(world())->Load(scene, false);
  }

  void ShowSlot(int slot) {
    // Set first, because the SaveManager's ChangeSlot below is given no slot number.
    SaveManager::slot_s = garage_slot = slot;
    Slot_UI->text = std::to_string(slot);
    InstBike(SaveManager::TypeIn(world(), slot));
    Get<SaveManager>()->ChangeSlot();
  }
};

ZAV_COMPONENT(BikeSlotsManager) {
  ZAV_FIELDS(garage_slot, Slot_UI, BikeModel, pictured, type_names);
  ZAV_ACTIONS(SelectSlot, ChangeSlot, EnterTuning, EnterWorkshop);
}

}  // namespace zav

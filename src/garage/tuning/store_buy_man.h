#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class Object;
class Text;

// The dealer, beside a MoneyXpUI. A bike that is bought goes into the first empty slot.
class StoreBuyMan : public Component {
 public:
  List<int> slots;  // The bike type in each.
  List<Ref<Text>> SlotTextUI;
  int Bike = 0;  // The type on show.
  List<Ref<Object>> BikesModels;
  List<std::string> Bike_title, short_titles;
  List<float> Price_Bike;
  Ref<Text> Bike_title_UI, Price_UI;

  void OnCreate() override;
  void OnFirstFrame() override;

  void loadslots();
  void SetSlotsToUI();
  void updateInfo();
  void ChangeBike(int id);
  void changeBikeButton(bool forward);
  void SelecteBike(int id);
  void BuyButton();
  void LoadScene(const std::string& scene);

  // These two are for developers.
  void ClearSlot(int id);
  void ChangeSlot(int slot, int type);
};

}  // namespace zav

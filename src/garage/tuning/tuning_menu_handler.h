#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class Bike_Parts;
class ScrollView;
class Text;

// The pages of the tuning garage, on its camera.
class TuningMenuHandler : public Component {
 public:
  static constexpr int kFrontSuspensionPage = 7;
  static constexpr int kRearSuspensionPage = 18;

  // Where the player arrives: "Home" offers only owned parts, "TuningStore" all of them.
  static inline std::string Place = "Home";

  int MenuTun = 0;           // The page; 0 is the overview.
  List<Ref<Object>> Parts;   // The pages, each named as its title.
  List<Ref<Object>> Extras;  // One for each view of the camera.
  List<Ref<Object>> SideMenus;
  List<Ref<Object>> Garages;
  Ref<Object> BuyPartsButton_UI;
  Ref<Bike_Parts> TuningBike;
  Ref<ScrollView> BottomScroll;
  float ScrollPixelAmount = 200;
  std::string extrasUIshow, PartsUIshow;
  Ref<Text> view_title;

  void OnFirstFrame() override;
  void OnFrame() override;
  void LoadBike();
  void changeMenu(int page);
  void changeMenuAuto(bool back);
  // Back to the overview, saving the wallet and the slot.
  void finald();
  void OnScreenButton() { finald(); }
  void SwapToBuy();
  void ButtonsChange();
  // Saves and loads a scene, unless something waits to be paid for.
  void Leave(const std::string& scene);

 private:
  bool AsksForPayment();
  void ShowExtra();
  void OpenGarage(bool only_bought);
};

}  // namespace zav

/*
 * Switches tabs in the garage's parts and gear stores. Tab changes go through Open, which first
 * has the concrete store's Returning settle the tab being left, then records the new name, moves
 * the camera and shows the matching scroll and button looks. Current_Menu carries the state
 * between the two: Returning empties it, so a second call in a row finds no open tab and does not
 * reset or save again.
 */
#include "garage/store/store_tabs.h"

#include "bike/rider/rider.h"
#include "garage/catalogue/motocross_garage.h"
#include "garage/choices.h"
#include "garage/store/marketplace_script.h"
#include "platform/scene/describe.h"
#include "race/main_camera.h"
#include "shell/sound/menu_sound_effects.h"

namespace zav {
namespace {

constexpr int kStandingPose = 0;
constexpr int kNumberPose = 1;

}  // namespace

ZAV_COMPONENT(StoreTabs) {
  ZAV_FIELDS(Current_Menu, buttons, scrolls, Buying_Panel);
  ZAV_ACTIONS(Returning);
}

ZAV_COMPONENT(BikePartsSelectionMenus) {
  type.Base<StoreTabs>();
  ZAV_ACTIONS(ChangeToGraphic, ChangeToExhaust, ChangeToRims, ChangeToTires, ChangeToGuards);
}

ZAV_COMPONENT(GearSuitStore_UI_Controller) {
  type.Base<StoreTabs>();
  ZAV_FIELDS(IAPShop_Panel, Rider_Mo);
  ZAV_ACTIONS(ChangeToHelmet, ChangeToGoggles, ChangeToSuit, ChangeToInfo);
}

MotocrossGarage& StoreTabs::Garage() const { return *OnMainCamera<MotocrossGarage>(world()); }

void StoreTabs::Open(const Tab& tab) {
  // Must come before Current_Menu is overwritten, since the override decides from the old name
  // what to reset or save.
  Returning();
  Current_Menu = tab.name;
  if (tab.sound_group) Garage().Get<MarketplaceScript>()->BuySoundEffect = tab.sound_group;
  Garage().CameraPlayAnim(tab.shot);
  Buying_Panel->SetActive(false);
  ShowOnly(scrolls, tab.index);
  for (int i = 0; i < buttons.Count(); ++i) {
    buttons[i]->Child(0).SetActive(i != tab.index);
    buttons[i]->Child(1).SetActive(i == tab.index);
  }
}

void BikePartsSelectionMenus::ChangeToTires() {
  Open({3, "Tires", "Garage_Tires", "Parts"});
  Garage().SetDirtyTires(0);
}

void BikePartsSelectionMenus::Returning() {
  const std::string left = std::exchange(Current_Menu, "");
  if (left.empty()) return;
  if (left == "Graphic") {
    Garage().ResetSkinSelection();
  } else if (left == "Exhaust") {
    Garage().ResetExhaustSelection();
  } else {
    // Rims, Tires and Guards have no reset of their own here; leaving them saves the bike instead.
    Garage().SaveBike();
  }
  Buying_Panel->SetActive(false);
}

void GearSuitStore_UI_Controller::OnActivate() {
  ChangeToHelmet();
  Pose(kStandingPose, false);
}

void GearSuitStore_UI_Controller::ChangeToInfo() {
  Open({3, "Info", "Garage_BackNumber", nullptr});
  Pose(kNumberPose, false);
}

void GearSuitStore_UI_Controller::Returning() {
  const std::string left = std::exchange(Current_Menu, "");
  IAPShop_Panel->SetActive(false);
  if (left.empty()) return;
  // The info tab leaves only a pose to undo, so it skips the resets and the sound.
  if (left == "Info") return Pose(kStandingPose, true);
  if (left == "Helmet") Garage().ResetHelmetSelection();
  if (left == "Suit") Garage().ResetSuitSelection();
  if (left == "Goggles") Garage().ResetGoggleSelection();
  Buying_Panel->SetActive(false);
  Garage().Get<MenuSoundEffects>()->PlayEffect(MenuSoundEffects::kGearBought);
}

void GearSuitStore_UI_Controller::Pose(int pose, bool instant) {
  // The trigger is given only `instant`, so the pose has to be in trick_id before the call.
  Rider& rider = *Rider_Mo->Get<Rider>();
  rider.trick_id = pose;
  rider.GarageAnimationsTrigger(instant);
}

}  // namespace zav

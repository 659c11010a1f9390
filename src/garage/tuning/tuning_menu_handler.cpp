/*
 * Moves the player through the pages of the tuning garage and keeps the store, the side menus and
 * the bike's outer body in step with the page. All page changes go through changeMenu, which
 * refuses to move while the store's Buy is set and shows the payment dialog instead. Going back to
 * the overview with finald also saves, first the store's data and then the slot. Place is static,
 * so the scene that leads here can set what will be on offer.
 */
#include "garage/tuning/tuning_menu_handler.h"

#include <algorithm>

#include "garage/choices.h"
#include "garage/scenery/camera_transform_script.h"
#include "garage/tuning/colorize_material.h"
#include "garage/tuning/game_store_manager.h"
#include "garage/tuning/save_manager.h"
#include "platform/assets/text.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"
#include "shell/loading/load_un_load.h"

namespace zav {
namespace {

// Indices into SideMenus, which therefore needs at least five entries.
enum SideMenu { kOverviewMenu = 1, kSuspensionMenu = 2, kPartMenu = 4 };

}  // namespace

ZAV_COMPONENT(TuningMenuHandler) {
  ZAV_FIELDS(Place, MenuTun, Parts, Extras, SideMenus, Garages, BuyPartsButton_UI, ScrollPixelAmount,
             extrasUIshow, PartsUIshow, view_title);
  ZAV_ACTIONS(changeMenu, changeMenuAuto, finald, OnScreenButton, SwapToBuy, Leave);
}

void TuningMenuHandler::OnFirstFrame() {
  // Comes first because changeMenu uses TuningBike.
  LoadBike();
  changeMenu(0);
  ShowExtra();
  if (Place == "Home" || Place == "TuningStore") OpenGarage(Place == "Home");
}

void TuningMenuHandler::OnFrame() {
  extrasUIshow = ToUpper(Extras[Get<CameraTransformScript>()->pick]->name());
  view_title->text = extrasUIshow;
  PartsUIshow = Parts[MenuTun]->name();
  BottomScroll = Parts[MenuTun]->GetInChildren<ScrollView>();
  // The title of the open page, in capitals, tells the store which category to deal with, so
  // renaming a page object also changes the category.
  Get<GameStoreManager>()->Categ = ToUpper(PartsUIshow);
  ButtonsChange();
}

void TuningMenuHandler::LoadBike() { TuningBike = world().FindWithTag("Parts_Manager")->Get<Bike_Parts>(); }

void TuningMenuHandler::ShowExtra() { ShowOnly(Extras, Get<CameraTransformScript>()->pick); }

void TuningMenuHandler::OpenGarage(bool only_bought) {
  Show(Garages[0]);
  Get<GameStoreManager>()->ShowOnlyBoughtItems = only_bought;
  Show(BuyPartsButton_UI, only_bought);
}

void TuningMenuHandler::SwapToBuy() {
  Place = "TuningStore";
  OpenGarage(false);
}

// Opens the dialog again on each refused attempt, so the player sees why nothing moves.
bool TuningMenuHandler::AsksForPayment() {
  GameStoreManager& store = *Get<GameStoreManager>();
  if (store.Buy) store.BuyingDialog(true);
  return store.Buy;
}

void TuningMenuHandler::changeMenu(int page) {
  Show(TuningBike->ExternalBody);
  if (AsksForPayment()) return;
  MenuTun = ValidChoice(Parts, page);
  ShowOnly(Parts, MenuTun);
  // The materials and the item description belong to the page just left, so they are dropped.
  Get<ColorizeMaterial>()->MainMaterials.clear();
  Get<GameStoreManager>()->ItemDescr.clear();
  // The outer body is hidden on both suspension pages; the line at the top of this method brings
  // it back even if the change of page is then refused.
  Show(TuningBike->ExternalBody, MenuTun != kFrontSuspensionPage && MenuTun != kRearSuspensionPage);
  Show(SideMenus[kPartMenu], MenuTun != 0);
  Show(SideMenus[kOverviewMenu], MenuTun == 0);
  Show(SideMenus[kSuspensionMenu], MenuTun == kFrontSuspensionPage);
}

// Several page numbers lead to the exhausts; turning the pages shows them once.
void TuningMenuHandler::changeMenuAuto(bool back) {
  int page = MenuTun;
  do {
    page = Neighbour(page, !back, Parts.Count());
  } while (std::ranges::find(Parts, Parts[page]) - Parts.begin() != page);
  changeMenu(page);
}

void TuningMenuHandler::finald() {
  GameStoreManager& store = *Get<GameStoreManager>();
  store.PartsFind();
  store.SaveStuff();
  // The slot's record would take in the variant that has not been paid for.
  if (AsksForPayment()) return;
  ShowExtra();
  changeMenu(0);
  Get<SaveManager>()->SaveCurrentSlot();
}

void TuningMenuHandler::Leave(const std::string& scene) {
  finald();
  // finald returns nothing, so Buy is read again: if it is still set, the slot was not saved and
  // the scene must stay.
  if (!Get<GameStoreManager>()->Buy) Get<LoadUnLoad>()->Load(scene, false);
}

void TuningMenuHandler::ButtonsChange() {
  const Input& input = Use<Input>();
  // Left gives 1, right gives -1, and both together cancel out. With the default amount, left
  // scrolls by -200.
  const int direction = input.Pressed(Key::kLeft) - input.Pressed(Key::kRight);
  if (BottomScroll && direction != 0) BottomScroll->ScrollBy({-direction * ScrollPixelAmount, 0});
}

}  // namespace zav

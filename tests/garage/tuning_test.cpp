/*
 * Drives the tuning garage and the dealer through their menus and checks what ends up in the
 * preferences: cash, owned parts, picks per slot and the bikes themselves. SetUp stores a bike in
 * slot 0 and 5000 in cash, and Enter then loads a scene that starts from those records. Most
 * checks read the stored values rather than what is on screen. The last two tests kill a forked
 * copy of the game in the middle of a purchase to show that cash and goods change together or not
 * at all.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "bike/ride/ride.h"
#include "garage/scenery/camera_transform_script.h"
#include "garage/tuning/colorize_material.h"
#include "garage/tuning/game_store_manager.h"
#include "garage/tuning/money_xp_ui.h"
#include "garage/tuning/price_lists.h"
#include "garage/tuning/save_manager.h"
#include "garage/tuning/store_buy_man.h"
#include "garage/tuning/tune_performance.h"
#include "garage/tuning/tuning_menu_handler.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "shell/settings/preference_codec.h"
#include "support/menu_test.h"

namespace zav {
namespace {

using Store = GameStoreManager;

// Serves both to open the page and to compare with MenuTun, which is back at 0 once the page is
// closed.
constexpr int kFrontWheelPage = 4;

class TuningTest : public MenuTest {
 protected:
  void SetUp() override {
    preferences().SetInt("biketype_slot_0", 0);
    SetCash(5000);
  }
  void Enter(const char* scene = "game_Android", const char* place = "TuningStore") {
    // Set before the scene loads, so that the scene starts in the right place.
    TuningMenuHandler::Place = place;
    LoadScene(scene);
    RunSeconds(4);
  }
  void Open(int page) {
    menu().changeMenu(page);
    RunFrames(2);
  }
  // Cash is stored in a converted form, so it has to be written and read through this pair of
  // helpers.
  void SetCash(float cash) { preferences().SetFloat("GameStore_Cash", Store::ConvertMoneyValue(cash)); }
  float StoredCash() { return Store::DecodeMoneyValue(preferences().GetFloat("GameStore_Cash")); }
  Preferences& preferences() { return world().Use<Preferences>(); }
  TuningMenuHandler& menu() { return The<TuningMenuHandler>("Main Camera"); }
  Store& store() { return The<Store>("Main Camera"); }
  TunePerformance& upgrades() { return The<TunePerformance>("Main Camera"); }
  Bike_Parts& parts() { return *store().PartManager; }
};

TEST_F(TuningTest, EachUpgradeIsPaidOnceAtItsOwnPriceUpToItsTop) {
  Enter();
  Open(kFrontWheelPage);
  float cash = 5000;
  for (int level = 1; level <= 7; ++level) {
    upgrades().UpgradeButton(0);
    store().Buying(true);
    store().Buying(true);
    // Six levels cost 200 + 400 + 600 + 800 + 1000 + 1200 = 4200 and leave 800. The second
    // confirmation in each round and the whole seventh round must cost nothing.
    if (level <= 6) cash -= 200 * level;
    preferences().Reload();
    EXPECT_EQ(StoredCash(), cash);
    EXPECT_EQ(preferences().GetInt("engine_int_0"), std::min(level, 6));
  }
  const Ride& ride = *upgrades().Bike->Get<Ride>();
  EXPECT_EQ(ride.Engine_Hp, ride.Engine_Default_Hp + 12);
  EXPECT_FALSE(store().Buy);
}

TEST_F(TuningTest, AVariantThatIsNotPaidForIsNeverSaved) {
  SetCash(300);
  Enter();
  Open(kFrontWheelPage);
  Click("Five-spoke");
  Click("Done");
  EXPECT_EQ(preferences().GetInt("PartManager_slot_00"), 0);
  Click("Buy");  // It costs all there is, and the store wants some left over.
  Click("Done");
  EXPECT_EQ(parts().wheel_front_pick, 0);
  EXPECT_EQ(StoredCash(), 300);
  EXPECT_EQ(menu().MenuTun, 0);
}

TEST_F(TuningTest, EveryPageSellsVariantsThatTheBikeHas) {
  // Enough experience and cash that neither can be the reason for a refused sale.
  preferences().SetInt("GameStore_Experience", 15001);
  SetCash(1e6);
  Enter();
  for (int page = 0; page < menu().Parts.Count(); ++page) {
    Open(page);
    const PriceList* list = PriceListOf(page);
    if (!list || list->kind == PartKind::kMudguard) continue;
    const auto entries = menu().Parts[page]->GetAllInChildren<Button>();
    ASSERT_GE(entries.Count(), 3) << page;
    // A button's place on the page doubles as its variant number, so reordering the entries would
    // sell the wrong part.
    for (const int variant : {1, 2}) {
      EXPECT_TRUE(entries[variant]->interactable) << page;
      entries[variant]->Press();
      store().Buying(true);
      EXPECT_EQ(parts().Pick(list->kind), variant) << page;
      EXPECT_TRUE(store().Owns(list->name, variant)) << page;
    }
  }
}

TEST_F(TuningTest, TiersOpenWithExperienceAndHomeOffersOnlyWhatIsOwned) {
  // The tier opens above 2000, not at it.
  for (const auto& [experience, status] : {std::pair(2000, Clickable::kDisabled), {2001, Clickable::kYes}}) {
    preferences().SetInt("GameStore_Experience", experience);
    Enter();
    Open(kFrontWheelPage);
    EXPECT_EQ(FindClickPoint(world(), "Tri-blade").status, status);
  }
  // Two entries mark the first two variants as owned. Five-spoke is variant 1 and is offered at
  // home; Tri-blade has no entry and has to be bought.
  PreferenceCodec::SetFloats(preferences(), "Store_RimFrontPrices_0", {-1, -1});
  Enter("game_Android", "Home");
  Open(kFrontWheelPage);
  EXPECT_TRUE(Shows("Five-spoke"));
  EXPECT_FALSE(Shows("Tri-blade"));
  Click("Buy parts");
  Click("Tri-blade");
  EXPECT_TRUE(Shows("700$"));
}

TEST_F(TuningTest, TheSlotsRecordHoldsOverTheMainGaragesPicks) {
  preferences().SetInt("Exhaust0", 1);
  // The key ends in the slot and then the part, with nothing between them: 011 is part 11 of slot
  // 0. That 2 must win over the 1 stored for the main garage, and the picks of 99 must fall back
  // to 0.
  preferences().SetInt("PartManager_slot_011", 2);
  preferences().SetInt("PartManager_slot_02", 1);
  preferences().SetInt("PartManager_slot_07", 99);
  preferences().SetInt("PartManager_slot_022", 99);
  preferences().SetFloat("boukset_slot_0", 0.2f);
  Enter();
  EXPECT_EQ(parts().exhaust_pick, 2);
  EXPECT_EQ(parts().tire_front_pick, 1);
  EXPECT_EQ(parts().sela_pick, 0);
  EXPECT_EQ(parts().graphic_pick, 0);
  EXPECT_NEAR(parts().boukala_gizmo->local_position().z - parts().boukala_setting.z, 0.2f, 0.001f);
}

TEST_F(TuningTest, EachSetOfSlidersPaintsItsOwnMaterialAndThePaintIsKept) {
  Enter();
  Open(kFrontWheelPage);
  Click("Stock");
  const auto materials = The<ColorizeMaterial>("Main Camera").MainMaterials;
  const float rim_red = materials[0]->color().r;
  // Hue 0 with full colour and full light is pure red, the value expected after the second visit.
  for (const auto& [slider, value] : {std::pair("Hue1", 0.0f), {"Colour1", 1}, {"Light1", 1}}) {
    The<Slider>(slider).SetValue(value);
  }
  Click("Done");
  // Wipes the paint from the material, so the red seen after entering again can only come from
  // storage.
  materials[1]->SetColor(kBlack);
  Enter();
  EXPECT_NEAR(materials[0]->color().r, rim_red, 1e-4f);
  EXPECT_EQ(materials[1]->color(), (Color{1, 0, 0, 1}));
}

TEST_F(TuningTest, SwipesTurnTheViewAndPartsCanBeClicked) {
  Enter();
  Drag({900, 200}, {1100, 200});
  EXPECT_EQ(The<CameraTransformScript>("Main Camera").pick, 3);
  Drag({1100, 200}, {900, 200});
  // Lets the view come to rest, since the wheel's place on the screen is worked out from the
  // camera on the next line.
  RunSeconds(2);
  const Vec2 wheel = Camera::Main(world())->WorldToScreen({0, 0.41f, 1.45f});
  // A drag that ends where it began counts as a click.
  Drag(wheel, wheel);
  EXPECT_EQ(menu().MenuTun, kFrontWheelPage);
  Drag({700, 300}, {700, 500});
  EXPECT_EQ(menu().MenuTun, 0);
}

TEST_F(TuningTest, WithNoBikeTheGarageSendsThePlayerToTheDealerWithTheStartingCash) {
  // Also removes the bike and cash from SetUp, so the 5000 shown later is what the dealer hands a
  // new player.
  preferences().DeleteAll();
  Enter();
  Click("To the dealer");
  RunSeconds(7);
  EXPECT_TRUE(Shows("5000"));
  EXPECT_EQ(SaveManager::TypeIn(world(), 0), SaveManager::kEmpty);
}

TEST_F(TuningTest, TheDealerFillsTheFirstEmptySlotAndChargesNothingWhenThereIsNone) {
  for (int slot = 0; slot < SaveManager::kSlotCount; ++slot) SaveManager::PutBikeIn(world(), slot, 0);
  Enter("Dealer");
  Click("Buy");
  EXPECT_EQ(StoredCash(), 5000);

  SaveManager::ClearRecord(world(), 6);
  SetCash(3000);
  Enter("Dealer");
  // The second bike costs exactly 3000. Unlike the parts store, the dealer lets the player spend
  // everything.
  Click("NextBike");
  Click("Buy");
  EXPECT_EQ(StoredCash(), 0);
  EXPECT_EQ(SaveManager::TypeIn(world(), 6), 1);
  EXPECT_EQ(preferences().GetInt("LastSlot"), 6);
}

TEST_F(TuningTest, ADealerStoppedAtAnyMomentKeepsEitherTheCashOrTheBike) {
  const int last = SaveManager::kSlotCount - 1;
  for (int slot = 0; slot < last; ++slot) SaveManager::PutBikeIn(world(), slot, 0);
  Enter("Dealer");
  Click("NextBike");
  StoreBuyMan& dealer = The<StoreBuyMan>("Main Camera");
  MoneyXpUI& wallet = The<MoneyXpUI>("Main Camera");
  Random random(11);
  int bought = 0;
  for (int round = 0; round < 200; ++round) {
    SetCash(3000);
    SaveManager::ClearRecord(world(), last);
    // The dealer and the wallet keep their own copies of the records, which must match the reset
    // before the process is copied.
    dealer.loadslots();
    wallet.LoadInfo();
    // The child buys in its own copy of memory and shares only the stored files, so the parent can
    // go on using the scene whatever happens to the child.
    const pid_t child = fork();
    if (child == 0) {
      dealer.BuyButton();
      // Leaves at once, without running the exit handlers that the child inherited from the test
      // program.
      _exit(0);
    }
    usleep(random.Int(0, 3000));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so nothing can still be writing when the files are
    // read.
    waitpid(child, nullptr, 0);
    preferences().Reload();
    const bool has_bike = SaveManager::TypeIn(world(), last) == 1;
    ASSERT_EQ(StoredCash(), has_bike ? 0 : 3000) << round;
    if (has_bike) {
      ASSERT_EQ(preferences().GetInt("LastSlot"), last) << round;
    }
    bought += has_bike;
  }
  // Some were stopped before the purchase and some after it.
  EXPECT_GT(bought, 0);
  EXPECT_LT(bought, 200);
}

TEST_F(TuningTest, APartStoppedAtAnyMomentWhileBoughtIsEitherUnpaidOrPaidOwnedAndFitted) {
  Enter();
  Open(kFrontWheelPage);
  Click("Five-spoke");
  Random random(12);
  int bought = 0;
  for (int round = 0; round < 200; ++round) {
    SetCash(5000);
    preferences().Delete("Store_RimFrontPrices_0");
    preferences().SetInt("PartManager_slot_00", 0);
    // A child killed before it writes anything must leave 5000 on disk for the reload below, so
    // the reset has to be stored before the fork.
    ASSERT_TRUE(preferences().Save());
    const pid_t child = fork();
    if (child == 0) {
      // The wheel clicked before the loop is still chosen in each child, because the fork copies
      // that state.
      store().Buying(true);
      _exit(0);
    }
    usleep(random.Int(0, 3000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    preferences().Reload();
    const bool paid = StoredCash() == 4700;
    ASSERT_TRUE(paid || StoredCash() == 5000) << round;
    const std::vector<float> prices = PreferenceCodec::GetFloats(preferences(), "Store_RimFrontPrices_0");
    // The price list was deleted for this round, so it may be empty when nothing was bought; the
    // size is checked before entry 1 is read.
    ASSERT_EQ(prices.size() > 1 && prices[1] == Store::kOwned, paid) << round;
    ASSERT_EQ(preferences().GetInt("PartManager_slot_00"), paid ? 1 : 0) << round;
    bought += paid;
  }
  EXPECT_GT(bought, 0);
  EXPECT_LT(bought, 200);
}

}  // namespace
}  // namespace zav

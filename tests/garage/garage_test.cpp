/*
 * Runs the main garage as a player would meet it: preferences and the save are filled first, then
 * Enter loads the scene and gives it four seconds to settle before its components are called or
 * its buttons clicked. The fixture looks components up afresh on each call, so a test may enter
 * several times. Covered are stored choices, colours, lettering, buying with game cash, the store
 * for real purchases, rewards for links and the skin editor.
 */
#include "account/links/redirect_window.h"
#include "account/save/local_save.h"
#include "garage/catalogue/motocross_garage.h"
#include "garage/jersey/load_body_render.h"
#include "garage/parts/bike_parts.h"
#include "garage/purchases/iap_my_manager.h"
#include "garage/store/marketplace_script.h"
#include "platform/assets/image.h"
#include "platform/render/material.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/settings/preference_codec.h"
#include "support/menu_test.h"

namespace zav {
namespace {

class GarageTest : public MenuTest {
 protected:
  void Enter() {
    LoadScene("MotocrossGarage");
    RunSeconds(4);
  }
  Preferences& preferences() { return world().Use<Preferences>(); }
  LocalSave& save() { return world().Use<LocalSave>(); }
  MotocrossGarage& garage() { return The<MotocrossGarage>("Main Camera"); }
  MarketplaceScript& market() { return The<MarketplaceScript>("Main Camera"); }
  Bike_Parts& parts() { return The<Bike_Parts>("DisplayBike/Parts"); }
};

TEST_F(GarageTest, StoredChoicesOutOfRangeFallBackToTheFirst) {
  for (const int stored : {MotocrossGarage::kModPick, 99}) {
    for (const char* key : {"SelectedBike", "SkinSelect_0", "Rider_Suit", "Rider_Helmet", "Rider_Goggle",
                            "Exhaust0", "HandGuards0", "tire_front_pick_0", "tire_rear_pick_0"}) {
      preferences().SetInt(key, stored);
    }
    Enter();
    // The last entry reads the preference back: a bad bike number must be replaced in storage too,
    // not just ignored while loading.
    EXPECT_THAT(
        (std::array{garage().SelectedBike, garage().skin_select, garage().suit_select, garage().helmet_select,
                    garage().goggle_select, parts().exhaust_pick, parts().HandGuards_pick,
                    parts().tire_front_pick, parts().tire_rear_pick, preferences().GetInt("SelectedBike")}),
        testing::Each(0));
  }
}

TEST_F(GarageTest, EachBikeKeepsItsOwnColors) {
  const Color blue{0, 0, 1, 1};
  PreferenceCodec::SetColor(preferences(), "PlateNum_Color_7", blue);
  Enter();
  const Color stock_spokes = garage().AktinesMaterial->color();
  EXPECT_GT(stock_spokes.r * stock_spokes.a, 0.5f);
  EXPECT_EQ(garage().LoadBody_Script->Front_No->Get<Text>()->color, kBlack);
  // Brightness 0 makes the plate black, and the number on it must then turn from black to white.
  garage().ColorPlate_V_Float(0);
  garage().Color2_V_Float(0.1f);

  // Bike 7 must keep its own blue plate and stock spokes even when saved right after bike 0 was
  // repainted, and bike 0's changes must be there on return. A brightness of 0.1 allows red no
  // more than 0.1, hence the bound of 0.11 with some room for rounding.
  garage().PickBike(7);
  garage().SaveBike();
  EXPECT_EQ(PreferenceCodec::GetColor(preferences(), "PlateNum_Color_7"), blue);
  EXPECT_EQ(garage().AktinesMaterial->color(), stock_spokes);
  garage().PickBike(0);
  EXPECT_EQ(garage().LoadBody_Script->No_Color, kBlack);
  EXPECT_EQ(garage().LoadBody_Script->Front_No->Get<Text>()->color, kWhite);
  EXPECT_LT(garage().AktinesMaterial->color().r, 0.11f);
}

TEST_F(GarageTest, EveryBikeCanBeShownAndOnlyTheRallyBikeHasTheTower) {
  Enter();
  for (int id = 0; id < garage().BikeData.Count(); ++id) {
    garage().PickBike(id);
    RunFrames(1);
    EXPECT_EQ(garage().rally_extra->active(), id == 15);
    // A second child would mean that the previous bike's exhaust was left behind.
    ASSERT_EQ(parts().Exhaust_Parent->ChildCount(), 1) << id;
    EXPECT_TRUE(parts().Exhaust_Parent->Child(0).active()) << id;
  }
}

TEST_F(GarageTest, TheGarageShowsTheBikeAndTheRiderClean) {
  Enter();
  // Changes both values between two visits, so the second visit has to set them itself and can't
  // pass on what the first one left.
  garage().RiderMaterialRender->SetFloat("DirtAmount", 0);
  garage().BikeGarageMaterial->SetFloat("DirtAmount", 0);
  Enter();
  EXPECT_EQ(garage().RiderMaterialRender->GetFloat("DirtAmount"), Surface::kClean);
  EXPECT_EQ(garage().BikeGarageMaterial->GetFloat("DirtAmount"), Surface::kClean);
}

TEST_F(GarageTest, BusySuitsCarryNoLettering) {
  preferences().SetText("JerseyNumber", "27");
  Enter();
  // The order mixes plain and lettered suits, so the lettering has to come back after suit 3 and
  // go again after suit 0.
  for (const int suit : {3, 0, 4, 24, 25, 26}) {
    garage().SuitSelect(suit);
    const bool lettered = suit == 0 || suit == 24;
    EXPECT_EQ(garage().JerseyInfo[0]->active_self(), lettered) << suit;
    EXPECT_EQ(garage().LoadBody_Script->Side_1_No->Get<Text>()->text, lettered ? "27" : "") << suit;
  }
}

TEST_F(GarageTest, BuyingTakesTheWholePriceAndNoLess) {
  // 499.5 would pass if it were rounded to 500 first. The refused case comes first, as nothing
  // here takes item 42 away once it is bought. Only the first entry names std::pair; the list
  // takes its type from that one.
  for (const auto& [cash, bought] : {std::pair(499.5f, false), {500, true}}) {
    save().SetFloat("Cash", cash);
    Enter();
    market().SetPrice(500);
    market().Checking(42);
    market().BuyButton();
    EXPECT_EQ(market().checkifowned(42), bought);
    EXPECT_EQ(market().BuyingPanel->active(), !bought);
    EXPECT_EQ(save().GetFloat("Cash"), bought ? 0 : cash);
  }
}

TEST(CashDigits, AnyStoredAmountIsShown) {
  // Huge amounts stop at 9 quadrillion either way, which is below 2^53, so a double still holds
  // that whole number exactly. Not-a-number shows as 0.
  for (const auto& [amount, shown] : {std::pair(1234567.4, "1,234,567"),
                                      {-1500.0, "-1,500"},
                                      {0.0, "0"},
                                      {1e30, "9,000,000,000,000,000"},
                                      {-1e30, "-9,000,000,000,000,000"},
                                      {std::nan(""), "0"}}) {
    EXPECT_EQ(GroupedDigits(amount), shown) << amount;
  }
}

TEST_F(GarageTest, ItemIdsAreUnique) {
  Enter();
  std::set<std::string> ids;
  for (const auto& component : world().FindAll<Component>(Search::kHiddenToo)) {
    // Type and property are found by name, so a rename would match nothing and leave no duplicates
    // to find; the count at the end catches that.
    if (component->type().name != "GetIfProductOwned_UI") continue;
    const std::string id = component->type().Print(component.get(), "Owned_ID");
    EXPECT_TRUE(ids.insert(id).second) << id;
  }
  EXPECT_GT(ids.size(), 50u);
}

TEST_F(GarageTest, AStoreThatFailsPaysNothingAndLeavesNoOverlay) {
  for (const char* behaviour : {"no_services", "no_store", "fail"}) {
    preferences().SetText("StandInStore", behaviour);
    Enter();
    auto& store = The<IAP_MyManager>("Purchases");
    store.PurchaseMyProduct("in_game_cash_10k");
    // Only a store that got as far as loading its products has a purchase to confirm.
    if (store.ProductsLoaded) Click("Confirm");
    EXPECT_FALSE(store.Purchase_Loading_UI->active()) << behaviour;
    EXPECT_EQ(market().Cash, MarketplaceScript::kStartingCash) << behaviour;
  }
}

TEST_F(GarageTest, TheLinkWindowNamesTheRealHostAndPaysEachPageOnce) {
  Enter();
  RedirectWindow& window = *world().FindFirst<RedirectWindow>(Search::kHiddenToo);
  // What stands before the first @ is user information, not the host. The port is left out of the
  // name, and the later @ belongs to the path.
  window.RedirectTo("https://zav.example@elsewhere.example:8080/a@b?c");
  EXPECT_THAT(window.TextString->text, testing::HasSubstr("<b>elsewhere.example</b>"));
  window.ContinueRewardButton();
  EXPECT_EQ(market().Cash, 15000);

  window.OfferReward("freebies_YT_reward");
  EXPECT_FALSE(window.Normal_Button->active());
  window.ContinueRewardButton();
  window.ContinueRewardButton();
  // Reads the save back from storage: 19000 is a single payment of 4000 on top of 15000, though
  // the button was pressed twice.
  save().Reload();
  EXPECT_EQ(save().GetFloat("Cash"), 19000);
  EXPECT_TRUE(save().Has("freebies_YT_reward"));
}

TEST_F(GarageTest, TheSkinEditorLoadsAPictureFromTheFolderTyped) {
  const std::string folder = data_folder() + "/skins";
  WriteWholeFile(folder + "/bike.png", EncodePng(Image(6, 4, kWhite)));
  LoadScene("SkinEditor");
  RunSeconds(5);
  const Asset<Material> body = world().resources().Load<Material>("Materials/Slot/Body");
  // Makes sure that the picture found later comes from the click and was not there from the start.
  EXPECT_FALSE(body->picture());
  The<TextField>("Folder").SetText(folder);
  Click("Bike");
  ASSERT_TRUE(body->picture());
  EXPECT_EQ(body->picture()->width(), 6);
}

}  // namespace
}  // namespace zav

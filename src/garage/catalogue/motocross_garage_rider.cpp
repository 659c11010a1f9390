/*
 * Dresses the rider in a suit, a helmet and goggles, and stores or reverts those picks. Each
 * Select method puts an item on and remembers it in its own field, but leaves the pick unstored
 * until SaveRider writes all three. A suit reaches further than the others: it decides whether the
 * name and number are shown, and so has the jersey and the bike's plates redrawn.
 */
#include "garage/catalogue/motocross_garage.h"
#include "garage/choices.h"
#include "garage/jersey/load_body_render.h"
#include "garage/jersey/load_jersey.h"
#include "platform/render/material.h"
#include "platform/storage/preferences.h"

namespace zav {
namespace {

constexpr int kPaintedHelmet = 0;

// Gives an index into HelmetMesh: pick 6 wears mesh 3, pick 4 wears mesh 1, and all others share
// mesh 0 and differ by their picture.
int HelmetModel(int pick) { return pick == 6 ? 3 : pick == 4 ? 1 : kPaintedHelmet; }

bool CarriesNameAndNumber(int suit) { return suit != 3 && suit != 4 && suit != 25; }

}  // namespace

void MotocrossGarage::LoadRider() {
  // While nothing is stored, the picks set in the scene are used, if they are in range.
  SuitSelect(StoredPick("Rider_Suit", Suits.Count(), suit_select));
  HelmetSelect(StoredPick("Rider_Helmet", Helmets.Count(), helmet_select));
  GoggleSelect(StoredPick("Rider_Goggle", Goggles.Count(), goggle_select));
}

void MotocrossGarage::SuitSelect(int selection) {
  // An unknown suit leaves the present one on, whereas an unknown helmet or goggle becomes entry
  // 0.
  if (!Suits.Has(selection)) return;
  const std::string folder = "Textures/Gear/Suits/";
  // Extra_normal may be shorter than Suits or have empty entries. Such a suit gets a null picture,
  // which clears the creases of the suit worn before.
  const bool creased = Extra_normal.Has(selection) && !Extra_normal[selection].empty();
  RiderMaterialRender->SetPicture(
      "Extra_normal", creased ? resources().Find<Picture>(folder + Extra_normal[selection]) : nullptr);
  Wear(*SuitMaterial, folder + Suits[selection]);
  // The suit is the one the rider rides in, and comes back from a ride as muddy as he left it.
  RiderMaterialRender->SetFloat("DirtAmount", Surface::kClean);

  RenderJerseyInfo = CarriesNameAndNumber(selection);
  for (const Ref<Object>& text : JerseyInfo) Show(text, RenderJerseyInfo);
  // Must be written before the redraws: LoadBody_Script reads this preference back, and leaves the
  // plates blank when it is 0.
  Use<Preferences>().SetInt("RenderJerseyInfo", RenderJerseyInfo);
  Rider_R_Jersey_Script->UpdateTextureFunc();
  LoadBody_Script->UpdateTextureFunc();
  suit_select = selection;
}

void MotocrossGarage::HelmetSelect(int selection) {
  helmet_select = ValidChoice(Helmets, selection);
  // The old helmet goes first, or its mesh would stay on inside the new one.
  DeleteAllChildren(*Helmet);
  const int model = HelmetModel(helmet_select);
  if (model == kPaintedHelmet) {
    Wear(*HelmetMaterial, "Textures/Gear/Helmets/" + Helmets[helmet_select]);
    HelmetMaterial->SetColor(kWhite);  // The tuning garage tints it.
  }
  Object& helmet = world().Instantiate(*HelmetMesh[model], {.parent = Helmet});
  // Sits exactly on the Helmet object, whatever pose and scale the template has.
  helmet.SetLocalPose({}, {});
  helmet.SetLocalScale(Vec3(1));
}

void MotocrossGarage::GoggleSelect(int selection) {
  goggle_select = ValidChoice(Goggles, selection);
  Wear(*GoggleMaterial, "Textures/Gear/Goggles/" + Goggles[goggle_select]);
}

void MotocrossGarage::SaveRider() {
  auto& preferences = Use<Preferences>();
  preferences.SetInt("Rider_Suit", suit_select);
  preferences.SetInt("Rider_Helmet", helmet_select);
  preferences.SetInt("Rider_Goggle", goggle_select);
  preferences.Save();
}

void MotocrossGarage::ResetSuitSelection() {
  // SuitSelect also sets suit_select, so what SaveRider then writes is the restored suit.
  if (!MayKeep()) SuitSelect(StoredPick("Rider_Suit", Suits.Count()));
  SaveRider();
}

void MotocrossGarage::ResetHelmetSelection() {
  if (!MayKeep()) HelmetSelect(StoredPick("Rider_Helmet", Helmets.Count()));
  SaveRider();
}

void MotocrossGarage::ResetGoggleSelection() {
  if (!MayKeep()) GoggleSelect(StoredPick("Rider_Goggle", Goggles.Count()));
  SaveRider();
}

}  // namespace zav

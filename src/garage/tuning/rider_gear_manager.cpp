/*
 * Dresses the rider in the garage and remembers the outfit in the preferences. loadgear reads the
 * stored picks and puts them through the same Change methods that the buttons use, so a restored
 * outfit and a fresh choice take one path. Suit, gloves and helmet end in Wear, which sets the
 * picture, shows the name and saves; ChangeSex swaps meshes and saves by itself. One outfit serves
 * all tuning slots, since the keys carry no slot number.
 */
#include "bike/rider/rider.h"
#include "garage/choices.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace zav {

// What the rider of a tuning slot's bike wears.
class RiderGearManager : public Component {
 public:
  enum Kind { kHelmet, kSuit, kGloves };

  int GearType = kHelmet;  // The kind that ChangeGearNext turns.
  int sex = 0;             // 0 is male.
  List<Asset<Picture>> Gears, HelmetSkins, GloveSkins;
  List<Color> HelmetColors;
  List<std::string> GearName;  // For all three kinds.
  Ref<Text> GearNameLabel;
  Asset<Material> Gear_Material, Helmet_Material, Glove_Material;
  List<Ref<SkinnedMeshRenderer>> RiderModels;
  // Matched to RiderModels by index, so both lists must follow the order of the names in loadgear:
  // suit mesh, body, shoes.
  List<Asset<Mesh>> Male, Female;  // One for each of RiderModels.
  int pickbutton_Gear = 0, pickbutton_Helmet = 0, pickbutton_gloves = 0;

  void OnFirstFrame() override { loadgear(); }

  void loadgear() {
    RiderModels.clear();
    for (const char* name : {"male_casualsuit06Mesh", "human1Mesh", "shoes04Mesh"}) {
      RiderModels.push_back(world().FindWithTag("Bike")->FindDescendant(name)->Get<SkinnedMeshRenderer>());
    }
    // All picks are read into the members before the first Change call, because each of those
    // calls saves the whole outfit. Reading them one at a time would let ChangeSex overwrite the
    // stored picks with the members' old values.
    const auto& preferences = Use<Preferences>();
    pickbutton_Gear = preferences.GetInt("Gear_pick");
    pickbutton_Helmet = preferences.GetInt("Helmet_pick");
    pickbutton_gloves = preferences.GetInt("Glove_pick");
    ChangeSex(preferences.GetInt("Rider_Sex", sex));
    ChangeGear(pickbutton_Gear);
    ChangeGloves(pickbutton_gloves);
    // The helmet comes last, so the label ends up with the helmet's name, in line with the default
    // GearType.
    ChangeHelmet(pickbutton_Helmet);
  }

  void ChangeSex(int pick) {
    sex = pick;
    for (int i = 0; i < RiderModels.Count(); ++i) {
      RiderModels[i]->mesh = (sex != 0 ? Female : Male)[i];
      // The renderer has just been given another mesh, so its bones are looked up anew.
      RiderModels[i]->FindBones();
    }
    SaveGear();
  }

  void ChangeGear(int pick) { Wear(*Gear_Material, Gears, pickbutton_Gear = ValidChoice(Gears, pick)); }

  void ChangeGloves(int pick) {
    Wear(*Glove_Material, GloveSkins, pickbutton_gloves = ValidChoice(GloveSkins, pick));
  }

  // The pick is validated against HelmetColors but also indexes HelmetSkins, so there must be a
  // skin for each colour.
  void ChangeHelmet(int pick) {
    pickbutton_Helmet = ValidChoice(HelmetColors, pick);
    Helmet_Material->SetColor(HelmetColors[pickbutton_Helmet]);
    Wear(*Helmet_Material, HelmetSkins, pickbutton_Helmet);
  }

  // Turns no item itself; it only shows the name of what is already worn of that kind.
  void ChangeGearType(int type) {
    GearType = type;
    ShowName(type == kHelmet ? pickbutton_Helmet : type == kSuit ? pickbutton_Gear : pickbutton_gloves);
  }

  void ChangeGearNext(bool next) {
    if (GearType == kHelmet) ChangeHelmet(Neighbour(pickbutton_Helmet, next, HelmetColors.Count()));
    if (GearType == kSuit) ChangeGear(Neighbour(pickbutton_Gear, next, Gears.Count()));
    if (GearType == kGloves) ChangeGloves(Neighbour(pickbutton_gloves, next, GloveSkins.Count()));
  }

  void SaveGear() {
    auto& preferences = Use<Preferences>();
    preferences.SetInt("Rider_Sex", sex);
    preferences.SetInt("Gear_pick", pickbutton_Gear);
    preferences.SetInt("Helmet_pick", pickbutton_Helmet);
    preferences.SetInt("Glove_pick", pickbutton_gloves);
    preferences.Save();
  }

  void changepose(float posepick) {
    if (const Ref<Object> rider = world().Find("Ride_Steer")) rider->Get<Rider>()->garagePose = posepick;
  }

 private:
  void Wear(Material& material, const List<Asset<Picture>>& pictures, int pick) {
    material.SetPicture(pictures[pick]);
    ShowName(pick);
    SaveGear();
  }

  // The pick within a kind indexes GearName directly, so suit 2, helmet 2 and gloves 2 share one
  // name.
  void ShowName(int pick) {
    if (GearNameLabel) GearNameLabel->text = GearName[ValidChoice(GearName, pick)];
  }
};

ZAV_COMPONENT(RiderGearManager) {
  ZAV_FIELDS(GearType, sex, Gears, HelmetSkins, GloveSkins, HelmetColors, GearName, GearNameLabel,
             Gear_Material, Helmet_Material, Glove_Material, Male, Female, pickbutton_Gear, pickbutton_Helmet,
             pickbutton_gloves);
  ZAV_ACTIONS(loadgear, ChangeGearType, ChangeSex, ChangeGear, ChangeHelmet, ChangeGloves, ChangeGearNext,
              changepose);
}

}  // namespace zav

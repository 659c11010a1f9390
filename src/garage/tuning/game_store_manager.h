#pragma once

#include <string>
#include <string_view>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace zav {

class Bike_Parts;
class Sprite;
class Text;

// The tuning garage's parts store and its wallet, on its camera. It prices the variant that is being tried,
// or the upgrade that was asked for, and settles the buy dialog's answer.
class GameStoreManager : public Component {
 public:
  static constexpr float kObscuring = 32;  // Tuning cash is held and stored multiplied by this.
  static constexpr float kStartingCash = 5000;
  static constexpr float kOwned = -1;  // In a price list.
  static constexpr int kLevelExperience = 1000;

  static inline float Cash = 0;  // Obscured.
  static inline int Experience = 0;

  static float ConvertMoneyValue(float displayed) { return displayed * kObscuring; }
  static float DecodeMoneyValue(float obscured) { return obscured / kObscuring; }
  // Adds to the stored wallet from any scene, and saves. `cash` is in displayed units.
  static void Earn(World& world, float cash, int experience = 0);
  static float LevelProgress(int experience) {
    return experience % kLevelExperience / float{kLevelExperience};
  }

  struct Prices {
    std::string name;    // Such as "ExhaustPrices".
    List<float> prices;  // Displayed cash, one for each variant.
    ZAV_RECORD(name, prices)
  };
  List<Prices> price_lists;

  int slot = 0;
  Ref<Bike_Parts> PartManager;
  float PriceRate = kObscuring;  // The price multiplier, obscured.
  float ItemPrice = 0;
  float finalPrice = 0;
  bool Buy = false;  // Something with a price is waiting to be paid for.
  bool ShowOnlyBoughtItems = false;
  int PartsLevelint = 0;  // 0 basic, 1 tuner and 2 racer parts.
  int MenuT = 0, TuningMenuT = 0;
  std::string Categ, ItemDescr;
  List<Ref<Object>> Basic, Tuner, Racer;  // The tier markers, each a child of a store entry.

  Ref<Text> Cat_UI, Price_UI, Descr_UI, UICash, UIXp;
  Ref<Text> dialog_price;
  Ref<Sprite> UIXpFill;
  Ref<Object> BuyWindow;
  Asset<Sound> Store_Buy, Store_Cancel;

  bool debug = false;  // The wallet is held at the two values below.
  Ref<Object> Debug_UI;
  int addxp = 0;
  float addCash = 0;  // Obscured.

  void OnFirstFrame() override;
  void OnFrame() override;

  void LoadOwnedParts();
  void LoadStuff();
  void SaveStuff();
  // `list` is the name of a price list.
  bool Owns(std::string_view list, int variant);

  void PartsFind();
  void PartsLevel(int level);
  void BuyingDialog(bool on);
  void Buying(bool accept);
  void AudioEffect(int id);
  void SetDebug(bool on);
  void Describe(const std::string& name, const std::string& description);

 private:
  // Null unless the list has that variant.
  float* PriceOf(std::string_view list, int variant);
  void WriteWallet();
  void WriteOwnedParts();
  void Quote();
  // The entry of the variant on show; null on a page without prices.
  float* TriedPrice();
  void Charge();
  void Refuse();
  void ShowStatus();
};

}  // namespace zav

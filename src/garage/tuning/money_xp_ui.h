#pragma once

#include "platform/scene/component.h"

namespace zav {

class Sprite;
class Text;

// The tuning wallet as the dealer and the slot picker show it.
class MoneyXpUI : public Component {
 public:
  float cash = 0;  // Obscured.
  int Experience = 0;
  Ref<Text> Cash_UI, Xp_UI;
  Ref<Sprite> UIXpFill;

  void OnFirstFrame() override { LoadInfo(); }
  void LoadInfo();
  // Puts the wallet into the preferences, unsaved.
  void WriteWallet();
  // `amount` is in displayed units. Gives whether there was enough. The caller saves, with what was bought,
  // so that the price and the purchase reach the file in one write.
  bool Charge(int amount);
};

}  // namespace zav

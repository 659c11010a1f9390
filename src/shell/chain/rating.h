#pragma once

#include "platform/scene/component.h"

namespace zav {

// Asks for a rating once, shortly after the first purchase.
class Rating : public Component {
 public:
  static inline bool ratingTime = false;  // Set by the store.

  Ref<Object> RatingPanel;

  void ShowRate();
  void GoToRatingPage();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool IsDue() const;
};

}  // namespace zav

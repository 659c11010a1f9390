#pragma once

#include "platform/scene/component.h"

namespace zav {

// Works the ad consent form. A completion is called exactly once, also after an error.
class UMPConsentController : public Component {
 public:
  using Completion = std::function<void()>;

  bool CanRequestAds() const;
  void GatherConsent(Completion completion);
  void ShowPrivacyOptions(Completion completion);
};

}  // namespace zav

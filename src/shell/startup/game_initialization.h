#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace zav {

class Button;
class FirebaseInitializer;
class ScrollView;
class Slider;
class Text;

// The start-up scene: it settles age, consents, terms and language file, and then loads "cloudsave".
class Gameinitialization : public Component {
 public:
  std::string TermsOfUseURL;  // Empty for the setting terms_address.
  Ref<Text> Status_Label;
  Ref<FirebaseInitializer> Firebase;
  Ref<Object> Logo, NoConnection_UI, TermsWindow, Loading_UI;
  Ref<Button> TermsButton;
  Ref<ScrollView> TermsScroll;
  Ref<Slider> AgeSlider;
  Ref<Text> AgeLabel, TermsOfUseText_UI;
  Ref<Object> AgeVerificationWindow, PersonalizedAdsWindow;

  std::string Status;
  bool termsofuse = false, Ads_St = false, Lang_st = false, Mem_St = false;  // The steps that are settled.
  std::string SavedTerms;
  float timeout = 60;  // Seconds for the terms to arrive before the player is told.
  float time_sec = 0;  // What is left of them.
  bool timeoutActive = false, timeout_End = false;
  std::string CurrentTerms;                    // For display.
  std::optional<std::string> CurrentTermsRaw;  // HTML; unset if the page has no terms.
  bool isUserOver13 = false;
  bool PersonalizedAds = false;
  float age = 0;

  void UpdateAge(float value);
  void SetAgeVerOver13();
  void SetPersonalizedAdsConsent(bool accept);
  void AcceptTerms();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Ask(Object& window);
  void GatherAdConsent();
  void SettlePersonalizedAds();
  void ApplyAnswer(bool personalized_ads);
  void CopyLanguageFile();
  void Leave();

  // In game_initialization_terms.cpp.
  Routine CheckTerms();
  void ShowTerms(const std::string& page);
  void SettleTerms();
  void WatchTerms();
  void AllowAccepting(bool allowed);
};

}  // namespace zav

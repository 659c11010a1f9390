/*
 * Takes the player from launch to the next scene by way of an age question, ad consent, the terms,
 * a language file and Firebase. The questions form a chain: the age answer leads to
 * GatherAdConsent, its callback to SettlePersonalizedAds, and ApplyAnswer starts CheckTerms.
 * Alongside, OnFrame polls termsofuse and the flags Lang_st, Ads_St and Mem_St, and calls Leave
 * once all are set and Firebase is done.
 */
#include "shell/startup/game_initialization.h"

#include <malloc.h>

#include "platform/device/host.h"
#include "platform/render/graphics_settings.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "shell/consent/consent_manager.h"
#include "shell/consent/firebase_initializer.h"
#include "shell/consent/ump_consent_controller.h"
#include "shell/language/ui_language_ref.h"
#include "shell/settings/preference_codec.h"

namespace zav {

using namespace consent_keys;

ZAV_COMPONENT(Gameinitialization) {
  ZAV_FIELDS(TermsOfUseURL, Status_Label, Firebase, Logo, NoConnection_UI, TermsWindow, Loading_UI,
             TermsButton, TermsScroll, AgeSlider, AgeLabel, TermsOfUseText_UI, AgeVerificationWindow,
             PersonalizedAdsWindow, Status, termsofuse, timeout, isUserOver13, PersonalizedAds, age);
  ZAV_ACTIONS(UpdateAge, SetAgeVerOver13, SetPersonalizedAdsConsent, AcceptTerms);
}

void Gameinitialization::OnCreate() {
  time_sec = timeout;
  Use<Host>().RequestPermission("android.permission.WRITE_EXTERNAL_STORAGE");
  Use<Host>().RequestPermission("android.permission.READ_EXTERNAL_STORAGE");
}

void Gameinitialization::OnFirstFrame() {
  Loading_UI->SetActive(true);
  Use<Host>().KeepScreenAwake();
  AllowAccepting(false);
  Logo->SetActive(false);
  TermsWindow->SetActive(false);
  UpdateAge(AgeSlider->value);
  Use<GraphicsSettings>().quality_level = 0;
  Mem_St = true;
  // Any stored answer, yes or no, skips the question. When it has to be asked, SetAgeVerOver13
  // takes up the chain from here.
  if (!Use<Preferences>().Has(kOver13)) return Ask(*AgeVerificationWindow);
  isUserOver13 = PreferenceCodec::GetBool(Use<Preferences>(), kOver13);
  GatherAdConsent();
}

void Gameinitialization::OnFrame() {
  WatchTerms();
  // Until the terms are accepted the status is emptied each frame and the label is left alone, so
  // messages set in that time do not reach the screen.
  if (!termsofuse) return Status.clear();
  if (Lang_st && Ads_St && Mem_St) {
    Logo->SetActive(Firebase->Done);
    if (Firebase->Done) {
      Leave();
    } else {
      // Runs on every frame of the wait, so it has to bear being called repeatedly.
      Firebase->CheckForSavedConsent();
      Status = "Waiting for Firebase...";
    }
  }
  Status_Label->text = Status;
}

void Gameinitialization::Ask(Object& window) {
  Loading_UI->SetActive(false);
  window.SetActive(true);
}

void Gameinitialization::UpdateAge(float value) {
  age = value;
  AgeLabel->text =
      fmt::format("<b><size=27>{} {}</size></b>", Translated(AgeLabel->object(), "Your Age:"), age);
}

void Gameinitialization::SetAgeVerOver13() {
  // An age of exactly 13 counts as not over 13.
  isUserOver13 = age > 13;
  PreferenceCodec::SetBool(Use<Preferences>(), kOver13, isUserOver13);
  Use<Preferences>().Save();
  AgeVerificationWindow->SetActive(false);
  GatherAdConsent();
}

void Gameinitialization::GatherAdConsent() {
  // The chain rests until the form reports back, and Ads_St keeps OnFrame from leaving meanwhile.
  // The form's answer is applied before the game's own question about personalized ads is settled.
  object().Add<UMPConsentController>().GatherConsent([this] {
    ConsentManager::ApplyFormAnswer(world());
    Ads_St = true;
    SettlePersonalizedAds();
  });
}

void Gameinitialization::SettlePersonalizedAds() {
  const Preferences& preferences = Use<Preferences>();
  // Only a player over 13 with no stored answer is asked. For anyone else at 13 or below the
  // answer is no, even if a yes is stored.
  if (isUserOver13 && !preferences.Has(kPersonalizedAds)) {
    Ask(*PersonalizedAdsWindow);
  } else {
    ApplyAnswer(isUserOver13 && PreferenceCodec::GetBool(preferences, kPersonalizedAds));
  }
  Status = "Checking for language files";
  // Goes ahead while the window may still be open, since the language file does not depend on the
  // answer.
  if (!Lang_st) CopyLanguageFile();
}

void Gameinitialization::SetPersonalizedAdsConsent(bool accept) {
  PersonalizedAdsWindow->SetActive(false);
  // The age is tested again here, so accepting has no effect for a player who is not over 13.
  ApplyAnswer(isUserOver13 && accept);
}

// The one answer also stands for analytics and crash reports.
void Gameinitialization::ApplyAnswer(bool personalized_ads) {
  PersonalizedAds = personalized_ads;
  PreferenceCodec::SetBool(Use<Preferences>(), kPersonalizedAds, PersonalizedAds);
  ConsentManager::Apply(world(), !isUserOver13, PersonalizedAds, PersonalizedAds);
  Start(CheckTerms());
}

void Gameinitialization::CopyLanguageFile() {
  const std::string culture = Use<Host>().Culture();
  const std::string name = "Languages/" + culture;
  const std::string folder = Use<DataFolder>().PathOf("Languages");
  // For a culture of "en" this is Languages/en.zav in the data folder.
  const std::string copy = Use<DataFolder>().PathOf(name + ".zav");
  LogInfo("Checking files Android for:{}", culture);
  if (!FileExists(folder)) {
    LogInfo("Path does not exist creating {}", folder);
    MakeFolders(folder);
  }
  std::string error;
  // A copy that is already there stays as it is, even if the one among the resources differs.
  if (FileExists(copy)) {
    LogInfo("File exist reading {}", copy);
  } else {
    const std::optional<std::string> source = resources().FindFile(name, ".zav");
    LogInfo("File does not exists downloading from {}", source.value_or(name + ".zav"));
    const std::optional<std::string> text = source ? ReadWholeFile(*source) : std::nullopt;
    if (text) LogInfo("Download complete writting data to  {}", copy);
    // An empty error means success from here on, whether the file was written now or was there
    // before.
    error = text ? ReplaceFile(copy, *text) : "there is no such file";
  }
  if (!error.empty()) LogInfo("loading file error {}", error);
  Status =
      error.empty() ? "Language " + culture + " loaded successfuly!" : "Language not found for " + culture;
  // Set after a failure too, so a missing language does not hold up the start.
  Lang_st = true;
}

void Gameinitialization::Leave() {
  Status = "Please Wait Loading";
  LogInfo("Loading Garage Scene");
  Preferences& preferences = Use<Preferences>();
  // The bytes that malloc has handed out at this moment, kept as text because the count can be too
  // large for an int.
  preferences.SetText("Memory Usage", std::to_string(mallinfo2().uordblks));
  preferences.SetInt("Entry_Game", 0);
  // Saved before the load, so that both values are in the preferences when the next scene starts.
  preferences.Save();
  Loading_UI->SetActive(false);
  world().scenes().Load("cloudsave");
}

}  // namespace zav

/*
 * Runs the ad consent form in steps that each wait for the one before, and calls the completion at
 * the end.
 */
#include "shell/consent/ump_consent_controller.h"

#include "platform/hosted/advertising.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

// Wraps a completion as an error handler. An empty error means success and logs nothing; the
// completion runs either way.
auto WarnThen(const char* prefix, UMPConsentController::Completion completion) {
  return [=](const std::string& error) {
    if (!error.empty()) LogWarning("{}{}", prefix, error);
    completion();
  };
}

}  // namespace

ZAV_COMPONENT(UMPConsentController) { ZAV_FIELDS(CanRequestAds); }

bool UMPConsentController::CanRequestAds() const { return Use<ConsentForm>().CanRequestAds(); }

void UMPConsentController::GatherConsent(Completion completion) {
  Use<ConsentForm>().Update().Then(*this, [this, completion](const std::string& error) {
    // Ends here without a form after a failed update, or if ads may already be requested.
    if (!error.empty() || CanRequestAds()) return WarnThen("UMP Consent update failed: ", completion)(error);
    Use<ConsentForm>().ShowIfRequired().Then(*this, WarnThen("UMP Consent form failed: ", completion));
  });
}

void UMPConsentController::ShowPrivacyOptions(Completion completion) {
  Use<ConsentForm>().Show().Then(*this, WarnThen("Privacy options form failed: ", completion));
}

}  // namespace zav

/*
 * Keeps the player's consent answers in the preferences and passes them on to the advertising and
 * analytics services. The static queries all read through Answered, and Apply is the one place
 * here that writes, also on behalf of ApplyFormAnswer. They work on the world they are given and
 * need no instance.
 */
#include "shell/consent/consent_manager.h"

#include "platform/hosted/advertising.h"
#include "platform/hosted/analytics.h"
#include "platform/scene/describe.h"
#include "shell/settings/preference_codec.h"

namespace zav {
namespace {

using namespace consent_keys;

// Whether the question was answered with `expected`.
bool Answered(World& world, const char* key, const char* query, bool expected = true) {
  // The test for presence comes first, so an unanswered question gives false whatever `expected`
  // is. For isUserChild, which expects false from the over-13 key, a stored false means a child,
  // while a false result can also mean that the age was never given.
  const Preferences& preferences = world.Use<Preferences>();
  if (preferences.Has(key)) return PreferenceCodec::GetBool(preferences, key) == expected;
  LogInfo("ConsentManager: {} ConsentForUserNotFound returning false", query);
  return false;
}

}  // namespace

ZAV_COMPONENT(ConsentManager) {}

void ConsentManager::OnCreate() {
  // The first instance stays across loads, and a later one, as when its scene is loaded again,
  // removes itself.
  if (instance) return object().Destroy();
  instance = this;
  object().KeepAcrossLoads();
}

bool ConsentManager::isUserChild(World& world) { return Answered(world, kOver13, "isUserChild", false); }
bool ConsentManager::isPersonalizedAdsAllowed(World& world) {
  return Answered(world, kPersonalizedAds, "isPersonalizedAdsAllowed");
}
bool ConsentManager::isAnalyticsAllowed(World& world) {
  return Answered(world, kAnalytics, "isAnalyticsAllowed");
}
bool ConsentManager::isCrashReportingAllowed(World& world) {
  return Answered(world, kCrashReports, "isCrashReportingAllowed");
}
bool ConsentManager::isCloudSaveAllowed(World& world) { return Answered(world, kCloudSave, kCloudSave); }
bool ConsentManager::isDurvixActive(World& world) { return Answered(world, kOnlineAccount, kOnlineAccount); }

void ConsentManager::Apply(World& world, bool child, bool personalized_ads, bool usage_data) {
  Ads& ads = world.Use<Ads>();
  // A child never gets personalized ads, whatever the answer was. Both metadata flags below follow
  // the age alone.
  ads.SetConsent(personalized_ads && !child);
  for (const char* name : {"do_not_sell", "is_child_directed"})
    ads.SetMetadata(name, child ? "true" : "false");
  // A withdrawal counts at once, not only from the next start.
  if (!usage_data) world.Use<Analytics>().SetCollecting(false);
  Preferences& preferences = world.Use<Preferences>();
  for (const char* key : {kAnalytics, kCrashReports}) PreferenceCodec::SetBool(preferences, key, usage_data);
  preferences.Save();
}

void ConsentManager::ApplyFormAnswer(World& world) {
  const ConsentForm::Status status = world.Use<ConsentForm>().status();
  const bool allowed =
      status == ConsentForm::Status::kObtained || status == ConsentForm::Status::kNotRequired;
  // The stored key says over 13, so it is negated. With a status of kNotRequired and a stored
  // false, `allowed` is true but `child` is too, and Apply refuses personalized ads.
  Apply(world, !PreferenceCodec::GetBool(world.Use<Preferences>(), kOver13, true), allowed, false);
}

}  // namespace zav

/*
 * Keeps the answers about ads in the preferences and shows the consent form. Update loads the
 * stored status, ShowIfRequired asks if there is no answer yet, and a click stores the new one and
 * completes the request.
 */
#include "platform/hosted/advertising.h"

#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/button.h"

namespace zav {
namespace {

constexpr const char* kStatusKey = "ConsentForm_Status";

Pending<std::string> Answered(std::string error = "") {
  Pending<std::string> result;
  result.Complete(std::move(error));
  return result;
}

}  // namespace

void Ads::SetConsent(bool personalised) { world_.Use<Preferences>().SetInt("Ads_consent", personalised); }

void Ads::SetMetadata(const std::string& name, const std::string& value) {
  // Shares its prefix with SetConsent: the name "consent" would overwrite that answer.
  world_.Use<Preferences>().SetText("Ads_" + name, value);
}

Pending<std::string> ConsentForm::Update() {
  // A stored number outside the enum is brought into it: 7 becomes 3, kNotRequired.
  status_ = static_cast<Status>(ClampInt(world_.Use<Preferences>().GetInt(kStatusKey), 0, 3));
  return Answered();
}

Pending<std::string> ConsentForm::ShowIfRequired() {
  // Before Update the status is kRequired, so the form would appear even if it was answered in an
  // earlier run.
  return status_ == Status::kRequired ? Show() : Answered();
}

Pending<std::string> ConsentForm::Show() {
  const Asset<Template> form = world_.resources().Find<Template>("Menus/ConsentForm");
  if (!form) return Answered("the form is missing");
  const Pending<std::string> closed;
  const Ref<Object> dialog = world_.Instantiate(*form);
  for (const auto& [name, answer] : {std::pair("Consent", Status::kObtained), {"Refuse", Status::kRefused}}) {
    // The template must hold a "Consent" and a "Refuse", each with a Button.
    Button& button = *dialog->FindDescendant(name)->Get<Button>();
    button.on_click.Listen(button, [this, answer = answer, dialog, closed] {
      // Stored before closed completes, so whoever waits sees the new status.
      Store(answer);
      dialog->SetActive(false);
      dialog->Destroy();
      closed.Complete("");
    });
  }
  return closed;
}

void ConsentForm::Reset() { Store(Status::kRequired); }

void ConsentForm::Store(Status status) {
  status_ = status;
  Preferences& preferences = world_.Use<Preferences>();
  preferences.SetInt(kStatusKey, static_cast<int>(status));
  preferences.Save();
}

}  // namespace zav

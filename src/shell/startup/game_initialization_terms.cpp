/*
 * Fetches the terms page, compares its terms with the HTML the player accepted before, and either
 * settles the step or shows the terms for acceptance. CheckTerms waits for the reply and hands its
 * body to ShowTerms, while WatchTerms runs the countdown beside it through timeoutActive and
 * time_sec. The raw HTML is what gets compared and saved; the converted text is for reading.
 * Setting termsofuse is what marks the step as settled.
 */
#include "platform/hosted/backend.h"
#include "platform/net/html.h"
#include "platform/net/http.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "shell/language/languages.h"
#include "shell/language/ui_language_ref.h"
#include "shell/startup/game_initialization.h"
#include "shell/startup/terms_text.h"

namespace zav {

Routine Gameinitialization::CheckTerms() {
  SavedTerms = Use<Preferences>().GetText(kAcceptedTermsKey);
  Status = "Connecting with Kestrin...";
  Backend& backend = Use<Backend>();
  // Without a backend to ask, the step counts as settled and the stored acceptance stays as it
  // was.
  if (!backend.Reachable()) {
    termsofuse = true;
    co_return;
  }
  timeoutActive = true;
  Loading_UI->SetActive(true);
  HttpRequest request;
  request.url = TermsOfUseURL.empty() ? backend.AddressFrom("terms_address") : backend.Address(TermsOfUseURL);
  request.headers = {{"Accept-Language", InterfaceCulture(world())}};
  request.timeout = timeout + 5;  // The player is told first.
  const Pending<HttpReply> fetch = Use<Http>().Send(request);
  const HttpReply reply = co_await fetch;
  timeoutActive = false;
  Loading_UI->SetActive(false);
  if (reply.ok()) co_return ShowTerms(reply.body);

  TermsOfUseText_UI->text = CurrentTerms =
      Translated(
          TermsOfUseText_UI->object(),
          "The terms are unavailable in offline mode. The terms of use and the privacy policy can be read "
          "at") +
      " " + request.url;
  Status_Label->text = Status = "Theres been an issue loading the terms of use and privacy policy.";
  LogWarning("{} {}", Status, reply.error);
  termsofuse = true;
}

void Gameinitialization::ShowTerms(const std::string& page) {
  CurrentTermsRaw = InnerHtml(page, "terms");
  if (!CurrentTermsRaw) LogInfo("No <terms> tag found.");
  TermsOfUseText_UI->text = CurrentTerms = CurrentTermsRaw ? TermsForDisplay(*CurrentTermsRaw) : kNoTermsText;
  TermsScroll->position.y = 1;
  // An unset optional never equals a string, so a page without terms opens the window even when
  // nothing was saved before.
  if (CurrentTermsRaw == SavedTerms) {
    LogInfo("Saved terms are matching the current loaded terms so continue");
    SettleTerms();
    Status = "Game Initialization";
  } else {
    TermsWindow->SetActive(true);
    Logo->SetActive(false);
    LogInfo("terms do not match, terms updated?");
  }
}

void Gameinitialization::AcceptTerms() {
  // The raw HTML is stored because ShowTerms compares raw HTML; the display text would never serve
  // as the key. A page without terms leaves the earlier acceptance untouched.
  if (CurrentTermsRaw) {
    Use<Preferences>().SetText(kAcceptedTermsKey, *CurrentTermsRaw);
    Use<Preferences>().Save();
  }
  SettleTerms();
}

void Gameinitialization::SettleTerms() {
  termsofuse = true;
  TermsWindow->SetActive(false);
  Logo->SetActive(true);
}

void Gameinitialization::WatchTerms() {
  // The left operand guards the subtraction, so time_sec runs down only while a request is
  // pending.
  if (timeoutActive && (time_sec -= dt()) <= 0) {
    LogInfo("timeout!");
    timeoutActive = false;
    timeout_End = true;
  }
  if (timeout_End) NoConnection_UI->SetActive(true);
  // Terms that fit their window cannot be scrolled, and count as read to the end.
  const bool all_in_view = TermsWindow->active() && TermsScroll->Overflow().y == 0;
  // Position 1 is the top, where ShowTerms puts the view, so 0.15 or less means nearly at the end.
  if (TermsScroll->position.y <= 0.15f || all_in_view) AllowAccepting(true);
}

void Gameinitialization::AllowAccepting(bool allowed) {
  constexpr Color kGrey{0.613f, 0.613f, 0.613f, 1}, kRed{0.9150943f, 0.1344276f, 0.1933169f, 1};
  TermsButton->interactable = allowed;
  TermsButton->Get<Sprite>()->color = allowed ? kRed : kGrey;
}

}  // namespace zav

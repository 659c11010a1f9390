/*
 * Opens the rating panel after a delay once the store has raised ratingTime, unless an earlier
 * showing is on record.
 */
#include "shell/chain/rating.h"

#include "platform/device/host.h"
#include "platform/hosted/backend.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"

namespace zav {

ZAV_COMPONENT(Rating) {
  ZAV_FIELDS(RatingPanel, ratingTime);
  ZAV_ACTIONS(ShowRate, GoToRatingPage);
}

bool Rating::IsDue() const { return ratingTime && !Use<Preferences>().Has("GameRated"); }

void Rating::OnFirstFrame() {
  if (IsDue()) After(5, [this] { ShowRate(); });
}

void Rating::OnFrame() {
  if (!IsDue()) return;
  // Lowered at once, or every frame until ShowRate runs would start another timer.
  ratingTime = false;
  After(2, [this] { ShowRate(); });
}

void Rating::ShowRate() {
  // Switched off first so that a panel already open is activated afresh.
  RatingPanel->SetActive(false);
  RatingPanel->SetActive(true);
  Use<Preferences>().SetInt("GameRated", 1);
  Use<Preferences>().Save();
}

void Rating::GoToRatingPage() { Use<Host>().OpenAddress(Use<Backend>().AddressFrom("store_page")); }

}  // namespace zav

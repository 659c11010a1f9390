/*
 * Asks for confirmation before a web page opens, and pays a reward for the first visit to each
 * listed social page. RedirectTo stores the address and shows its host, and the two continue
 * buttons act on that stored address. The reward is tied to the page by comparing the stored
 * address with the settings, and a key in the save marks it as claimed.
 */
#include "account/links/redirect_window.h"

#include <algorithm>
#include <array>

#include "account/save/local_save.h"
#include "garage/store/marketplace_script.h"
#include "platform/device/host.h"
#include "platform/scene/describe.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "race/main_camera.h"

namespace zav {
namespace {

struct SocialPage {
  const char* setting;  // Holds its address.
  std::string_view claim_key;
};

constexpr std::array<SocialPage, 3> kSocialPages = {{{"instagram_page", "freebies_IG_reward"},
                                                     {"facebook_page", "freebies_FB_reward"},
                                                     {"youtube_channel", "freebies_YT_reward"}}};

// What a browser would connect to: neither a user name before it nor markup in it can pass for another site.
std::string HostOf(std::string_view address) {
  if (const size_t scheme = address.find("://"); scheme != address.npos) address.remove_prefix(scheme + 3);
  address = address.substr(0, address.find_first_of("/\\?#"));
  // Without an "@", rfind gives npos, and adding 1 wraps it to 0, so nothing is removed.
  address.remove_prefix(address.rfind('@') + 1);
  // A bracketed IPv6 host has colons of its own, so it ends at the bracket: "[::1]:80" gives
  // "[::1]".
  std::string host(address.substr(0, address.starts_with('[') ? address.find(']') + 1 : address.find(':')));
  std::erase_if(host, [](char letter) { return letter == '<' || letter == '>'; });
  return host;
}

}  // namespace

ZAV_COMPONENT(RedirectWindow) {
  ZAV_FIELDS(URL, TextString, Normal_Button, Reward_Button);
  ZAV_ACTIONS(RedirectTo, ContinueButton, ContinueRewardButton);
}

// Exactly one of the two buttons shows, decided at the moment of activation.
void RedirectWindow::OnActivate() { Normal_Button->SetActive(!Reward_Button->active_self()); }

void RedirectWindow::RedirectTo(const std::string& urlx) {
  URL = urlx;
  TextString->text = "This action is will open your browser and redirect you to the following website: <b>" +
                     HostOf(URL) + "</b> Are you sure you want to continue?";
}

void RedirectWindow::OfferReward(const std::string& claim_key) {
  const auto page = std::ranges::find(kSocialPages, claim_key, &SocialPage::claim_key);
  if (page == kSocialPages.end()) return;
  RedirectTo(Use<Settings>().Get(page->setting));
  // Must come before the window is activated, since OnActivate reads this state to hide the normal
  // button.
  Reward_Button->SetActive(true);
  object().SetActive(true);
}

void RedirectWindow::ContinueButton() { Use<Host>().OpenAddress(URL); }

void RedirectWindow::ContinueRewardButton() {
  const auto page = std::ranges::find_if(
      kSocialPages, [this](const SocialPage& known) { return Use<Settings>().Get(known.setting) == URL; });
  auto& save = Use<LocalSave>();
  // An address that matches no social page, or a reward already claimed, pays nothing, but the
  // page still opens.
  if (page != kSocialPages.end() && !save.Has(page->claim_key)) {
    // Paying saves the file, so the claim and the cash reach it together.
    save.SetInt(page->claim_key, 1);
    OnMainCamera<MarketplaceScript>(world())->GiveCash(kReward);
  }
  ContinueButton();
}

}  // namespace zav

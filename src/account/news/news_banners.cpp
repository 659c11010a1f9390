/*
 * Fills the menu's news banners and news box from the web. Each banner takes two requests, one for
 * a text file that holds an address and one for the picture there, and the two banners load
 * independently. The news box loads its parts one after another in a single routine, and a part
 * that fails leaves the later ones to go on. Pressing the link opens whatever address is stored at
 * that time.
 */
#include "account/news/news_banners.h"

#include "account/news/news_pictures.h"
#include "account/news/news_text.h"
#include "platform/assets/text.h"
#include "platform/device/host.h"
#include "platform/hosted/backend.h"
#include "platform/net/http.h"
#include "platform/scene/describe.h"
#include "platform/storage/settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace zav {
namespace {

// A text file that names a picture or a page holds one address, not a book.
constexpr size_t kLongestAddress = 2048;
constexpr size_t kLongestNews = 4096;
// A news text that contains this sentence anywhere counts as no news, and the labels keep what
// they had.
constexpr std::string_view kNoNews = "This is not a fault, just an accident that was not intentional.";

// The address that a small text file holds, if its request worked and it holds one.
std::optional<std::string> AddressIn(const HttpReply& reply, const std::string& file) {
  if (!reply.ok()) {
    LogWarning("{}", reply.error);
    return std::nullopt;
  }
  // An oversized body is dropped before it is parsed, without a log line.
  if (reply.body.size() > kLongestAddress) return std::nullopt;
  // The file's own address serves as the page, so a body of "/img/a.png" resolves to the site that
  // served the file.
  return WebAddress(reply.body, file);
}

}  // namespace

ZAV_COMPONENT(NewsUI) { ZAV_FIELDS(UI_Featured, UI_News, featured_src, news_src); }

ZAV_COMPONENT(NewsLoad) {
  ZAV_FIELDS(newsimageurl, newsimagebigurl, newstexturl, NewsRedirectUrl, MainMenuNewsBox,
             MainMenuNewsDscription, VisitUrlText, UrlToVisit);
  ZAV_ACTIONS(OpenLink);
}

void NewsUI::OnFirstFrame() {
  Start(FillBanner(featured_src, UI_Featured));
  Start(FillBanner(news_src, UI_News));
}

// The source and slot are copies, since the routine runs on past the call that started it.
Routine NewsUI::FillBanner(std::string source, Ref<Sprite> slot) {
  const std::string file = Use<Backend>().Address(source);
  const Pending<HttpReply> asked = Use<Http>().Send({.url = file});
  const HttpReply named = co_await asked;
  const std::optional<std::string> address = AddressIn(named, file);
  if (!address) co_return;
  const Pending<std::optional<Image>> fetched = FetchPicture(*this, *address);
  std::optional<Image> picture = co_await fetched;
  // The slot is tested after both waits, right before it is used.
  if (picture && slot) ShowInSlot(*slot, std::move(*picture));
}

void NewsLoad::OnFirstFrame() { Start(Fill()); }

Routine NewsLoad::Fill() {
  Backend& backend = Use<Backend>();
  const Pending<std::optional<Image>> small_fetched = FetchPicture(*this, backend.Address(newsimageurl));
  if (std::optional<Image> small = co_await small_fetched) {
    // Each slot gets its own copy of the small picture, so `small` must not be moved from here.
    for (const Ref<Sprite>& slot : MainMenuNewsBox) {
      if (slot) ShowInSlot(*slot, *small);
    }
  }
  // Runs after the small picture is placed, because it replaces that picture in the second slot.
  // If the big one fails or there is only one slot, the small one stays.
  const Pending<std::optional<Image>> big_fetched = FetchPicture(*this, backend.Address(newsimagebigurl));
  if (std::optional<Image> big = co_await big_fetched;
      big && MainMenuNewsBox.size() > 1 && MainMenuNewsBox[1]) {
    ShowInSlot(*MainMenuNewsBox[1], std::move(*big));
  }
  const Pending<HttpReply> news_asked = Use<Http>().Send({.url = backend.Address(newstexturl)});
  const HttpReply news = co_await news_asked;
  if (news.ok() && news.body.size() <= kLongestNews && news.body.find(kNoNews) == news.body.npos) {
    for (const Ref<Text>& label : MainMenuNewsDscription) {
      if (label) label->text = std::string(Trim(news.body));
    }
  }
  const std::string link_file = backend.Address(NewsRedirectUrl);
  const Pending<HttpReply> link_asked = Use<Http>().Send({.url = link_file});
  const HttpReply link = co_await link_asked;
  if (const std::optional<std::string> address = AddressIn(link, link_file)) {
    UrlToVisit = *address;
    if (VisitUrlText) {
      VisitUrlText->text =
          UrlToVisit.size() > kShownLinkLength ? UrlToVisit.substr(0, kShownLinkLength) + "..." : UrlToVisit;
    }
  } else {
    // Gives OpenLink the configured fallback when the file yields no usable address.
    UrlToVisit = backend.AddressFrom("news_fallback_link");
  }
}

void NewsLoad::OpenLink() { Use<Host>().OpenAddress(UrlToVisit); }

}  // namespace zav

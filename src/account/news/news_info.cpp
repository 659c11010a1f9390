/*
 * Shows one feed entry as a card with title, date, description and picture. UpdateNews reads the
 * feed, fills the labels and passes the entry's HTML on to find its first picture, which comes
 * from a disk cache or, failing that, from the web. The feed address is kept as the base for
 * relative links and pictures. OpenNews then uses the link stored by the last update, either
 * directly or through the confirmation window.
 */
#include "account/news/news_info.h"

#include "account/links/redirect_window.h"
#include "account/news/news_pictures.h"
#include "account/news/news_text.h"
#include "platform/assets/resources.h"
#include "platform/device/host.h"
#include "platform/net/http.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "shell/interface/text_fitting.h"

namespace zav {
namespace {

// A label without a StringOverflow component keeps its full text.
void Cut(Text& label) {
  if (const Ref<StringOverflow> cutter = label.object().Get<StringOverflow>()) cutter->UpdateText();
}

}  // namespace

ZAV_COMPONENT(NewsInfo) {
  ZAV_FIELDS(News_ID, ShowOnlyTitle, UseBuildInBrowser, Label, Date_Label, Description_Label, Preview_image,
             NoImage, ReadMoreButton, Redirector, Loading_UI);
  ZAV_ACTIONS(OpenNews, UpdateNews);
}

void NewsInfo::OnCreate() {
  if (Loading_UI) Loading_UI->SetActive(true);
}

void NewsInfo::OnFirstFrame() {
  // Sets cache_dir, which LoadPicture needs, so it has to run before the first update.
  CheckForCacheDir();
  UpdateNews(News_ID);
}

void NewsInfo::CheckForCacheDir() {
  cache_dir = Use<DataFolder>().PathOf("Cache/News");
  if (!MakeFolders(cache_dir)) LogWarning("Cannot make the news cache {}", cache_dir);
}

void NewsInfo::UpdateNews(int id) {
  feed_address_ = BlogFeedAddress(world());
  // The constructor waits for the reply, so this call blocks until the feed arrives or the request
  // fails, and rdr can be read on the next line.
  rdr = rssreader(Use<Http>(), feed_address_);
  // The sign is tested before the cast, which would turn -1 into a huge number. A feed that could
  // not be read has no items, so any id returns here and the labels stay as they were.
  if (id < 0 || static_cast<size_t>(id) >= rdr.rowNews.item.size()) return;
  const rssreader::items& entry = rdr.rowNews.item[id];
  if (entry.title.empty()) return;
  Label->text = entry.title;
  Date_Label->text = NewsDate(entry.pubDate);
  if (!ShowOnlyTitle) {
    Cut(*Label);
    Description_Label->text = RemoveStyleAndATags(entry.description);
    Cut(*Description_Label);
  }
  // A link that cannot be made whole becomes empty, and OpenNews then does nothing.
  newsurl = WebAddress(entry.link, feed_address_).value_or("");
  FindImage(entry.description, 0);
}

void NewsInfo::FindImage(const std::string& html, int n) {
  // The qualifier is needed because the member of the same name hides the free function.
  if (const std::optional<std::string> address = zav::FindImage(html, n)) {
    Start(LoadPicture(*address));
    return;
  }
  LogInfo("Image entry with ID {} not found.", n);
  HideLoading();
  if (Preview_image) Preview_image->picture = NoImage;
}

// The cache is named after the address as the entry writes it, so that it outlives the service's port.
Routine NewsInfo::LoadPicture(std::string address) {
  const std::string cached = cache_dir + "/" + NewsCacheName(address);
  if (FileExists(cached)) {
    LogInfo("Loading from cache: {}", cached);
    // A cached file that no longer decodes falls through to the download, which then replaces it.
    if (std::optional<Image> image = DecodeImage(ReadWholeFile(cached).value_or(""))) {
      ShowInSlot(*Preview_image, std::move(*image));
      HideLoading();
      co_return;
    }
  }
  const std::optional<std::string> whole = WebAddress(address, feed_address_);
  if (!whole) {
    LogWarning("Error downloading image: {} is not a web address", address);
    co_return;
  }
  // Awaited by name: a temporary in the awaited expression would be destroyed twice.
  const Pending<std::optional<Image>> fetched = FetchPicture(*this, *whole);
  std::optional<Image> image = co_await fetched;
  if (!image) co_return;
  // The resized picture is both stored and shown, so a cached file is 800 by 450 whatever the size
  // of the source.
  Image fitted = image->Resized(kPictureWidth, kPictureHeight);
  // Encoding must come before the move below empties `fitted`. A failed write is only logged, and
  // the picture still shows.
  if (const std::string failure = ReplaceFile(cached, EncodeJpeg(fitted), {.sync = false});
      !failure.empty()) {
    LogWarning("Cannot keep the news picture: {}", failure);
  }
  ShowInSlot(*Preview_image, std::move(fitted));
  HideLoading();
}

void NewsInfo::HideLoading() {
  if (Loading_UI) Loading_UI->SetActive(false);
}

void NewsInfo::OpenNews() {
  if (newsurl.empty()) return;
  if (UseBuildInBrowser) return UseBuildBrowserUrl(newsurl);
  // The window's text is set before the window appears.
  Redirector->RedirectTo(newsurl);
  Redirector->object().SetActive(true);
}

void NewsInfo::UseBuildBrowserUrl(const std::string& url) { Use<Host>().OpenAddress(url); }

}  // namespace zav

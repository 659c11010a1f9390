// Reads the news feed and logs all of it, to check the reader against the feed that the blog serves.
#include "account/news/news_pictures.h"
#include "account/news/rss_reader.h"
#include "platform/net/http.h"
#include "platform/scene/describe.h"

namespace zav {

class rsstester : public Component {
 public:
  void OnFirstFrame() override { Test(); }

  void Test() {
    const rssreader reader(Use<Http>(), BlogFeedAddress(world()));
    const rssreader::channel& feed = reader.rowNews;
    LogInfo("Title: {}", feed.title);
    LogInfo("Link: {}", feed.link);
    LogInfo("Description: {}", feed.description);
    LogInfo("Docs: {}", feed.docs);
    LogInfo("Last Build Date: {}", feed.lastBuildDate);
    LogInfo("Managing Editor: {}", feed.managingEditor);
    LogInfo("Web Master: {}", feed.webMaster);
    for (const rssreader::items& entry : feed.item) {
      LogInfo("Item Title: {}", entry.title);
      LogInfo("Item Category: {}", entry.category);
      LogInfo("Item Creator: {}", entry.creator);
      LogInfo("Item guid: {}", entry.guid);
      LogInfo("Item link: {}", entry.link);
      LogInfo("Item publication date: {}", entry.pubDate);
      LogInfo("Item description: {}", entry.description);
    }
  }
};

ZAV_COMPONENT(rsstester) { ZAV_ACTIONS(Test); }

}  // namespace zav

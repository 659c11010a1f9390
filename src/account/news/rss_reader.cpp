/*
 * Downloads an RSS feed and copies its channel fields and entries into rowNews. The constructor
 * does all the work and blocks until the reply comes or the request fails. A failure is logged,
 * not thrown, and leaves no entries, so callers check the number of items.
 */
#include "account/news/rss_reader.h"

#include <pugixml.hpp>

#include "platform/log/log.h"
#include "platform/net/http.h"

namespace zav {
namespace {

// The feed and field limits are in bytes: 1048576 for the document and 65536 for one field.
constexpr size_t kLongestFeed = 1 << 20;
constexpr size_t kMostEntries = 100;
constexpr size_t kLongestField = 64 << 10;

// All the text inside an element, markup aside.
std::string TextContent(const pugi::xml_node& element) {
  std::string text;
  for (const pugi::xpath_node& node : element.select_nodes(".//text()")) {
    text += node.node().value();
    // Stops once the limit is passed, and the final cut trims the excess: two pieces of 40000
    // bytes make 80000, of which 65536 are kept.
    if (text.size() > kLongestField) break;
  }
  return text.substr(0, kLongestField);
}

std::string ChildText(const pugi::xml_node& parent, const char* name) {
  const pugi::xml_node child = parent.child(name);
  // A missing element reads as an empty string, just like an empty one.
  return child ? TextContent(child) : "";
}

}  // namespace

rssreader::rssreader(Http& http, const std::string& feedURL) {
  const HttpReply reply = http.SendAndWait({.url = feedURL, .timeout = kPatience});
  if (reply.ok()) {
    Read(reply.body);
  } else {
    LogWarning("The news feed cannot be read: {}", reply.error);
  }
}

void rssreader::Read(std::string_view document) {
  // Cleared first, so that each early return below leaves no old entries.
  rowNews = {};
  if (document.size() > kLongestFeed) return LogWarning("The news feed is too long");
  pugi::xml_document xml;
  if (!xml.load_buffer(document.data(), document.size())) return LogWarning("The news feed is not XML");
  // In pugixml a missing child is a null node whose own children are null too, so XML without
  // "rss" or "channel" gives empty fields and no entries.
  const pugi::xml_node feed = xml.child("rss").child("channel");
  rowNews.title = ChildText(feed, "title");
  rowNews.link = ChildText(feed, "link");
  rowNews.description = ChildText(feed, "description");
  rowNews.docs = ChildText(feed, "docs");
  rowNews.lastBuildDate = ChildText(feed, "lastBuildDate");
  rowNews.managingEditor = ChildText(feed, "managingEditor");
  rowNews.webMaster = ChildText(feed, "webMaster");
  for (const pugi::xml_node& entry : feed.children("item")) {
    // Keeps the first 100 entries in document order, so an index into the list matches the feed's
    // order.
    if (rowNews.item.size() == kMostEntries) break;
    rowNews.item.push_back({.title = ChildText(entry, "title"),
                            .category = ChildText(entry, "category"),
                            .creator = ChildText(entry, "dc:creator"),
                            .guid = ChildText(entry, "guid"),
                            .link = ChildText(entry, "link"),
                            .pubDate = ChildText(entry, "pubDate"),
                            .description = ChildText(entry, "description")});
  }
}

}  // namespace zav

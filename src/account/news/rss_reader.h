#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zav {

class Http;

// Reads the blog's RSS feed.
class rssreader {
 public:
  struct items {
    std::string title, category, creator, guid, link, pubDate;
    std::string description;  // The entry's HTML.
  };
  struct channel {
    std::string title, link, description, docs, managingEditor, webMaster, lastBuildDate;
    std::vector<items> item;  // In the feed's order; the newest first.
  };

  // The seconds that a blocking read waits for the feed.
  static constexpr float kPatience = 3;

  rssreader() = default;
  // Fetches the feed and reads it, blocking; an unreachable or unreadable feed leaves it empty.
  rssreader(Http& http, const std::string& feedURL);

  // Reads a feed's text; nothing if it is not a feed.
  void Read(std::string_view document);

  channel rowNews;
};

}  // namespace zav

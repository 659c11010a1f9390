#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/net/http.h"
#include "platform/scene/component.h"

namespace zav {

struct Image;

// The mod screens' pictures, kept as JPEG files named by the MD5 of their address in P/"Cache"/"Mod_Browser",
// so that each is downloaded once. The game never removes them.
class ModBrowser_Cache : public Component {
 public:
  std::string cache_dir;

  bool CheckIfCacheFileExists(const std::string& url) const;
  void CreateImageCache(const Image& picture, const std::string& url) const;
  // Keeps a JPEG as it is.
  void KeepEncoded(std::string_view jpeg, const std::string& url) const;
  std::optional<Image> LoadCachedImage(const std::string& url) const;
  std::string FileOf(const std::string& url) const;
  // One download of the address, shared by every screen that asks for it while it runs. A few run at once
  // and the rest wait their turn, so that a page of hundreds neither floods the service nor runs out of
  // time in its queue.
  Pending<HttpReply> Fetch(Http& http, const std::string& url);

  void OnCreate() override;

 private:
  struct Waiting {
    Http* http;
    std::string url;
    Pending<HttpReply> done;
  };
  static constexpr int kAtOnce = 6;

  void StartWaiting();

  std::map<std::string, Pending<HttpReply>> fetching_;  // By address.
  std::deque<Waiting> waiting_;
  int running_ = 0;
};

}  // namespace zav

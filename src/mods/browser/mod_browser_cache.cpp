/*
 * Keeps pictures on disk under names made from their addresses and lets callers share a running
 * download. Fetch hands out one pending reply for an address and queues the request; StartWaiting
 * sends queued requests while slots are free, and a finished request calls it again. Fetch writes
 * no file itself: a caller keeps the picture with CreateImageCache or KeepEncoded, and that file
 * then lets a later Fetch forget the finished reply.
 */
#include "mods/browser/mod_browser_cache.h"

#include "platform/assets/image.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/net/http.h"
#include "platform/scene/describe.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/digests.h"
#include "platform/storage/files.h"

namespace zav {

ZAV_COMPONENT(ModBrowser_Cache) { ZAV_FIELDS(cache_dir); }

void ModBrowser_Cache::OnCreate() {
  cache_dir = Use<DataFolder>().PathOf("Cache/Mod_Browser");
  MakeFolders(cache_dir);
}

std::string ModBrowser_Cache::FileOf(const std::string& url) const {
  // Over the address's ASCII bytes, with "?" for anything else.
  std::string ascii;
  for (const char c : url) ascii += static_cast<unsigned char>(c) < 128 ? c : '?';
  return cache_dir + "/" + Md5Hex(ascii);
}

bool ModBrowser_Cache::CheckIfCacheFileExists(const std::string& url) const {
  return FileExists(FileOf(url));
}

void ModBrowser_Cache::CreateImageCache(const Image& picture, const std::string& url) const {
  if (const std::string failed = ReplaceFile(FileOf(url), EncodeJpeg(picture), {.sync = false});
      !failed.empty())
    LogWarning("Cannot keep the picture {}: {}", url, failed);
}

void ModBrowser_Cache::KeepEncoded(std::string_view jpeg, const std::string& url) const {
  if (const std::string failed = ReplaceFile(FileOf(url), jpeg, {.sync = false}); !failed.empty())
    LogWarning("Cannot keep the picture {}: {}", url, failed);
}

std::optional<Image> ModBrowser_Cache::LoadCachedImage(const std::string& url) const {
  const std::optional<std::string> bytes = ReadWholeFile(FileOf(url));
  if (!bytes) {
    LogWarning("Cached image not found!");
    return std::nullopt;
  }
  // A file that cannot be decoded shows an empty picture.
  return DecodeImage(*bytes).value_or(Image(1, 1));
}

}  // namespace zav

namespace zav {

Pending<HttpReply> ModBrowser_Cache::Fetch(Http& http, const std::string& url) {
  // A picture that has arrived stays here until a screen has kept it, so that no other downloads it again.
  std::erase_if(fetching_, [this](const auto& entry) {
    // A failed reply is dropped so that the next call tries again. value() is read only once
    // done() holds.
    return entry.second.done() && (!entry.second.value().ok() || CheckIfCacheFileExists(entry.first));
  });
  if (const auto running = fetching_.find(url); running != fetching_.end()) return running->second;
  const Pending<HttpReply> fetch = fetching_.emplace(url, Pending<HttpReply>()).first->second;
  // The map, the queue and the caller share one pending reply, so completing it here reaches them
  // together.
  waiting_.push_back({&http, url, fetch});
  StartWaiting();
  return fetch;
}

void ModBrowser_Cache::StartWaiting() {
  while (running_ < kAtOnce && !waiting_.empty()) {
    // Moved out first, because pop_front destroys the element.
    const Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    ++running_;
    next.http->Send({.url = next.url, .timeout = 20})
        .Then(*this, [this, done = next.done](const HttpReply& reply) {
          // The slot is given back before Complete, so a Fetch made from there already counts it
          // as free.
          --running_;
          done.Complete(reply);
          StartWaiting();
        });
  }
}

}  // namespace zav

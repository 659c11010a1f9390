/*
 * Fetches and decodes pictures for the news screens, puts them in sprite slots and builds the
 * feed's address. A fetch reports each failure as an empty result, so callers need only test the
 * optional.
 */
#include "account/news/news_pictures.h"

#include "account/news/news_text.h"
#include "platform/hosted/backend.h"
#include "platform/net/http.h"
#include "platform/render/picture.h"
#include "platform/storage/settings.h"
#include "platform/ui/sprite.h"

namespace zav {
namespace {

// 8 MiB, or 8388608 bytes, measured on the encoded body before decoding.
constexpr size_t kLargestPicture = 8 << 20;

}  // namespace

std::string BlogFeedAddress(World& world) {
  return world.Use<Backend>().AddressFrom("blog_address") + "/feeds/posts/default/-/" +
         EscapeUrl(world.Use<Settings>().Get("news_label")) + "/?alt=rss";
}

void ShowInSlot(Sprite& slot, Image image) {
  slot.picture = MakeAsset<Picture>(std::move(image));
  // Resets the texture coordinates, so that a crop set for an earlier picture does not cut this
  // one.
  slot.uv = {0, 0, 1, 1};
}

Pending<std::optional<Image>> FetchPicture(Component& asker, const std::string& address) {
  Pending<std::optional<Image>> picture;
  // With an empty page there is no site to resolve against, so a path such as "/a.png" is refused
  // here. The caller gets a Pending that is already complete.
  if (!WebAddress(address, "")) {
    LogWarning("Error downloading image: {} is not a web address", address);
    picture.Complete(std::nullopt);
    return picture;
  }
  asker.Use<Http>().Send({.url = address}).Then(asker, [picture, address](const HttpReply& reply) {
    if (!reply.ok()) {
      LogWarning("Error downloading image: {}", reply.error);
      return picture.Complete(std::nullopt);
    }
    std::optional<Image> image =
        reply.body.size() <= kLargestPicture ? DecodeImage(reply.body) : std::nullopt;
    if (!image) LogWarning("Error downloading image: {} is not a picture", address);
    picture.Complete(std::move(image));
  });
  return picture;
}

}  // namespace zav

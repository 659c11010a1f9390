#pragma once

#include <optional>
#include <string>

#include "platform/net/http.h"

// The transport of the maker's web service: form posts to one address, with the service key, the saved
// session and short-lived signing keys.
namespace zav::KestrinAPI {

struct Endpoint {
  std::string api_url;
  std::string api_key;
};

// The production pair, or the sandbox pair, from the settings.
Endpoint ChooseEndpoint(World& world, bool is_sandbox);

namespace InstallIDHelper {
// 32 lower-case hex digits, made and saved on first use.
std::string GetOrCreateInstallID(World& world);
}  // namespace InstallIDHelper

namespace EncryptionHelper {
// Opens a signing key sent as Base64 of the cipher text and of its vector, joined by "::", with the key
// derived from the install id. Throws std::invalid_argument "Invalid format." unless there are exactly two
// parts, and std::runtime_error for what does not open.
std::string Decrypt(const std::string& encryptedText, const std::string& clientKey);
}  // namespace EncryptionHelper

// The session: the token in the protected store, the account id in the preferences (-1 when missing).
std::string SavedToken(World& world);
void SaveToken(World& world, const std::string& token);
int SavedUserId(World& world);
// Unix seconds, UTC, as decimal text.
std::string Timestamp(World& world);

// A form post to the service; a bearer token adds "Authorization".
Pending<HttpReply> Post(World& world, const Endpoint& endpoint, HttpFields form,
                        std::optional<std::string> bearer = std::nullopt);

// The key handshake, for `owner`: the opened signing key, or nothing after logging why. With `bot_check` a
// bot-verification page tells the player what to do instead.
Pending<std::optional<std::string>> FetchClientPublicKey(Component& owner, const Endpoint& endpoint,
                                                         const std::string& installId, bool bot_check);

}  // namespace zav::KestrinAPI

/*
 * Hands out short-lived random keys and checks request signatures made with them. HandOutKey()
 * stores a key and sends it enciphered; the client signs its next request with it, and
 * SpendSigningKey() finds the matching key and deletes it, so each key signs one request.
 */
#include "services/account/signing_keys.h"

#include <openssl/crypto.h>

#include "platform/storage/base64.h"
#include "platform/storage/digests.h"
#include "services/account/api.h"
#include "services/account/sql.h"

namespace zav {
namespace {

constexpr int64_t kKeyLife = 60;         // Seconds.
constexpr int kKeysTried = 1000;         // The newest, when more are waiting.
constexpr int64_t kClockSlack = 5 * 60;  // Seconds between the client's timestamp and ours.

bool IsInstallId(std::string_view id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == id.npos;
}

// A fresh key, enciphered for the install that asks: Base64 of the cipher text and of the initialisation
// vector, joined by "::".
ApiReply HandOutKey(const ApiRequest& request) {
  const std::string install_id = request.Field("install_id");
  if (!IsInstallId(install_id)) return ApiReply::Error("Invalid install id.");
  Transaction& database = request.transaction();
  // The exact opposite of the test in SpendSigningKey(): a key made at second 1000 works up to
  // 1059 and is cleared from 1060 on.
  Execute(database, "DELETE FROM signing_keys WHERE created <= ?", request.now() - kKeyLife);
  // The 64 hex digits themselves are the HMAC key, not the 32 bytes behind them.
  const std::string key = HexOf(RandomBytes(32));
  Execute(database, "INSERT INTO signing_keys (key, created) VALUES (?, ?)", key, request.now());
  const std::string iv = RandomBytes(16);
  const std::string cipher = EncryptAes256Cbc(key, Sha256(install_id), iv);
  return ApiReply::Json(
      {{"status", "success"}, {"encrypted_key", EncodeBase64(cipher) + "::" + EncodeBase64(iv)}});
}

[[maybe_unused]] const bool kAdded = AddApiActions({{"client_auth_public", HandOutKey}});

}  // namespace

bool SpendSigningKey(const ApiRequest& request, std::string_view text, std::string_view signature,
                     bool timed) {
  if (timed) {
    const std::optional<int64_t> timestamp = request.IntField("timestamp");
    // With the clock at 10000, timestamps from 9700 to 10300 pass.
    if (!timestamp || *timestamp < request.now() - kClockSlack || *timestamp > request.now() + kClockSlack)
      return false;
  }
  const std::optional<std::string> wanted = DecodeBase64(signature);
  // The comparison below reads 32 bytes, so a shorter signature must not reach it.
  if (!wanted || wanted->size() != 32) return false;
  Transaction& database = request.transaction();
  Statement keys =
      Query(database, "SELECT key FROM signing_keys WHERE created > ? ORDER BY created DESC LIMIT ?",
            request.now() - kKeyLife, kKeysTried);
  // The request doesn't say which key it used, so the live ones are tried, newest first.
  while (keys.Step()) {
    const std::string key = keys.Text(0);
    if (CRYPTO_memcmp(HmacSha256(text, key).data(), wanted->data(), 32) != 0) continue;
    // If the action throws later, the rollback brings the key back.
    Execute(database, "DELETE FROM signing_keys WHERE key = ?", key);
    return true;
  }
  return false;
}

}  // namespace zav

/*
 * Turns a password and a random salt into a key with PBKDF2 and keeps salt and key together as
 * Base64 text. A check takes the salt back out of the text, derives again and compares.
 */
#include "platform/storage/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "platform/storage/base64.h"

namespace zav {
namespace {

// None of these three is stored with a hash, so changing one leaves hashes made before unable to
// match.
constexpr size_t kSaltBytes = 16;
constexpr size_t kKeyBytes = 32;
constexpr int kRounds = 100000;

// The salt followed by the key that it gives.
std::string Derive(std::string_view password, std::string_view salt) {
  std::string result(salt);
  result.resize(kSaltBytes + kKeyBytes);
  uint8_t* bytes = reinterpret_cast<uint8_t*>(result.data());
  if (!PKCS5_PBKDF2_HMAC(password.data(), password.size(), bytes, kSaltBytes, kRounds, EVP_sha256(),
                         kKeyBytes, bytes + kSaltBytes)) {
    throw std::runtime_error("hashing failed");
  }
  return result;
}

}  // namespace

std::string HashPassword(std::string_view password) {
  std::string salt(kSaltBytes, '\0');
  if (RAND_bytes(reinterpret_cast<uint8_t*>(salt.data()), kSaltBytes) != 1)
    throw std::runtime_error("no random salt");
  return EncodeBase64(Derive(password, salt));
}

bool MatchesPasswordHash(std::string_view password, std::string_view hash) {
  const std::string stored = DecodeBase64(hash).value_or("");
  // The length test comes first: text that does not decode ends here without the slow derivation,
  // and the comparison gets 48 bytes on both sides.
  return stored.size() == kSaltBytes + kKeyBytes &&
         CRYPTO_memcmp(Derive(password, stored.substr(0, kSaltBytes)).data(), stored.data(), stored.size()) ==
             0;
}

}  // namespace zav

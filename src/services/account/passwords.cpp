/*
 * Makes and checks the service's secrets with libsodium. Passwords and recovery keys get a slow
 * salted hash, while random tokens get a plain SHA-256 that can be searched for.
 */
#include "services/account/passwords.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include "platform/storage/digests.h"

namespace zav {
namespace {

void StartSodium() {
  // Runs once, even with several threads; sodium_init() gives 1 when the library was already
  // started, so only a negative result is a failure.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium did not start");
}

}  // namespace

std::string HashSecret(std::string_view secret) {
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("out of memory for a password hash");
  }
  // The text holds the salt and the cost settings, so the same secret hashes differently each time
  // and must be checked with MatchesSecret().
  return hash;
}

bool MatchesSecret(std::string_view secret, std::string_view hash) {
  StartSodium();
  const std::string stored(hash);
  return crypto_pwhash_str_verify(stored.c_str(), secret.data(), secret.size()) == 0;
}

std::string NewRecoveryKey() {
  StartSodium();
  // Leaves out I, O, l, 0 and 1, which are easily misread.
  static constexpr std::string_view kSigns = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  std::string key(16, ' ');
  for (char& sign : key) sign = kSigns[randombytes_uniform(kSigns.size())];
  return key;
}

std::string NewToken() {
  StartSodium();
  std::string bytes(32, '\0');
  randombytes_buf(bytes.data(), bytes.size());
  // 32 random bytes become 64 hex digits.
  return HexOf(bytes);
}

// Unsalted on purpose of lookup: the same token must always give the hash stored in the tokens
// table.
std::string TokenHash(std::string_view token) { return HexOf(Sha256(token)); }

bool IsNickname(std::string_view text) {
  return text.size() >= 3 && text.size() <= 16 && std::ranges::all_of(text, [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
         });
}

bool IsPassword(std::string_view text) { return text.size() >= 8 && text.size() <= 100; }

}  // namespace zav

/*
 * Wraps OpenSSL's digests, HMAC, random source and AES in functions that take and return bytes in
 * strings. Digest, HmacSha256 and Cipher fill a buffer with room to spare and cut it to the length
 * OpenSSL reports. A failure in OpenSSL throws, except in decryption, where the caller gets an
 * empty optional to test.
 */
#include "platform/storage/digests.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace zav {
namespace {

const uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// EVP_MAX_MD_SIZE fits any digest, so the same code serves SHA-256 with 32 bytes and MD5 with 16.
std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<uint8_t*>(digest.data()), &length, kind,
                  nullptr)) {
    throw std::runtime_error("digest failed");
  }
  digest.resize(length);
  return digest;
}

std::optional<std::string> Cipher(std::string_view input, std::string_view key, std::string_view iv,
                                  bool encrypt) {
  // OpenSSL takes bare pointers and reads 32 and 16 bytes whatever the strings hold, so shorter
  // ones would be read past their end.
  if (key.size() != 32 || iv.size() != 16) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 20 bytes become 32, and 16 also become 32. The spare room covers
  // that.
  std::string output(input.size() + 32, '\0');
  int written = 0, last = 0;
  uint8_t* out = reinterpret_cast<uint8_t*>(output.data());
  // In decryption EVP_CipherFinal_ex fails if the padding does not fit or the input is not whole
  // blocks of 16.
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt) ||
      !EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), out + written, &last)) {
    return std::nullopt;
  }
  output.resize(written + last);
  return output;
}

}  // namespace

std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string Md5Hex(std::string_view bytes) { return HexOf(Digest(bytes, EVP_md5())); }

std::string HexOf(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  // Unsigned, so that bytes from 128 up do not become negative indexes: 0xAF gives 10 and 15,
  // hence "af".
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

std::string HmacSha256(std::string_view data, std::string_view key) {
  std::string mac(EVP_MAX_MD_SIZE, '\0');
  unsigned length = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(data), data.size(),
            reinterpret_cast<uint8_t*>(mac.data()), &length)) {
    throw std::runtime_error("signing failed");
  }
  mac.resize(length);
  return mac;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<uint8_t*>(bytes.data()), static_cast<int>(count)) != 1)
    throw std::runtime_error("no random bytes");
  return bytes;
}

// The vector is not put into the result, so the caller has to keep it for decryption. A key or
// vector of the wrong length throws too.
std::string EncryptAes256Cbc(std::string_view plain, std::string_view key, std::string_view iv) {
  std::optional<std::string> cipher = Cipher(plain, key, iv, true);
  if (!cipher) throw std::runtime_error("enciphering failed");
  return *cipher;
}

std::optional<std::string> DecryptAes256Cbc(std::string_view cipher, std::string_view key,
                                            std::string_view iv) {
  return Cipher(cipher, key, iv, false);
}

}  // namespace zav

/*
 * Converts between bytes and Base64 text through OpenSSL, and cuts each result to its true length.
 */
#include "platform/storage/base64.h"

#include <openssl/evp.h>

namespace zav {

std::string EncodeBase64(std::string_view bytes) {
  // One byte more for the terminating null that EVP_EncodeBlock writes: 5 bytes need 8 characters
  // and a buffer of 9.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()),
                              reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // The library counts the padding as data, and lets it stand anywhere.
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  if (padding > 2 || (padding > 0 && !text.ends_with('='))) return std::nullopt;
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(reinterpret_cast<uint8_t*>(bytes.data()),
                                     reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // Malformed text gives -1. "TQ==" gives 3 with a padding of 2, which leaves 1 byte.
  if (length < static_cast<int>(padding)) return std::nullopt;
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace zav

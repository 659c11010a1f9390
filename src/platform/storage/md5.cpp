/*
 * Hashes bytes with OpenSSL's MD5 and writes the digest as lowercase hex, the high half of each
 * byte first, so that 0xAF gives "af".
 */
#include "platform/storage/md5.h"

#include <openssl/evp.h>

namespace zav {

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 15];
  }
  return hex;
}

}  // namespace zav

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests, signatures and ciphers over bytes held in strings.
namespace zav {

std::string Sha256(std::string_view bytes);                           // 32 bytes.
std::string Md5Hex(std::string_view bytes);                           // 32 lower-case hex digits.
std::string HexOf(std::string_view bytes);                            // Lower case.
std::string HmacSha256(std::string_view data, std::string_view key);  // 32 bytes.
std::string RandomBytes(size_t count);                                // From the system's source.

// AES-256 in CBC mode with PKCS7 padding; a 32-byte key and a 16-byte initialisation vector. Decrypting
// gives nothing for a wrong key, vector or padding.
std::string EncryptAes256Cbc(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptAes256Cbc(std::string_view cipher, std::string_view key,
                                            std::string_view iv);

}  // namespace zav

/*
 * Turns a map of typed values into bytes and back. The base form is text lines closed by a CRC-32
 * line; with a secret, those lines are deflated and encrypted with AES-256-GCM, then laid out as
 * kMagic, nonce, tag and data. Decoding runs the steps backward and gives nothing as soon as a
 * check fails.
 */
#include "platform/storage/store_format.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <memory>

#include "platform/assets/parse.h"
#include "platform/assets/text.h"

namespace zav {
namespace {

constexpr std::string_view kTypeLetters = "ift";  // In the order of StoredValue.
constexpr std::string_view kMagic = "ZAV1";
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr size_t kLargestStore = 16 << 20;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Escaped(std::string_view text) {
  // The percent sign goes first. Done last, it would also escape the signs just added, and a tab
  // would become "%2509".
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescaped(std::string_view text) {
  // The reverse order: the text "%09" is stored as "%2509", and undoing "%25" first would turn it
  // into a tab.
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

std::string ChecksumLine(std::string_view lines) {
  return fmt::format("check\t{:08x}\n", crc32_z(0, Bytes(lines), lines.size()));
}

std::string ToLines(const StoredValues& values) {
  std::string lines;
  for (const auto& [key, value] : values) {
    const std::string text = std::visit([](const auto& held) { return Print(held); }, value);
    lines += fmt::format("{}\t{}\t{}\n", kTypeLetters[value.index()], Escaped(key), Escaped(text));
  }
  return lines + ChecksumLine(lines);
}

std::optional<StoredValues> FromLines(std::string_view text) {
  // The closing line has a fixed length of 15: "check", a tab, eight digits and a newline. Shorter
  // text leaves `lines` empty and fails the comparison.
  const std::string_view lines = text.substr(0, text.size() - std::min(text.size(), ChecksumLine("").size()));
  if (text.substr(lines.size()) != ChecksumLine(lines)) return std::nullopt;
  StoredValues values;
  for (std::string_view line : Split(lines, '\n')) {
    const auto cells = Split(line, '\t');
    if (cells.size() != 3) continue;
    // Stored as text first; for numbers the lines below replace it through the reference. A number
    // that does not parse becomes 0.
    StoredValue& value = values[Unescaped(cells[1])] = Unescaped(cells[2]);
    if (cells[0] == "i") value = ToInt(cells[2]).value_or(0);
    if (cells[0] == "f") value = static_cast<float>(ToNumber(cells[2]).value_or(0));
  }
  return values;
}

std::string Deflated(std::string_view plain) {
  uLongf size = compressBound(plain.size());
  std::string packed(size, '\0');
  compress2(Bytes(packed), &size, Bytes(plain), plain.size(), Z_BEST_COMPRESSION);
  return packed.substr(0, size);
}

std::string Inflated(std::string_view packed) {
  // The unpacked size is not stored, so the room grows fourfold from 64 KiB to 16 MiB, five tries
  // in all.
  for (size_t room = 1 << 16; room <= kLargestStore; room *= 4) {
    std::string plain(room, '\0');
    uLongf size = room;
    if (uncompress(Bytes(plain), &size, Bytes(packed), packed.size()) == Z_OK) return plain.substr(0, size);
  }
  // Empty text has no checksum line, so FromLines turns it down rather than reading an empty
  // store.
  return "";
}

std::string Sha256(std::string_view bytes) {
  std::string digest(32, '\0');
  EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, EVP_sha256(), nullptr);
  return digest;
}

// Enciphers `data` in place and fills in the tag, or deciphers it and checks the tag.
bool RunCipher(bool seal, const std::string& secret, std::string_view nonce, std::string& data,
               std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  int size = 0;
  // GCM wants the expected tag before the final step when deciphering, and yields a new one only
  // after it when sealing. The hash brings a secret of any length to the 32 bytes of an AES-256
  // key.
  return EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(Sha256(secret)), Bytes(nonce), seal) &&
         EVP_CipherUpdate(cipher, Bytes(data), &size, Bytes(data), static_cast<int>(data.size())) &&
         (seal || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
         EVP_CipherFinal_ex(cipher, Bytes(data) + size, &size) &&
         (!seal || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
}

}  // namespace

std::string EncodeStore(const StoredValues& values, const std::string& secret) {
  if (secret.empty()) return ToLines(values);
  std::string data = Deflated(ToLines(values)), tag(kTagSize, '\0');
  // Drawn from the content, the nonce only ever repeats with the very same message.
  const std::string nonce = Sha256(data + secret).substr(0, kNonceSize);
  return RunCipher(true, secret, nonce, data, tag) ? std::string(kMagic) + nonce + tag + data : "";
}

std::optional<StoredValues> DecodeStore(std::string_view bytes, const std::string& secret) {
  if (secret.empty()) return FromLines(bytes);
  // At least 4 + 12 + 16 = 32 bytes, so the cuts below stay in range.
  if (!bytes.starts_with(kMagic) || bytes.size() < kMagic.size() + kNonceSize + kTagSize) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  std::string tag(bytes.substr(kNonceSize, kTagSize)), data(bytes.substr(kNonceSize + kTagSize));
  return RunCipher(false, secret, bytes.substr(0, kNonceSize), data, tag) ? FromLines(Inflated(data))
                                                                          : std::nullopt;
}

}  // namespace zav

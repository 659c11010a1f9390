#include "multiplayer/rooms/safe_string.h"

#include <algorithm>

#include "platform/assets/text.h"

namespace zav::SafeString {
namespace {

bool IsPlain(char c, std::string_view also) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         also.find(c) != also.npos;
}

// Every client counts characters in UTF-16 units: none for a UTF-8 continuation byte, two for a four-byte
// letter.
int UnitsBegunBy(unsigned char byte) { return byte >= 0xf0 ? 2 : (byte & 0xc0) == 0x80 ? 0 : 1; }

}  // namespace

std::string Sanitize(std::string_view input, int maxLength) {
  if (input.empty()) return "null";
  std::string clean;
  for (const char c : input) clean.append(UnitsBegunBy(c), IsPlain(c, "_- ") ? c : '_');
  return clean.substr(0, maxLength);
}

std::optional<std::string> SanitizeModPath(std::string_view input) {
  if (input.empty()) return std::nullopt;
  std::string path = ReplaceAll(input, "\\", "/");
  std::erase_if(path, [](char c) { return !IsPlain(c, "/_-. ,"); });
  path = ReplaceAll(path, "..", "");  // Only now, when no removal can bring two dots together.
  path.erase(std::unique(path.begin(), path.end(), [](char a, char b) { return a == '/' && b == '/'; }),
             path.end());
  return path;
}

}  // namespace zav::SafeString

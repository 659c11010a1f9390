#pragma once

#include <string>
#include <string_view>

namespace zav {

// Faulty bytes become replacement characters.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);
// Knows the Latin-1, Greek and Cyrillic letters.
char32_t Capital(char32_t letter);

}  // namespace zav

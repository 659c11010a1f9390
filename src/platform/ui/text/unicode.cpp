/*
 * Converts between UTF-8 and code points, and finds capitals by table or by fixed distance, with
 * no use of the locale.
 */
#include "platform/ui/text/unicode.h"

#include <utf8cpp/utf8.h>

namespace zav {

std::u32string DecodeUtf8(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

std::string EncodeUtf8(std::u32string_view letters) { return utf8::utf32to8(letters); }

char32_t Capital(char32_t letter) {
  constexpr std::u32string_view kIrregular = U"άέήίόύώςёß";
  constexpr std::u32string_view kIrregularCapitals = U"ΑΕΗΙΟΥΩΣЁẞ";
  // These letters do not lie 32 above their capitals, so both strings must keep the same order.
  // The accented Greek vowels lose their accent: ά becomes Α.
  if (const size_t index = kIrregular.find(letter); index != kIrregular.npos)
    return kIrregularCapitals[index];
  const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
  // In these ranges the capital lies 32 lower: U+00E0 à gives U+00C0 À. The division sign ÷ sits
  // among the letters and would turn into ×.
  const bool small = within(U'a', U'z') || (within(U'à', U'þ') && letter != U'÷') || within(U'α', U'ω') ||
                     within(U'а', U'я');
  return small ? letter - 32 : letter;
}

}  // namespace zav

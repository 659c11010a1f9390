/*
 * Small helpers for cutting, comparing and converting text. Trim, Split and Words give views into
 * the caller's text and copy nothing, so that text must outlive the result; the case changes and
 * ReplaceAll build new strings.
 */
#include "platform/assets/text.h"

#include <algorithm>
#include <charconv>

namespace zav {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// Only ASCII letters change, whatever the locale; the bytes of other UTF-8 characters pass
// through.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

template <class T>
std::optional<T> WholeNumber(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the text: "12px" stops at the 'p' and gives nothing, as does a value out
  // of range.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  // For "  ab " the first is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
  return first == text.npos ? text.substr(0, 0)
                            : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// There is one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece. ListItems relies on the result never being empty.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t first = 0; (first = text.find_first_not_of(kSpace, first)) != text.npos;) {
    // For the last word find_first_of gives npos, and substr cuts the oversized length at the end
    // of the text.
    words.push_back(text.substr(first, text.find_first_of(kSpace, first) - first));
    first += words.back().size();
  }
  return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever, so it leaves the text as it is. What was put in is
  // not searched again, so replacing "a" with "aa" ends.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::optional<int> ToInt(std::string_view text) { return WholeNumber<int>(text); }
std::optional<double> ToNumber(std::string_view text) { return WholeNumber<double>(text); }

}  // namespace zav

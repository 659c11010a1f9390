#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

// Case is that of ASCII; other letters stay as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a,,b" has three, and "" has one.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Nothing unless the whole text, white space aside, is the number.
std::optional<int> ToInt(std::string_view text);
std::optional<double> ToNumber(std::string_view text);

}  // namespace zav

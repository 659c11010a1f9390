#pragma once

#include <optional>
#include <string>

// Cleans the texts that players publish to each other.
namespace zav::SafeString {

// Keeps letters, digits, "_", "-" and blanks; all else becomes "_". An empty text gives "null".
std::string Sanitize(std::string_view input, int maxLength);
// Leaves a path no way to climb. An empty text gives nothing.
std::optional<std::string> SanitizeModPath(std::string_view input);

}  // namespace zav::SafeString

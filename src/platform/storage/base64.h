#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zav {

// Standard Base64, with padding and without line breaks. Decoding gives nothing for any other text.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace zav

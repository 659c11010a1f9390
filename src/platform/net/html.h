#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zav {

// What stands, byte for byte, inside the first element of this name; nothing if the page has none.
std::optional<std::string> InnerHtml(std::string_view page, std::string_view element);

}  // namespace zav

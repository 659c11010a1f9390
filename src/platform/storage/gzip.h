#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zav {

// A whole gzip file in memory, at the default level.
std::string Gzip(std::string_view bytes);
// Nothing for what is no whole gzip member, or would unpack to more than `largest` bytes.
std::optional<std::string> Gunzip(std::string_view bytes, size_t largest);

}  // namespace zav

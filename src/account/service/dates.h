#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zav::KestrinAPI {

// Reads "2026-06-01T12:00:00Z" (the "T" may be a blank, the "Z" may be missing; either way it is UTC) as
// Unix seconds; nothing for any other text.
std::optional<int64_t> ReadUtcDate(std::string_view text);

}  // namespace zav::KestrinAPI

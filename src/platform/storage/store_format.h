#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace zav {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// With no secret: lines of type, key and value, closed by a checksum. With one: those lines deflated and
// sealed with AES-GCM. The same values always give the same bytes.
std::string EncodeStore(const StoredValues& values, const std::string& secret);
// Nothing if the bytes fail their check.
std::optional<StoredValues> DecodeStore(std::string_view bytes, const std::string& secret);

}  // namespace zav

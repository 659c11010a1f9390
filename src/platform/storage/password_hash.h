#pragma once

#include <string>
#include <string_view>

namespace zav {

// A slow, salted hash as text, from which the password cannot be read back.
std::string HashPassword(std::string_view password);
bool MatchesPasswordHash(std::string_view password, std::string_view hash);

}  // namespace zav

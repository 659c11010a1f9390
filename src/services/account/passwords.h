#pragma once

#include <string>
#include <string_view>

namespace zav {

// Passwords and recovery keys are kept only as slow, salted hashes.
std::string HashSecret(std::string_view secret);
bool MatchesSecret(std::string_view secret, std::string_view hash);

// 16 letters and digits.
std::string NewRecoveryKey();
// A bearer token, and what the service keeps of it.
std::string NewToken();
std::string TokenHash(std::string_view token);

bool IsNickname(std::string_view text);  // 3 to 16 letters, digits or "_".
bool IsPassword(std::string_view text);  // 8 to 100 characters.

}  // namespace zav

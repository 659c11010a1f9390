#pragma once

#include <string>
#include <string_view>

// Race times are stored, compared and submitted in a scaled unit, and only shown in seconds.
namespace zav::KestrinAPI::SecurityUtils {

inline constexpr float kTimeScale = 64;  // A power of two, so that scaling loses nothing.

constexpr float CrypedTime(float time) { return time * kTimeScale; }
constexpr float DecryptedTime(float cr) { return cr / kTimeScale; }

// Base64 of HMAC-SHA256 over the bytes of `data`, keyed with the bytes of `key`.
std::string GenerateHMAC(std::string_view data, std::string_view key);

}  // namespace zav::KestrinAPI::SecurityUtils

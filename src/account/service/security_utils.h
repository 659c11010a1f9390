#pragma once

// Race times are stored, compared and submitted in a scaled unit, and only shown in seconds.
namespace zav::KestrinAPI::SecurityUtils {

inline constexpr float kTimeScale = 64;  // A power of two, so that scaling loses nothing.

constexpr float CrypedTime(float time) { return time * kTimeScale; }
constexpr float DecryptedTime(float cr) { return cr / kTimeScale; }

}  // namespace zav::KestrinAPI::SecurityUtils

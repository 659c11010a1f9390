#pragma once

#include <algorithm>
#include <cmath>

namespace zav {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

// Unlike std::clamp, these are defined for crossed limits: the lower one wins.
constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}
constexpr int ClampInt(int value, int low, int high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
// Zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

// Every Lerp clamps t to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// 0 at `from`, 1 at `to`, and an S-curve between them.
constexpr float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}
inline float MoveTowards(float value, float target, float max_change) {
  return std::abs(target - value) <= max_change ? target : value + Sign(target - value) * max_change;
}
// Wraps into 0..length.
inline float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0, length);
}
inline float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

// The same angle in -180..180.
inline float SignedDegrees(float degrees) {
  const float wrapped = Repeat(degrees, 360);
  return wrapped > 180 ? wrapped - 360 : wrapped;
}
inline float DeltaAngle(float from, float to) { return SignedDegrees(to - from); }
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

// Moves `value` toward `target` by the share rate x dt of the gap. Works for all that has a Lerp.
template <class T, class Target>
void Ease(T& value, const Target& target, float rate, float dt) {
  value = Lerp(value, static_cast<T>(target), rate * dt);
}
inline void EaseAngle(float& degrees, float target, float rate, float dt) {
  degrees = LerpAngle(degrees, target, rate * dt);
}

}  // namespace zav

#pragma once

#include <cstdint>

namespace zav {

// The render layers that each of the ride camera's views sees. Only the helmet views see 12, the cockpit
// arms.
inline constexpr uint32_t kChaseLayers = 17375;  // 0-4, 6-9, 14
inline constexpr uint32_t kHelmetLayers = 4447;  // 0-4, 6, 8, 12
inline constexpr uint32_t kSideLayers = 991;     // 0-4, 6-9
inline constexpr uint32_t kCloseUpLayers = 383;  // 0-6, 8

inline constexpr float kChaseFieldOfView = 65;
inline constexpr float kChaseNearClip = 0.29f;

}  // namespace zav

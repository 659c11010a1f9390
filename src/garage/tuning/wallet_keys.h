#pragma once

namespace zav {

// The preferences that hold the tuning wallet.
inline constexpr const char* kTuningCashKey = "GameStore_Cash";
inline constexpr const char* kExperienceKey = "GameStore_Experience";

}  // namespace zav

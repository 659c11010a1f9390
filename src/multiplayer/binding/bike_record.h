#pragma once

#include <optional>
#include <string>

#include "race/replay/replay_data.h"

namespace zav {

// The per-tick record of a bike and its rider, as its owner sends it: 15 fields in a fixed order, 14
// little-endian floats and the fall as one byte.
namespace BikeRecord {  // PlayerBeh.BikeData of the design.

inline constexpr size_t kSize = 14 * 4 + 1;

std::string Pack(const ReplayData& sample, bool fall);
// Nothing for a block of another size, or one whose springs or speed are not finite.
std::optional<ReplayData> Unpack(const std::string& block, bool& fall);

}  // namespace BikeRecord

}  // namespace zav

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/wire/packet.h"

namespace zav::rooms {

// Named values of a room or a player, texts or int32s, in the order they were first set.
using Properties = std::vector<std::pair<std::string, wire::Value>>;

inline constexpr size_t kLongestKey = 32;

// Sets or replaces each; a value of none removes its key.
void Merge(Properties& into, const Properties& changes);
// A count, then that many pairs of a key and a text, int32 or none.
Properties ReadProperties(wire::Reader& in, int most);
void WriteProperties(std::vector<wire::Value>& out, const Properties& properties);

}  // namespace zav::rooms

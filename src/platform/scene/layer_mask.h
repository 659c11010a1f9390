#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zav {

// A set of the layers 0 to 31. In content: "all", "none", "0 5 8" or "all but 2 5".
struct LayerMask {
  uint32_t bits = ~0u;

  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  constexpr LayerMask With(int layer) const { return {bits | 1u << layer}; }
  constexpr LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }
  constexpr bool Has(int layer) const { return bits >> layer & 1; }
};

// What a layer is called: the layers that the game gives a meaning to have a name, the others answer "".
std::string_view LayerName(int layer);

void Parse(std::string_view text, LayerMask& mask);
std::string Print(LayerMask mask);

}  // namespace zav

#pragma once

#include <string_view>

#include "garage/parts/bike_parts.h"

namespace zav {

// What the parts store sells on one page of the tuning menu.
struct PriceList {
  std::string_view name;
  PartKind kind;
  int page;
};

// Null for a page that sells no parts.
const PriceList* PriceListOf(int page);

}  // namespace zav

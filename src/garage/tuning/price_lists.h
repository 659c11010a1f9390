#pragma once

#include <span>
#include <string_view>

#include "garage/parts/bike_parts.h"
#include "garage/tuning/game_store_manager.h"

namespace zav {

// What the parts store sells on one page of the tuning menu.
struct PriceList {
  std::string_view name;
  List<float> GameStoreManager::*prices;
  PartKind kind;
  int page;
};

std::span<const PriceList> PriceLists();
// Null for a page that sells no parts.
const PriceList* PriceListOf(int page);

}  // namespace zav

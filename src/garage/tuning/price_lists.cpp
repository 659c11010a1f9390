/*
 * Maps a menu page of the tuning garage to the price list and part kind that belong to it. Several
 * pages share the exhaust list, so their numbers are folded into one before the table is searched.
 */
#include "garage/tuning/price_lists.h"

#include <algorithm>

namespace zav {
namespace {

using enum PartKind;

constexpr int kExhaustPage = 13;
constexpr int kFurtherExhaustPages[] = {16, 17, 19, 20, 21, 25};

// The names have to match those in GameStoreManager::price_lists, where PriceOf looks them up.
constexpr PriceList kPriceLists[] = {
    {"BikeColorPrices", kGraphic, 2},
    {"RimFrontPrices", kFrontWheel, 4},
    {"TireFrontPrices", kFrontTire, 5},
    {"BrakePrices", kFrontBrake, 6},
    {"SuspensionPrices", kFrontSuspension, 7},
    {"PodiaPrices", kFootRests, 30},
    {"LightPrices", kLight, 8},
    {"HeadLightPrices", kHeadLight, 9},
    {"MirrorsPrices", kMirrors, 10},
    {"FrontShellPrices", kFrontShell, 29},
    {"SpeedoPrices", kSpeedo, 11},
    {"BrakeHandlePrices", kBrakeHandle, 12},
    {"SeatPrices", kSeat, 14},
    {"SeatHandlePrices", kSeatHandle, 15},
    {"RearSuspensionPrices", kRearSuspension, 18},
    {"CogWheelCapPrices", kCogWheelCap, 31},
    {"BackPePrices", kRearPegs, 26},
    {"SiscorPrices", kSwingarm, 22},
    {"LaspotirasPrices", kMudguard, 23},
    {"FanariPrices", kLamps, 24},
    {"ExhaustPrices", kExhaust, kExhaustPage},
    {"TireRearPrices", kRearTire, 27},
    {"RimRearPrices", kRearWheel, 28},
};

}  // namespace

const PriceList* PriceListOf(int page) {
  // Page 19, for example, becomes 13 and finds ExhaustPrices. A page in neither table gives null,
  // which the store prices at 0.
  if (std::ranges::count(kFurtherExhaustPages, page)) page = kExhaustPage;
  const auto* list = std::ranges::find(kPriceLists, page, &PriceList::page);
  return list == std::end(kPriceLists) ? nullptr : list;
}

}  // namespace zav

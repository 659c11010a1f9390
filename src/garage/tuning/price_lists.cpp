#include "garage/tuning/price_lists.h"

#include <algorithm>

namespace zav {
namespace {

using S = GameStoreManager;
using enum PartKind;

constexpr int kExhaustPage = 13;
constexpr int kFurtherExhaustPages[] = {16, 17, 19, 20, 21, 25};

constexpr PriceList kPriceLists[] = {
    {"BikeColorPrices", &S::BikeColorPrices, kGraphic, 2},
    {"RimFrontPrices", &S::RimFrontPrices, kFrontWheel, 4},
    {"TireFrontPrices", &S::TireFrontPrices, kFrontTire, 5},
    {"BrakePrices", &S::BrakePrices, kFrontBrake, 6},
    {"SuspensionPrices", &S::SuspensionPrices, kFrontSuspension, 7},
    {"PodiaPrices", &S::PodiaPrices, kFootRests, 30},
    {"LightPrices", &S::LightPrices, kLight, 8},
    {"HeadLightPrices", &S::HeadLightPrices, kHeadLight, 9},
    {"MirrorsPrices", &S::MirrorsPrices, kMirrors, 10},
    {"FrontShellPrices", &S::FrontShellPrices, kFrontShell, 29},
    {"SpeedoPrices", &S::SpeedoPrices, kSpeedo, 11},
    {"BrakeHandlePrices", &S::BrakeHandlePrices, kBrakeHandle, 12},
    {"SeatPrices", &S::SeatPrices, kSeat, 14},
    {"SeatHandlePrices", &S::SeatHandlePrices, kSeatHandle, 15},
    {"RearSuspensionPrices", &S::RearSuspensionPrices, kRearSuspension, 18},
    {"CogWheelCapPrices", &S::CogWheelCapPrices, kCogWheelCap, 31},
    {"BackPePrices", &S::BackPePrices, kRearPegs, 26},
    {"SiscorPrices", &S::SiscorPrices, kSwingarm, 22},
    {"LaspotirasPrices", &S::LaspotirasPrices, kMudguard, 23},
    {"FanariPrices", &S::FanariPrices, kLamps, 24},
    {"ExhaustPrices", &S::ExhaustPrices, kExhaust, kExhaustPage},
    {"TireRearPrices", &S::TireRearPrices, kRearTire, 27},
    {"RimRearPrices", &S::RimRearPrices, kRearWheel, 28},
};

}  // namespace

std::span<const PriceList> PriceLists() { return kPriceLists; }

const PriceList* PriceListOf(int page) {
  if (std::ranges::count(kFurtherExhaustPages, page)) page = kExhaustPage;
  const auto* list = std::ranges::find(kPriceLists, page, &PriceList::page);
  return list == std::end(kPriceLists) ? nullptr : list;
}

}  // namespace zav

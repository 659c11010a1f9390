#pragma once

#include "platform/scene/object.h"

namespace zav {

class Ride;

// Which to take, should several bikes be local.
enum class Among { kFirst, kLast };

// The player's bike: an active object tagged "Bike" whose PlayerBeh is local. Unset if there is none, as
// during a replay.
Ref<Object> FindLocalBike(const World& world, Among among = Among::kFirst);
Ref<Ride> FindLocalRide(const World& world, Among among = Among::kFirst);

// The active scene is one of the two garages, where bikes are only shown.
bool InGarage(World& world);

}  // namespace zav

#pragma once

#include "platform/scene/component.h"

namespace zav {

class Collider;
class Ride;

// Looks for the local player's bike while `bike` is unset, and gives whether there is one now.
bool FindPlayerBike(World& world, Ref<Object>& bike);
// Unset without a bike, and for the camera drone.
Ref<Ride> RideOf(const Ref<Object>& bike);
void SetRiding(const Ref<Object>& bike, bool enabled);
// Puts a fallen rider back on his bike at once, and gives whether he was down.
bool EndFall(Object& bike);
// Puts a bike at a marker, standing still and with its rider on it.
void PlaceBike(Object& bike, const Object& marker);
// The same, facing as the marker does but standing at `position`.
void PlaceBike(Object& bike, const Object& marker, Vec3 position);
// The frame of the local player's bike. Gates count this one collider, so that a crossing counts once.
bool IsPlayerFrame(const Collider& collider);

}  // namespace zav

/*
 * Tracks whether a bike is off the ground, ignoring course and respawn markers.
 */
#include "bike/ride/bike_in_air_check.h"

#include "bike/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

bool IsGround(const Collider& other) {
  return !IsCourseMarker(other.object()) && !IsRespawnMarker(other.object());
}

}  // namespace

ZAV_COMPONENT(BikeInAirCheck) { ZAV_FIELDS(OnAir); }

void BikeInAirCheck::OnTriggerStay(Collider& other) {
  if (OnAir && IsGround(other)) OnAir = false;
}

void BikeInAirCheck::OnTriggerExit(Collider& other) {
  // Leaving one of two touching surfaces also sets this; the next stay on the other clears it.
  if (IsGround(other)) OnAir = true;
}

}  // namespace zav

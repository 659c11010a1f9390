/*
 * Gives a jump's height along the track, its lengths and a speed to take it at, from the few
 * numbers in its markup.
 */
#include "bake/maps/jump.h"

namespace zav::bake {
namespace {

constexpr float kRampPower = 1.6f;     // The ramp is a hollow curve.
constexpr float kLandingSlope = 7.5f;  // Length for each unit of height.
constexpr float kStepUp = 1.5f;        // The landing's height over the lip's.
constexpr float kWhoopLength = 11;
constexpr float kGravity = 9.81f;
constexpr float kKmhPerLipSpeed = 2.9f;  // With what the ramp takes away.

float LandingHeight(const Jump& jump) { return jump.height * (jump.kind == JumpKind::kStepUp ? kStepUp : 1); }

}  // namespace

Jump::Jump(const Markup& markup)
    : kind(markup.Get("kind", JumpKind::kTable)),
      height(markup.Get("height", kind == JumpKind::kWhoops ? 0.55f : 3.5f)),
      length(markup.Get("length", 26.0f)),
      angle(markup.Get("angle", 19.0f)) {
  markup.AllowOnly("kind height length angle at");
  // Whole waves let the row end on level ground: 26 becomes 22, two waves of 11.
  if (kind == JumpKind::kWhoops) length = std::round(length / kWhoopLength) * kWhoopLength;
}

float Jump::RampLength() const {
  // The curve's slope at the lip is 1.6 * height / ramp, so this length makes the lip meet its
  // angle: a height of 3.5 at 19 degrees needs 16.3.
  return kind == JumpKind::kWhoops ? 0 : kRampPower * height / std::tan(Radians(angle));
}

float Jump::TotalLength() const {
  return kind == JumpKind::kWhoops ? length : RampLength() + length + LandingHeight(*this) * kLandingSlope;
}

float Jump::HeightAt(float distance) const {
  if (distance <= 0 || distance >= TotalLength()) return 0;
  if (kind == JumpKind::kWhoops) return height * std::pow(std::sin(kPi * distance / kWhoopLength), 2.0f);
  const float ramp = RampLength();
  if (distance < ramp) return height * std::pow(distance / ramp, kRampPower);
  if (distance > ramp + length)
    return LandingHeight(*this) * SmoothStep(TotalLength(), ramp + length, distance);
  const float share = (distance - ramp) / length;
  // The dip is zero at both ends, so the top still joins ramp and landing. A double of 3.5 sinks
  // to 1.6 halfway.
  const float dip = kind == JumpKind::kDouble ? 0.55f : kind == JumpKind::kStepUp ? 0.2f : 0;
  return Lerp(height, LandingHeight(*this), SmoothStep(0, 1, share)) -
         dip * height * std::pow(std::sin(kPi * share), 2.0f);
}

float Jump::AdvisedSpeed() const {
  if (kind == JumpKind::kWhoops) return 60;
  // The range of a throw over level ground, aimed 5 past the top and lengthened for a higher
  // landing. A table of 26 at 19 degrees gives 31, or 22.2 at the lip, and so 64 km/h.
  const float flight = length + 5 + (LandingHeight(*this) - height) / std::tan(Radians(angle));
  return kKmhPerLipSpeed * std::sqrt(flight * kGravity / std::sin(Radians(2 * angle)));
}

}  // namespace zav::bake

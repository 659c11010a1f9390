#pragma once

#include "platform/assets/markup.h"

namespace zav::bake {

enum class JumpKind { kTable, kDouble, kStepUp, kWhoops };
constexpr std::string_view EnumNames(JumpKind) { return "table double step_up whoops"; }

// Earth heaped on a straight: a ramp, a top of some kind and a long landing, or a row of low waves.
struct Jump {
  explicit Jump(const Markup& markup);

  // At a distance from its foot.
  float HeightAt(float distance) const;
  float RampLength() const;
  float TotalLength() const;
  // In km/h on the speedometer: the speed that comes down just past the top.
  float AdvisedSpeed() const;

  JumpKind kind;
  float height;
  float length;    // Of the top.
  float angle;     // Of the lip, in degrees.
  float foot = 0;  // Distance along the track.
};

}  // namespace zav::bake

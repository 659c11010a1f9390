#pragma once

#include "bake/sounds/signal.h"

namespace zav::bake {

// An oscillator or noise through a filter: what effects and instruments are made of. Each curve runs over the
// seconds since the voice began, and may be written as one number.
struct Voice {
  enum class Shape { kSine, kTriangle, kSaw, kSquare, kNoise, kCrackle };

  explicit Voice(const Markup& element);
  // Sounds for `seconds` and then for its release. `note`, in hertz, multiplies its pitch.
  Signal Play(float note, float seconds, Random& random) const;

  Shape shape;
  Curve pitch;  // Hertz, or a multiple of the note. For a crackle, the ticks a second.
  Curve level;
  float attack;   // Seconds.
  float decay;    // Seconds in which it falls to a third; 0 for never.
  float release;  // Seconds.
  Filter::Pass pass;
  Curve cutoff;
  float q;
  float drive;
  Vec2 tremolo;  // Hertz, and depth.
  Vec2 vibrato;
};

constexpr std::string_view EnumNames(Voice::Shape) { return "sine triangle saw square noise crackle"; }

}  // namespace zav::bake

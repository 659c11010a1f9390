#pragma once

#include "bake/maps/field.h"
#include "bake/maps/jump.h"

namespace zav::bake {

enum class Paving { kGrass, kSoil, kTarmac, kMud };
constexpr std::string_view EnumNames(Paving) { return "grass soil tarmac mud"; }

// A cross-section of a track.
struct Section {
  Vec2 place;
  Vec2 ahead;
  float half_width = 0;
  float curvature = 0;  // 1 / radius; positive to the right.
  float berm = 0;       // Height of the bank; positive on the left, where a right turn needs it.
  float tarmac = 0;     // 0..1
  float rise = 0;       // Above the lie of the land.
  float level = 0;      // World height, without jumps and banks.

  Vec2 Beside(float offset) const { return place + RightOf(ahead) * offset; }
  float yaw() const { return YawOf(ahead); }
};

// A centre line of straights and round bends, with what is built on it.
class Track {
 public:
  struct Bend {
    float from, to;  // Distances along the track.
    float side;      // 1 turns right.
    float degrees;
  };

  explicit Track(const Markup& markup);

  // Gives it an easy gradient that follows the ground.
  void LayOn(const Field& heights);

  // Distances wrap round a closed track and stop at the ends of an open one.
  Section At(float distance) const;
  float JumpHeightAt(float distance) const;
  // The distance of the centre line's nearest point, given one within a few units of it.
  float Nearest(Vec2 place, float guess) const;
  float Nearest(Vec2 place) const;

  const Markup& markup;
  bool closed;
  float length = 0;
  float start;       // Distance of the start line,
  float finish = 0;  // and of the finish: on a closed track, one lap further.
  std::vector<Bend> bends;
  std::vector<Jump> jumps;

 private:
  struct Piece;

  std::vector<Piece> ReadPieces();
  void AddJumps(const Markup& corner, float straight_length);
  void Smooth(float Section::*member, float reach);
  float spacing() const { return length / (sections_.size() - (closed ? 0 : 1)); }

  std::vector<Section> sections_;  // About one unit apart.
};

}  // namespace zav::bake

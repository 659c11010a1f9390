/*
 * Turns the words of a track's dressing entry into props, signs and paint in its scenery. Dress
 * looks each word up in a table and runs the jobs in the order they are written, all on one
 * Dresser. The jobs share one stream of random numbers and the list of banners already hung, so
 * the order matters: tape leaves gaps just for banners hung before it. Places are reckoned as a
 * distance along the track and a gap from its edge, which Verge turns into a point on the map.
 */
#include "bake/maps/scenery.h"
#include "bake/maps/tables.h"
#include "platform/assets/text.h"
#include "platform/math/random.h"

namespace zav::bake {
namespace {

constexpr Color kShirts[] = {Color::Hex(0xe8452c), Color::Hex(0x2a6fd6), Color::Hex(0xf5c531),
                             Color::Hex(0xf2f2ee), Color::Hex(0x2b2d33), Color::Hex(0xff7a1a),
                             Color::Hex(0x35a85a)};
constexpr int kSponsors = 8;  // The lowest rows of the picture of signs.
constexpr int kFinishSign = 0, kStartSign = 1;
constexpr float kFenceGap = 2.2f;  // From the edge to tape and banners.
constexpr float kArchSpan = 26;    // As it is modelled.

class Dresser {
 public:
  Dresser(const Track& track, Scenery& scenery) : track_(track), scenery_(scenery), site_(scenery.site) {}

  void Tape();
  void Poles();
  void Bales() { LineBends("Bale", 3.7f, 5); }
  void Tyres() { LineBends("Tyres", 3.4f, 13); }
  void Arrows();
  void Banners();
  void Flags();
  void Crowd();
  void Kerbs();
  void Dashes();
  void Lamps();
  void Arches();
  void Gate();

 private:
  // Beside the track: `side` is 1 for its right and -1 for its left; `gap` counts from its edge.
  Vec2 Verge(float distance, float side, float gap) const {
    // With a half width of 6, a side of -1 and a gap of 2.2, the offset from the centre line is
    // -8.2.
    const Section section = track_.At(distance);
    return section.Beside(side * (section.half_width + gap));
  }
  bool IsFree(Vec2 place) const;
  bool NearBanner(Vec2 place, float reach) const {
    return std::ranges::any_of(banners_, [&](Vec2 banner) { return Distance(banner, place) < reach; });
  }
  // Puts a prop there with its front to the track.
  void Put(const char* prop, float distance, float side, float gap, PropPlacing placing = {});
  void LineBends(const char* prop, float spacing, float gap);
  // Paint on the ground between two distances and two offsets from the centre line.
  void Mark(float from, float to, float left, float right, const Color& color);
  void Chequer(float distance);
  void StringTape(Vec3 from, Vec3 to, const Color& color);
  // Int must leave out its upper bound here, as the size is one past the last shirt.
  Color Shirt() { return kShirts[random_.Int(0, std::size(kShirts))]; }

  const Track& track_;
  Scenery& scenery_;
  const Site& site_;
  // The fixed seed gives the same dressing at each bake. One more draw in a job changes what the
  // later jobs get.
  Random random_{7};
  std::vector<Vec2> banners_;
};

// Off every track and paved area, and not in the way of a rider who goes to meet the starter.
bool Dresser::IsFree(Vec2 place) const {
  // Heaped earth does not count as paved even within the track's edges, so props may stand on a
  // jump's flanks; the lane test below still keeps them out of the riders' way.
  const bool paved = site_.edge.At(place) < 0.5f && site_.heaped.At(place) < 0.05f;
  return !paved && site_.lane.At(place) < 0.9f && Distance(place, StarterPlace(site_.course())) > 13;
}

// Any place in `placing` is overwritten, and its yaw is a turn added to the one that faces the
// track. A prop without room is left out silently. Closer than 6 to the edge, only IsFree is
// asked, so trackside props go up even where the scenery is not clear.
void Dresser::Put(const char* prop, float distance, float side, float gap, PropPlacing placing) {
  placing.place = Verge(distance, side, gap);
  placing.yaw += track_.At(distance).yaw() + 90 * side;
  if (IsFree(placing.place) && (gap < 6 || scenery_.IsClear(placing.place))) scenery_.Place(prop, placing);
}

void Dresser::StringTape(Vec3 from, Vec3 to, const Color& color) {
  constexpr float kHeight = 1.75f, kWidth = 0.24f, kSag = 0.16f;
  Shape tape;
  for (int i = 0; i < 3; ++i) {
    const Vec3 point = Lerp(from, to, i / 2.0f) + kUp * (kHeight - (i == 1 ? kSag : 0));
    for (const float drop : {kWidth, 0.0f})
      tape.vertices.push_back({point - kUp * drop, kUp, {}, ToPixel(color)});
  }
  // Vertices come in pairs, low then high, so a quad joins pair i to the next one. The second quad
  // has the opposite winding, which shows the tape from behind too.
  for (const uint32_t i : {0, 2}) {
    tape.AddQuad(i, i + 1, i + 3, i + 2);
    tape.AddQuad(i + 2, i + 3, i + 1, i);
  }
  scenery_.Add(kPlain, tape);
}

// Along soil only, with gaps for the banners that are already up.
void Dresser::Tape() {
  // Rounding the count spreads the stakes evenly, with no short gap at the end: a track of 1003
  // gets 125 stakes, 8.02 apart.
  const int count = RoundToInt(track_.length / 8);
  for (const float side : {-1.0f, 1.0f}) {
    const Color color = side < 0 ? Color::Hex(0xffd21f) : Color::Hex(0xff6a14);
    for (int i = 0; i < count; ++i) {
      const Vec2 here = Verge(track_.length * i / count, side, kFenceGap),
                 next = Verge(track_.length * (i + 1) / count, side, kFenceGap);
      if (!IsFree(here) || NearBanner(here, 5) || site_.tarmac.At(here) > 0.5f) continue;
      scenery_.Place("Stake", {here, random_.Range(0, 90)});
      // A stake stays even when the next place is taken; just the tape between them is left out.
      if (IsFree(next) && !NearBanner(next, 5))
        StringTape(site_.OnGround(here), site_.OnGround(next), i % 2 ? color : kWhite);
    }
  }
}

void Dresser::Poles() {
  for (float distance = 0; distance < track_.length; distance += 22) {
    // These yaws cancel the quarter turn that Put adds, so the poles on both sides line up with
    // the track's own direction.
    Put("Pole", distance, -1, 2, {.yaw = 90, .tint = Color::Hex(0x2a6fd6)});
    Put("Pole", distance, 1, 2, {.yaw = -90, .tint = Color::Hex(0xe8352c)});
  }
}

// Sets a row on the side opposite to the bend's own, from a fifth of the way in. Colours go in
// pairs, two white and then two red, and the count also rises for props that Put leaves out.
void Dresser::LineBends(const char* prop, float spacing, float gap) {
  for (const Track::Bend& bend : track_.bends) {
    if (bend.degrees < 50) continue;
    int count = 0;
    for (float distance = Lerp(bend.from, bend.to, 0.2f); distance < bend.to; ++count) {
      Put(prop, distance, -bend.side, gap,
          {.yaw = random_.Range(-5, 5), .tint = count / 2 % 2 ? Color::Hex(0xe03a28) : kWhite, .hug = true});
      const Section section = track_.At(distance);
      // The row runs outside the centre line and is longer than it, so the step along the centre
      // line shrinks to keep the props `spacing` apart. With curvature 0.05, half width 6 and gap
      // 5, a spacing of 3.7 becomes 3.7 / 1.55 = 2.4.
      distance += spacing / (1 + std::abs(section.curvature) * (section.half_width + gap));
    }
  }
}

// They face the rider who is entering the bend.
void Dresser::Arrows() {
  for (const Track::Bend& bend : track_.bends) {
    if (bend.degrees < 35) continue;
    for (const float share : {0.4f, 0.8f}) {
      // The 40 degrees turn the board from facing straight across the track toward the oncoming
      // rider. A side of -1 mirrors the prop, so its arrows point the other way.
      Put("Arrows", Lerp(bend.from, bend.to, share), -bend.side, 9,
          {.yaw = bend.side * 40, .scale = {bend.side, 1, 1}});
    }
  }
}

void Dresser::Banners() {
  constexpr float kLength = 10.6f;
  const auto hang = [&](float distance, float side, int sponsor) {
    const Vec2 middle = Verge(distance, side, kFenceGap);
    // The line between the two ends gives the banner's direction, so in a curve it hangs along the
    // chord.
    const Vec2 along =
        Verge(distance + kLength / 2, side, kFenceGap) - Verge(distance - kLength / 2, side, kFenceGap);
    // Neighbours hung end to end are 10.6 apart and pass the limit of 9.6, which leaves a little
    // slack for curves. Of two that would overlap, the first one hung stays.
    if (!IsFree(middle) || NearBanner(middle, kLength - 1)) return;
    banners_.push_back(middle);
    scenery_.Place("Banner",
                   {.place = middle, .yaw = YawOf(along) + 90 * side, .sign = sponsor, .hug = true});
  };
  for (const float line : {track_.start, track_.finish}) {
    // There is no place 0, and the 0.35 draws both halves of the row in toward the line. The
    // nearest banners have their middles 6.9 before and after it, which leaves an opening of about
    // 3.2 between their ends.
    for (const int place : {-4, -3, -2, -1, 1, 2, 3}) {
      for (const float side : {-1.0f, 1.0f})
        hang(line + (place - 0.35f * Sign(place)) * kLength, side, random_.Int(0, kSponsors));
    }
  }
  for (float distance = 10; distance < track_.length - 30; distance += random_.Range(40, 70)) {
    const float side = random_.Value() < 0.5f ? -1 : 1;
    const int sponsor = random_.Int(0, kSponsors);
    // Two banners in a row share a sponsor. Each is tested by itself, so one may hang without the
    // other.
    for (const float at : {distance, distance + kLength}) {
      const auto is_plain = [&](float end) {
        // The exact comparison with 0 counts on straights having no curvature at all.
        return track_.At(end).curvature == 0 && track_.JumpHeightAt(end) < 0.6f;
      };
      if (is_plain(at - 5) && is_plain(at + 5)) hang(at, side, sponsor);
    }
  }
}

// A pair at each lip shows where to take off.
void Dresser::Flags() {
  for (const Jump& jump : track_.jumps) {
    // Whoops have no ramp and so no lip to mark.
    if (jump.kind == JumpKind::kWhoops) continue;
    const Color color = Shirt();
    for (const float side : {-1.0f, 1.0f})
      Put("Flag", jump.foot + jump.RampLength(), side, 2.8f, {.tint = color});
  }
}

void Dresser::Crowd() {
  std::vector<float> sights{track_.start + 22, track_.finish - 20};
  // The middle of the whole jump, ramp and landing included.
  for (const Jump& jump : track_.jumps) sights.push_back(jump.foot + jump.TotalLength() / 2);
  for (const float sight : sights) {
    const float side = random_.Value() < 0.5f ? -1 : 1;
    for (int i = 0; i < 11; ++i) {
      const float distance = sight + (i - 5) * 2.6f + random_.Range(-1, 1);
      // The crowd stands farther back beside a jump: a height of 3.5 there adds 5.25 to the gap.
      const float gap = random_.Range(7, 12) + track_.JumpHeightAt(distance) * 1.5f;
      Put(i % 4 ? "Onlooker" : "Fan", distance, side, gap,
          {.yaw = random_.Range(-30, 30), .tint = Shirt(), .scale = Vec3(random_.Range(0.9f, 1.05f))});
    }
  }
}

// Only the four corners follow the ground, so a mark must be short or it cuts through bumps. The
// small lift keeps it from flickering against the terrain.
void Dresser::Mark(float from, float to, float left, float right, const Color& color) {
  Shape mark;
  for (const auto& [distance, offset] : {std::pair{from, left}, {to, left}, {to, right}, {from, right}}) {
    mark.vertices.push_back(
        {site_.OnGround(track_.At(distance).Beside(offset)) + kUp * 0.04f, kUp, {}, ToPixel(color)});
  }
  mark.AddQuad(0, 1, 2, 3);
  scenery_.Add(kMarking, mark);
}

void Dresser::Kerbs() {
  constexpr float kStripe = 2.6f, kWidth = 1.7f;
  for (const Track::Bend& bend : track_.bends) {
    int count = 0;
    for (float distance = bend.from - 6; distance < bend.to + 10; distance += kStripe) {
      const Section section = track_.At(distance);
      // Stripes are counted on full tarmac only, so the colours still alternate after a stretch
      // that is skipped.
      if (section.tarmac < 1) continue;
      const Color color = count++ % 2 ? Color::Hex(0xd8342a) : Color::Hex(0xe8e8e4);
      for (const float middle : {-section.half_width, section.half_width}) {
        Mark(distance, distance + kStripe, middle - kWidth / 2, middle + kWidth / 2, color);
      }
    }
  }
}

void Dresser::Dashes() {
  // Stopping 6 short keeps the last dash of 5 from running past the track's end.
  for (float distance = 0; distance < track_.length - 6; distance += 14) {
    if (track_.At(distance).tarmac == 1) Mark(distance, distance + 5, -0.2f, 0.2f, Color::Hex(0xe6c84a));
  }
}

void Dresser::Lamps() {
  for (float distance = 20; distance < track_.length; distance += 75) Put("StreetLamp", distance, 1, 3);
}

void Dresser::Chequer(float distance) {
  // The square is sized so that a whole number fills the width: a half width of 5 gives 8 squares
  // of 1.25. The 0.1 below keeps a rounding error from adding a ninth.
  const float half = track_.At(distance).half_width, square = 2 * half / std::round(half * 1.6f);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column * square < 2 * half - 0.1f; ++column) {
      const float left = column * square - half, from = distance + (row - 1) * square;
      Mark(from, from + square, left, left + square, Color::Hex((row + column) % 2 ? 0xe4e4e0 : 0x26262a));
    }
  }
}

void Dresser::Arches() {
  for (const auto& [distance, sign] : {std::pair{track_.finish, kFinishSign}, {track_.start, kStartSign}}) {
    const Section section = track_.At(distance);
    // The arch leaves 2.5 free on both sides. The root makes its height change less than its
    // width: a half width of 6 gives 0.65 across but 0.81 up.
    const float scale = (2 * section.half_width + 5) / kArchSpan;
    scenery_.Place("Arch", {section.place, section.yaw(), kWhite, sign, {scale, std::sqrt(scale), 1}});
    Chequer(distance);
    // The finish comes first in the list, so a closed track gets that arch alone.
    if (track_.closed) return;
  }
}

// The bars that drop are the race's own; this is what they stand in.
void Dresser::Gate() {
  const Section section = track_.At(track_.start - kGateSetBack);
  scenery_.Place("StartGate", {.place = section.place, .yaw = section.yaw(), .hug = true});
}

}  // namespace

void Dress(const Track& track, Scenery& scenery) {
  static const std::map<std::string_view, void (Dresser::*)()> kJobs = {
      {"tape", &Dresser::Tape},     {"poles", &Dresser::Poles},   {"bales", &Dresser::Bales},
      {"tyres", &Dresser::Tyres},   {"arrows", &Dresser::Arrows}, {"banners", &Dresser::Banners},
      {"flags", &Dresser::Flags},   {"crowd", &Dresser::Crowd},   {"kerbs", &Dresser::Kerbs},
      {"dashes", &Dresser::Dashes}, {"lamps", &Dresser::Lamps},   {"arches", &Dresser::Arches},
      {"gate", &Dresser::Gate}};
  Dresser dresser(track, scenery);
  const std::string wanted = track.markup.Get("dressing", "");
  for (const std::string_view word : Words(wanted)) {
    // Checked before at(), whose own exception would not name the bad word.
    if (!kJobs.contains(word)) track.markup.Fail("there is no dressing \"" + std::string(word) + "\"");
    (dresser.*kJobs.at(word))();
  }
}

}  // namespace zav::bake

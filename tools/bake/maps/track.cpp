/*
 * Turns a description's corners into a centre line of evenly spaced sections that can be asked for
 * by distance. ReadCorners works out how each corner turns, ReadPieces joins them with straights
 * and arcs, and the constructor samples those pieces and smooths the result. Levels are missing
 * until LayOn takes them from the ground, so it has to run before anything uses the height of a
 * section. After that At blends between sections, and both forms of Nearest lead from a place back
 * to a distance.
 */
#include "bake/maps/track.h"

namespace zav::bake {

// A straight or an arc, from its first section on.
struct Track::Piece {
  Section first;
  float length;
  float last_rise;

  Section At(float distance) const {
    Section section = first;
    // A straight has no radius to divide by.
    if (first.curvature == 0) {
      section.place += first.ahead * distance;
    } else {
      section.ahead = Heading(first.yaw() + Degrees(first.curvature * distance));
      // Steps from the old point to the arc's centre and from there to the new one. With a radius
      // of 34 to the right, 53.4 along the arc is a quarter turn, and the point has moved 34 ahead
      // and 34 to the right.
      section.place += (RightOf(first.ahead) - RightOf(section.ahead)) / first.curvature;
    }
    section.rise = Lerp(first.rise, last_rise, distance / length);
    return section;
  }
};

namespace {

struct Corner {
  const Markup* markup;
  Vec2 place;
  float radius;
  Vec2 in, out;    // Directions.
  float turn = 0;  // Degrees; positive to the right.
  float cut = 0;   // How far before and after the corner its arc reaches.
};

std::vector<Corner> ReadCorners(const Markup& track, bool closed) {
  std::vector<Corner> corners;
  for (const Markup* corner : track.Children("Corner")) {
    corner->AllowOnly("at radius berm width paving rise");
    corners.push_back({corner, corner->Get<Vec2>("at"), corner->Get("radius", track.Get("radius", 34.0f))});
  }
  const size_t count = corners.size();
  if (count < 2) track.Fail("a track needs two corners");
  for (size_t i = 0; i < count; ++i) {
    Corner& corner = corners[i];
    corner.in = Normalized(corner.place - corners[(i + count - 1) % count].place);
    corner.out = Normalized(corners[(i + 1) % count].place - corner.place);
    // The ends of an open track have no bend: `turn` and `cut` stay 0 there, and the direction
    // borrowed from the opposite end of the list is not used.
    if (closed || (i > 0 && i + 1 < count)) corner.turn = DeltaAngle(YawOf(corner.in), YawOf(corner.out));
    // The arc touches both straights this far from the corner: 34 for a right angle at a radius of
    // 34, and 19.6 for a turn of 60 degrees.
    corner.cut = corner.radius * std::tan(Radians(std::abs(corner.turn) / 2));
  }
  return corners;
}

}  // namespace

Track::Track(const Markup& markup)
    : markup(markup), closed(markup.Get("closed", true)), start(markup.Get("start", 60.0f)) {
  markup.AllowOnly("name closed start start_width width radius berm paving ease gates dressing");
  // Also fills `length`, `jumps` and `bends`, so it must come before the finish and the number of
  // sections are worked out.
  const std::vector<Piece> pieces = ReadPieces();
  finish = closed ? start + length : length - markup.Get("start", 60.0f);

  // About one section for each unit of length, so the reaches given to Smooth are nearly
  // distances.
  sections_.resize(RoundToInt(length));
  auto piece = pieces.begin();
  float piece_start = 0;
  for (size_t i = 0; i < sections_.size(); ++i) {
    const float distance = i * spacing();
    // Stops at the last piece, so that rounding at the very end cannot step past the list.
    while (distance > piece_start + piece->length && piece + 1 != pieces.end())
      piece_start += piece++->length;
    sections_[i] = piece->At(distance - piece_start);
    if (std::abs(distance - start) < 45) {
      sections_[i].half_width = std::max(sections_[i].half_width, markup.Get("start_width", 0.0f) / 2);
    }
  }
  // Pieces change width, berm and paving abruptly. Two passes spread each change over twice the
  // reach to either side; tarmac gets a short one to keep its border crisp.
  Smooth(&Section::half_width, 14);
  Smooth(&Section::berm, 12);
  Smooth(&Section::tarmac, 2);
}

std::vector<Track::Piece> Track::ReadPieces() {
  const std::vector<Corner> corners = ReadCorners(markup, closed);
  std::vector<Piece> pieces;
  float width = markup.Get("width", 19.0f);
  Paving paving = markup.Get("paving", Paving::kSoil);
  // Each round adds the straight after one corner and the arc of the next, so distance 0 of a
  // closed track is where the first corner's arc ends. Width and paving carry on until a corner
  // changes them.
  for (size_t i = 0; i < corners.size() - (closed ? 0 : 1); ++i) {
    const Corner &from = corners[i], &to = corners[(i + 1) % corners.size()];
    width = from.markup->Get("width", width);
    paving = from.markup->Get("paving", paving);
    // Corners 100 apart that both turn by 90 degrees at a radius of 34 leave a straight of 32.
    const float straight = Distance(from.place, to.place) - from.cut - to.cut;
    if (straight < -0.01f) to.markup->Fail("its bend overlaps the one before by " + Print(-straight));
    const float last_rise = to.markup->Get("rise", 0.0f);

    Section section{from.place + from.out * from.cut, from.out, width / 2};
    section.tarmac = paving == Paving::kTarmac;
    section.rise = from.markup->Get("rise", 0.0f);
    // A piece of no length is left out, since Piece::At divides by the length.
    if (straight > 0) pieces.push_back({section, straight, last_rise});
    // Before `length` grows, because the foot of a jump is counted from the start of this
    // straight.
    AddJumps(*from.markup, straight);
    length += std::max(straight, 0.0f);
    if (to.cut == 0) continue;

    const float side = Sign(to.turn), degrees = std::abs(to.turn), arc = to.radius * Radians(degrees);
    // Soil bends of up to 20 degrees get no bank, and from 70 degrees on the full one.
    const float usual_berm = section.tarmac ? 0 : markup.Get("berm", 2.6f) * SmoothStep(20, 70, degrees);
    section.place = to.place - to.in * to.cut;
    section.curvature = side / to.radius;
    section.berm = side * to.markup->Get("berm", usual_berm);
    section.rise = last_rise;
    pieces.push_back({section, arc, last_rise});
    bends.push_back({length, length + arc, side, degrees});
    length += arc;
  }
  return pieces;
}

// Unless a jump says where it is, it leaves more room after it than before: riders land fast.
void Track::AddJumps(const Markup& corner, float straight_length) {
  for (const Markup* description : corner.Children("Jump")) {
    Jump jump(*description);
    const float room = straight_length - jump.TotalLength();
    // A jump of 40 on a straight of 100 has a room of 60: it starts at 24 and leaves 36 behind it.
    // One longer than its straight has negative room and fails below.
    const float at = description->Get("at", room * 0.4f);
    if (at < 0 || at > room)
      description->Fail("it does not fit on its straight of " + Print(straight_length));
    jump.foot = length + at;
    jumps.push_back(jump);
  }
}

void Track::LayOn(const Field& heights) {
  // Starts afresh from the ground, so laying the track again does not add the rise twice.
  for (Section& section : sections_) section.level = heights.At(section.place) + section.rise;
  Smooth(&Section::level, markup.Get("ease", 30.0f));
}

void Track::Smooth(float Section::*member, float reach) {
  const int count = sections_.size();
  for (int pass = 0; pass < 2; ++pass) {
    // Averages read this copy; otherwise values already smoothed in this pass would leak into the
    // next ones.
    const std::vector<Section> before = sections_;
    for (int i = 0; i < count; ++i) {
      // The window closes toward an open end, which therefore stays where it is.
      const int window = closed ? reach : std::min({static_cast<int>(reach), i, count - 1 - i});
      float sum = 0;
      for (int k = i - window; k <= i + window; ++k) sum += before[(k + count) % count].*member;
      sections_[i].*member = sum / (2 * window + 1);
    }
  }
}

Section Track::At(float distance) const {
  const int count = sections_.size();
  const float at = (closed ? Repeat(distance, length) : Clamp(distance, 0, length)) / spacing();
  // The last section of a closed track blends into the first. An open one stops at the last pair,
  // where `t` may reach 1.
  const int index = std::min(static_cast<int>(at), count - (closed ? 1 : 2));
  const Section &a = sections_[index], &b = sections_[(index + 1) % count];
  const float t = at - index;
  // Curvature is not blended, so it stays exactly 0 on a straight, which SpeedLimitAt tests for.
  return {Lerp(a.place, b.place, t),
          Lerp(a.ahead, b.ahead, t),
          Lerp(a.half_width, b.half_width, t),
          a.curvature,
          Lerp(a.berm, b.berm, t),
          Lerp(a.tarmac, b.tarmac, t),
          Lerp(a.rise, b.rise, t),
          Lerp(a.level, b.level, t)};
}

float Track::JumpHeightAt(float distance) const {
  if (closed) distance = Repeat(distance, length);
  float height = 0;
  // AddJumps keeps each jump within its straight, so none lies across the seam of a closed track.
  for (const Jump& jump : jumps) height += jump.HeightAt(distance - jump.foot);
  return height;
}

float Track::Nearest(Vec2 place, float guess) const {
  // Two corrections suffice only for a guess nearby. At 17 inside a bend of radius 34 the divisor
  // is 0.5, so 1 ahead counts as 2 along the centre line. The floor of 0.4 keeps steps bounded
  // near the bend's centre.
  for (int step = 0; step < 2; ++step) {
    const Section section = At(guess);
    const Vec2 offset = place - section.place;
    // On the inside of a bend a short way counts for a long stretch of the centre line.
    guess += Dot(offset, section.ahead) /
             std::max(1 - section.curvature * Dot(offset, RightOf(section.ahead)), 0.4f);
  }
  return closed ? Repeat(guess, length) : Clamp(guess, 0, length);
}

float Track::Nearest(Vec2 place) const {
  // Looks at the whole track, so it needs no guess, but answers only to the nearest section.
  const auto nearest =
      std::ranges::min_element(sections_, {}, [&](const Section& s) { return Distance(s.place, place); });
  return (nearest - sections_.begin()) * spacing();
}

}  // namespace zav::bake

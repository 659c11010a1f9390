/*
 * Sculpts a map's ground on square grids of samples and records what each place is used for. The
 * constructor runs its steps in a fixed order: raw land, level areas, lakes, tracks, paving, bare
 * rock. Each step builds on what the earlier ones left in `heights` and `edge`, and `edge` tells
 * tracks and areas whether a sample is theirs to claim. Jumps and banks gather in `heaped` and
 * join the ground last, so a later track is laid on land without the heaps of an earlier one.
 */
#include "bake/maps/site.h"

#include <glm/common.hpp>

namespace zav::bake {
namespace {

constexpr float kLevelledVerge = 26;  // The land comes back over this distance beside a track.

// How far along a track the nearest point to each sample lies; negative where it is too far to matter.
Field NearestDistances(const Track& track, float size) {
  // Steps of 3 along the centre line give each sample a rough distance, that of the smallest
  // squared gap. Track::Nearest then refines it, which works only from a guess close by.
  Field nearest(Site::kResolution, size, -1), gaps(Site::kResolution, size, 1e9f);
  for (float distance = 0; distance < track.length + 2; distance += 3) {
    const Section section = track.At(distance);
    const float reach = Site::kFar + section.half_width;
    nearest.ForEachNear(section.place, reach, [&](int i, Vec2 place) {
      const float gap = Dot(place - section.place, place - section.place);
      if (gap >= gaps[i] || gap > reach * reach) return;
      gaps[i] = gap;
      nearest[i] = distance;
    });
  }
  nearest.ForEach([&](int i, Vec2 place) {
    if (nearest[i] >= 0) nearest[i] = track.Nearest(place, nearest[i]);
  });
  return nearest;
}

// `outward` is the distance from the centre line toward the outside of the bend.
float BankHeight(const Section& section, float outward) {
  // With a half width of 9.5 and a berm of 2.6 the bank starts 4.3 inside the centre line, is 0.2
  // high on it and 2.1 at the outer edge, peaks 1.5 beyond that and is gone after 8 more.
  const float crest = section.half_width + 1.5f;
  const float rising = InverseLerp(-0.45f * section.half_width, crest, outward);
  return std::abs(section.berm) * rising * rising * SmoothStep(crest + 8, crest, outward);
}

}  // namespace

float Area::DistanceTo(Vec2 point) const {
  // The corner radius is half the shorter side, but at most 12. For a size of 40 by 20 it is 10: a
  // point 30 to the side of the middle gets 20 - 10 = 10, and the middle itself gets -10.
  const float round = std::min({size.x, size.y, 24.0f}) / 2;
  const Vec2 beyond = glm::abs(point - place) - size / 2.0f + round;
  return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - round;
}

// Part reads `markup`, and `land` needs `size` and `seed` too, so these must stay declared before
// `land` in the class.
Site::Site(const Markup& map, std::vector<Area> plots)
    : markup(map),
      name(map.Get("name")),
      size(map.Get("size", 512.0f)),
      seed(map.Get("seed", 1.0f)),
      land(Part("Land"), size, seed),
      heights(kResolution, size),
      edge(kResolution, size, kFar),
      tarmac(heights),
      mud(heights),
      across(heights),
      along(heights),
      lane(heights),
      rock(heights),
      heaped(heights) {
  map.AllowOnly("name size height seed");
  heights.ForEach([&](int i, Vec2 place) { heights[i] = land.HeightAt(place); });
  for (const Markup* area : map.Children("Area")) {
    area->AllowOnly("at size paving level height");
    areas.push_back({area->Get<Vec2>("at"), area->Get<Vec2>("size"), area->Get("paving", Paving::kGrass),
                     area->Get("level", true), area->Get("height", -1.0f)});
  }
  areas.insert(areas.end(), plots.begin(), plots.end());
  for (const Area& area : areas) Level(area);
  for (const Markup* lake : map.Children("Lake")) {
    // Dig stores the water level in the lake it is given, so it must get the element in `lakes`
    // and not a copy.
    Dig(lakes.emplace_back(Lake{lake->Get<Vec2>("at"), lake->Get<float>("radius")}));
  }
  for (const Markup* track : map.Children("Track")) Build(tracks.emplace_back(*track));
  if (tracks.empty()) map.Fail("a map needs a <Track>");
  for (const Area& area : areas) Pave(area);
  BareRock();
  heights.ForEach([&](int i, Vec2) { heights[i] = std::max(heights[i] + heaped[i], 0.0f); });
}

const Markup& Site::Part(std::string_view tag) const {
  if (!markup.Child(tag)) markup.Fail("a map needs a <" + std::string(tag) + ">");
  return *markup.Child(tag);
}

void Site::Level(const Area& area) {
  if (!area.level) return;
  // Read before the loop changes anything. Where areas overlap, a later one starts from ground
  // that an earlier one has levelled.
  const float level = area.height >= 0 ? area.height : heights.At(area.place);
  const float verge = Clamp(Length(area.size) * 0.4f, 10, 45);
  heights.ForEachNear(area.place, Length(area.size) / 2 + verge, [&](int i, Vec2 place) {
    heights[i] = Lerp(level, heights[i], SmoothStep(0, verge, area.DistanceTo(place)));
  });
}

void Site::Pave(const Area& area) {
  heights.ForEachNear(area.place, Length(area.size) / 2 + kFar, [&](int i, Vec2 place) {
    const float gap = area.DistanceTo(place);
    if (area.paving == Paving::kMud) {
      mud[i] = std::max(mud[i], SmoothStep(2, -3, gap + 3 * Fractal(place, 9, 2, seed)));
    } else if (area.paving != Paving::kGrass && gap < 8) {
      lane[i] *= SmoothStep(-3, 3, gap);
    }
    // On ground that is already paved `edge` is negative, yet an area still takes over the kind of
    // paving wherever its own gap is 0 or less. `edge` keeps the lower value: with -6 there and a
    // gap of -2 it stays -6.
    if (area.paving == Paving::kGrass || gap > std::max(edge[i], 0.0f)) return;
    edge[i] = std::min(edge[i], gap);
    tarmac[i] = area.paving == Paving::kTarmac;
  });
}

void Site::BareRock() {
  const float steepest_turf = Part("Ground").Get("rock_slope", 31.0f);
  // Slopes come from this copy, because the loop raises `heights` as it goes and neighbours would
  // tilt each other's normals.
  const Field smooth = heights;
  heights.ForEach([&](int i, Vec2 place) {
    const float slope = Degrees(std::acos(smooth.NormalAt(place).y));
    if (slope < steepest_turf - 16 || edge[i] < 4) return;
    const float patchy = slope + 15 * Fractal(place, 17, 3, seed);
    rock[i] = SmoothStep(steepest_turf - 1.5f, steepest_turf + 1.5f, patchy) * SmoothStep(4, 7, edge[i]);
    // It stands proud of the turf, in ledges.
    const float ledge =
        0.5f + std::abs(Fractal(place, 7, 2, seed + 2)) + 0.35f * std::sin(smooth[i] * 1.5f + patchy * 0.2f);
    heights[i] +=
        1.5f * ledge * SmoothStep(steepest_turf - 3, steepest_turf + 6, patchy) * SmoothStep(4, 9, edge[i]);
  });
}

void Site::Dig(Lake& lake) {
  constexpr float kDepth = 3.5f;
  Level({lake.place, Vec2(lake.radius * 2.2f)});
  // The bed sinks by up to 3.5 from the levelled ground, so the water, 1 below that ground, is 2.5
  // deep in the middle.
  lake.level = heights.At(lake.place) - 1;
  heights.ForEachNear(lake.place, lake.radius * 1.3f, [&](int i, Vec2 place) {
    const float share = Distance(place, lake.place) / lake.radius + 0.18f * Fractal(place, 40, 2, seed);
    heights[i] -= kDepth * SmoothStep(1.02f, 0.6f, share);
    edge[i] = std::min(edge[i], (share - 0.97f) * lake.radius);
  });
}

void Site::Build(Track& track) {
  track.LayOn(heights);
  const Field nearest = NearestDistances(track, size);
  // A whole number of there-and-back runs fits into a lap: 2400 long gives 3 runs of 800, turning
  // at 400, so `along` is 0 at both ends of the lap.
  const float turnaround = track.length / (2 * std::ceil(track.length / 1000));
  Field levelled = heights, gaps(kResolution, size, kFar);
  heights.ForEach([&](int i, Vec2 place) {
    if (nearest[i] < 0) return;
    const Section section = track.At(nearest[i]);
    const float offset = Dot(place - section.place, RightOf(section.ahead));
    const float gap = gaps[i] = Distance(place, section.place) - section.half_width;
    levelled[i] = Lerp(section.level, heights[i], SmoothStep(3, kLevelledVerge, gap));

    const float jump = track.JumpHeightAt(nearest[i]);
    // A right-hand bend has a positive berm and its outside on the left, where `offset` is
    // negative; the minus makes outward positive.
    const float bank = BankHeight(section, -offset * Sign(section.berm));
    const float loose_edge =
        0.3f * (1 - section.tarmac) * SmoothStep(1.6f, 0, std::abs(gap - 0.6f)) * SmoothStep(0, 3, edge[i]);
    // Clears what earlier tracks heaped up across this one before adding its own.
    heaped[i] *= SmoothStep(-1, 3, gap);
    heaped[i] += jump * SmoothStep(2 + jump * 2, 0.5f, gap) + bank + loose_edge;

    // Bare earth covers the sides of a jump and the back of a bank too.
    const float bare = gap - jump * 1.3f - std::abs(section.berm) * (offset * section.berm < 0 ? 1.6f : 0);
    if (bare >= edge[i]) return;
    // Where it meets earlier paving, tarmac wins and the streaks of both fade.
    lane[i] = SmoothStep(2.5f, 0, gap) * SmoothStep(0, 6, edge[i]);
    tarmac[i] = std::max(section.tarmac, edge[i] < 0 ? tarmac[i] : 0);
    // Must come after `lane` and `tarmac`, which still need the edge of the earlier paving.
    edge[i] = bare;
    across[i] = offset / section.half_width;
    along[i] = PingPong(nearest[i], turnaround);
  });

  // Between two stretches at different levels the nearest one changes abruptly, and leaves a step.
  const Field eased = levelled.Blurred(7);
  heights.ForEach([&](int i, Vec2) {
    // The blurred ground counts fully from 9 to 36 beyond the track's side. It fades out toward
    // the track, which keeps its exact level, and toward kFar, where untouched land begins.
    heights[i] =
        Lerp(levelled[i], eased[i], SmoothStep(1, 9, gaps[i]) * SmoothStep(kFar, kFar - 10, gaps[i]));
  });
}

}  // namespace zav::bake

#pragma once

#include "bake/kit/baker.h"
#include "bake/maps/track.h"

namespace zav::bake {

// The lie of the land before anything is built on it. It goes on beyond the map, up to the horizon.
class Land {
 public:
  Land(const Markup& markup, float size, float seed);
  float HeightAt(Vec2 place) const;

 private:
  struct Hill {
    Vec2 place;
    float radius, height;
    float flat;  // The share of its radius that is a level top; a butte has much.
  };

  float half_size_, seed_;
  float base_, swell_, swell_size_, dunes_, climb_, rim_, mountains_;
  std::vector<Hill> hills_;
};

// A rectangle with round corners that is paved, levelled or both.
struct Area {
  Vec2 place;
  Vec2 size;
  Paving paving = Paving::kGrass;
  bool level = true;
  float height = -1;  // That it is levelled at; negative for that of its middle.

  // Negative inside.
  float DistanceTo(Vec2 point) const;
};

struct Lake {
  Vec2 place;
  float radius = 0;
  float level = 0;  // Of the water.
};

// The shaped ground of a map, and what each place on it is used for.
struct Site {
  static constexpr int kResolution = 1025;
  static constexpr float kFar = 46;  // `edge` goes no higher.

  // Sculpts it, with the areas that its buildings need beside those that the description names.
  Site(const Markup& map, std::vector<Area> plots);

  Vec3 OnGround(Vec2 place) const { return Raised(place, heights.At(place)); }
  // The first track: the one that is raced.
  const Track& course() const { return tracks.front(); }
  std::string PathOf(std::string_view piece) const { return "Maps/" + name + "/" + std::string(piece); }
  // The child of the description with this tag, which must be there.
  const Markup& Part(std::string_view tag) const;

  const Markup& markup;
  std::string name;
  float size;
  float seed;
  Land land;
  std::vector<Track> tracks;
  std::vector<Area> areas;
  std::vector<Lake> lakes;

  Field heights;
  Field edge;    // Distance outside the nearest paved ground; negative on it.
  Field tarmac;  // 0..1: whether that paving is tarmac.
  Field mud;     // 0..1
  Field across;  // From -1 at the nearest track's left edge to 1 at its right.
  Field along;   // Distance along that track, counted to and fro so that a lap has no seam.
  Field lane;    // 0..1: how far the last two hold.
  Field rock;    // 0..1: bare rock, where the land is steep.
  Field heaped;  // Height of jumps and banks.

 private:
  void Level(const Area& area);
  void Pave(const Area& area);
  void Dig(Lake& lake);
  void Build(Track& track);
  void BareRock();
};

}  // namespace zav::bake

/*
 * Decides what covers each place on the map, and writes it out as a picture from above and as the
 * terrain file. SharesAt splits a place between meadow, soil, rock and tarmac; Colors and Terrain
 * give it the same noise, so picture and layer weights agree on the borders. The constructor first
 * prepares the fields of patches, shelter and hollows that the colours draw on. LampLight works
 * from the scenery alone.
 */
#include "bake/maps/ground.h"

#include "bake/maps/patterns.h"
#include "platform/math/random.h"

namespace zav::bake {
namespace {

constexpr int kPictureSide = 2048;
constexpr int kWeightSide = 512;

Color Times(const Color& color, float light) { return {color.r * light, color.g * light, color.b * light}; }

// Calls visit(index, place) for the middle of each square of a grid over the map.
template <class Visit>
void ForEachSquare(int side, float size, Visit visit) {
  // Squares are taken by their middles, unlike a Field's samples, which reach the map's edges.
  // With 2 squares a side on a map of 100, the first middle lies at -25, -25.
  for (int i = 0; i < side * side; ++i)
    visit(i, (Vec2(i % side + 0.5f, i / side + 0.5f) / (1.0f * side) - 0.5f) * size);
}

}  // namespace

GroundCover::GroundCover(const Site& site, const Diorama& diorama)
    : site_(site),
      diorama_(diorama),
      patches_(513, site.size),
      shelter_(diorama.Shelter()),
      hollows_(site.heights.Blurred(5)) {
  const Markup& ground = site.Part("Ground");
  // The list also holds keys that are read elsewhere: `distance` and `peaks` by the horizon's
  // picture, `streaks` by Terrain. A new key must be added here or the map is refused.
  ground.AllowOnly("meadow dry soil loose rock tarmac mud bare rock_slope streaks distance peaks");
  meadow_ = ground.Get<Color>("meadow");
  dry_ = ground.Get<Color>("dry");
  soil_ = ground.Get<Color>("soil");
  loose_ = ground.Get<Color>("loose");
  rock_ = ground.Get<Color>("rock");
  tarmac_ = ground.Get("tarmac", Color::Hex(0x4e4f54));
  mud_ = ground.Get("mud", Color::Hex(0x352518));
  // Sand and snow have the fine grain that tarmac has.
  meadow_grain_ = ground.Get("bare", false) ? Grain::kTarmac : Grain::kGrass;

  patches_.ForEach([&](int i, Vec2 place) { patches_[i] = Fractal(place, 46, 4, site.seed + 20); });
  // The field starts as the blurred heights, so taking the real ones away leaves a positive depth
  // in a dip and a negative one on a crest.
  hollows_.ForEach([&](int i, Vec2) { hollows_[i] -= site.heights[i]; });
}

// The four shares add up to 1, and taking the larger of the two for `bare` keeps the soil from
// going negative. For bare 0.6, rock 0.5 and tarmac 0.2 they are 0.2, 0.4, 0.2 and 0.2.
Vec4 GroundCover::SharesAt(Vec2 place, float fray) const {
  const float edge = site_.edge.At(place), rock = site_.rock.At(place);
  // No soil reaches this far: even a fray of -1.5 takes off just 3.3, and the 2.7 that is left is
  // over the limit of 1.9.
  if (edge > 6) return {1 - rock, 0, rock, 0};
  const float hard = site_.tarmac.At(place);
  const float tarmac = SmoothStep(0.4f, 0.6f, hard + 0.3f * fray) * SmoothStep(0.3f, -0.1f, edge);
  const float bare =
      std::max(SmoothStep(1.9f, 0.7f, edge + hard * 0.5f + fray * Lerp(2.2f, 0.8f, hard)), tarmac);
  return {(1 - bare) * (1 - rock), bare - tarmac, (1 - bare) * rock, tarmac};
}

Color GroundCover::MeadowAt(Vec2 place, float fleck) const {
  const float trodden = SmoothStep(9, 0, site_.edge.At(place)) * 0.35f;
  const Color color = Lerp(meadow_, dry_, 0.3f + 0.75f * patches_.At(place) + 0.3f * fleck + trodden);
  const float contrast = meadow_grain_ == Grain::kGrass ? 1 : 0.3f;
  return Times(Lerp(color, soil_, shelter_.At(place) * 0.3f), 1 + contrast * 0.12f * fleck);
}

// Dark and packed where the wheels run, loose and pale toward the edges and on the heaps.
Color GroundCover::SoilAt(Vec2 place, float fleck) const {
  const float lane = site_.lane.At(place), across = site_.across.At(place), along = site_.along.At(place);
  float loose = 0.7f + 0.5f * patches_.At(place * 2.0f - 40.0f);
  if (lane > 0) {
    // The noise changes fast across the lane and slowly along it, which draws it out into streaks;
    // the wander keeps them from running quite parallel to the track.
    const float wander = across + 0.25f * Noise(along / 45, 0.5f, 7.5f);
    const float streaks =
        Noise(wander * 4.5f, along / 34, 1.5f) + 0.6f * Noise(wander * 12, along / 20, 2.5f);
    loose = Lerp(loose, 0.22f + 0.6f * SmoothStep(0.5f, 1.1f, std::abs(wander)) + 0.5f * streaks, lane);
  }
  // A pale lip over a dark face makes a jump stand out even with the sun behind the rider.
  loose += 0.14f * std::min(site_.heaped.At(place), 5.0f) - 2.4f * Clamp(hollows_.At(place), -0.25f, 0.25f) +
           0.2f * fleck;
  const float wet = site_.mud.At(place);
  const Color mud =
      Lerp(mud_, Color::Hex(0x59626c), 0.7f * SmoothStep(0.3f, 0.42f, Noise(place.x / 4, place.y / 4, 9.5f)));
  return Lerp(Times(Lerp(soil_, loose_, loose), 1 + 0.14f * Clamp(loose - 1, 0, 1)), mud, wet * 0.9f);
}

Image GroundCover::Colors() const {
  Image colors(kPictureSide, kPictureSide);
  ForEachSquare(kPictureSide, site_.size, [&](int i, Vec2 place) {
    const float fleck = Fractal(place, 2.6f, 2, 1);
    const Vec4 shares = SharesAt(place, fleck);
    Color color = shares.x > 0 ? MeadowAt(place, fleck) : soil_;
    // Layers are mixed one over another, so a share is divided by the sum of those laid so far.
    // Shares of 0.2, 0.4, 0.2 and 0.2 mix in rock by 0.5, soil by 0.5 and tarmac by 0.2, which
    // leaves each its own share. Where there is soil, tarmac is below 1, so the division holds.
    if (shares.z > 0) {
      const float strata = Noise(place.x / 30, site_.heights.At(place) / 1.3f, place.y / 30);
      color = Lerp(color, Times(rock_, 1 + 0.22f * strata + 0.15f * fleck), shares.z / (shares.x + shares.z));
    }
    if (shares.y > 0) color = Lerp(color, SoilAt(place, fleck), shares.y / (1 - shares.w));
    if (shares.w > 0) {
      const float rubber = site_.lane.At(place) * SmoothStep(0.7f, 0, std::abs(site_.across.At(place)));
      color = Lerp(color, Times(tarmac_, 1 + 0.12f * patches_.At(place) + 0.03f * fleck - 0.12f * rubber),
                   shares.w);
    }
    const float open_sky =
        (1 - 0.3f * shelter_.At(place)) * Clamp(1 - 0.3f * hollows_.At(place), 0.78f, 1.12f);
    colors.pixels[i] = ToPixel(Times(color, open_sky));
  });
  return colors;
}

TerrainFile GroundCover::Terrain(const Scenery& scenery) const {
  TerrainFile file{{site_.size, site_.markup.Get("height", 200.0f), site_.size}, Site::kResolution};
  TerrainPaint& paint = file.paint;
  const float streaks = site_.Part("Ground").Get("streaks", 0.85f);
  site_.heights.ForEach([&](int i, Vec2) {
    // Heights are stored as 16-bit parts of the map's height, 50 of 200 as 16384, so a higher one
    // would not fit.
    if (site_.heights[i] > file.size.y) site_.markup.Fail("the land is higher than the map's `height`");
    file.heights.push_back(RoundToInt(site_.heights[i] / file.size.y * 65535));
    paint.lanes.push_back({static_cast<int16_t>((site_.across[i] / kLaneWidths + 0.5f) * LaneSample::kUnit),
                           static_cast<int16_t>(site_.along[i] / kLaneLength * LaneSample::kUnit),
                           static_cast<uint16_t>(site_.lane[i] * (1 - 0.8f * site_.mud[i]) * streaks * 255)});
  });

  // The order must match the shares from SharesAt, as the weights are written by index.
  paint.layers = {
      {meadow_, meadow_grain_}, {soil_, Grain::kSoil}, {rock_, Grain::kRock}, {tarmac_, Grain::kTarmac}};
  paint.weight_resolution = kWeightSide;
  ForEachSquare(kWeightSide, site_.size, [&](int, Vec2 place) {
    const Vec4 shares = SharesAt(place, Fractal(place, 2.6f, 2, 1));
    for (int layer = 0; layer < 4; ++layer) paint.weights.push_back(RoundToInt(shares[layer] * 255));
  });
  ForEachSquare(kPictureSide, site_.size, [&](int, Vec2 place) {
    // Full shade still keeps 20 of 255. The normal is straight up, so slopes do not change the
    // value by their tilt.
    paint.sunlight.push_back(Lerp(20, 255, diorama_.SunlightAt(site_.OnGround(place), kUp)));
  });
  for (TreeInstance tree : scenery.trees) {
    // The tree is a copy. Its place becomes a share of the map's size, with x and z moved by half
    // because the origin is in the middle.
    tree.position = tree.position / file.size + Vec3(0.5f, 0, 0.5f);
    paint.trees.push_back(tree);
  }
  return file;
}

Image LampLight(const Scenery& scenery) {
  constexpr int kSide = 512;
  constexpr float kReach = 44;
  Image light(kSide, kSide);
  ForEachSquare(kSide, scenery.site.size, [&](int i, Vec2 place) {
    float sum = 0;
    // Pools add up where they overlap: two lamps 22 away give 0.5 each, and the sum is capped at 1
    // below.
    for (const Vec3 lamp : scenery.lamps) sum += SmoothStep(kReach, 0, Distance(place, Flattened(lamp)));
    light.pixels[i] = ToPixel(Times(Color::Hex(0xffe0b0), std::min(sum, 1.0f)));
  });
  return light;
}

}  // namespace zav::bake

/*
 * Sets everything that stands on a map. Props, trackside dressing and water end up as shapes in
 * world coordinates, sorted by square and finish into pieces, while their solid parts are gathered
 * in collision. Trees are only listed with place, size and kind, and their simple hulls go into
 * collision and foliage. The constructor's order matters: props add clearings, and woods come last
 * because IsClear has to know them all. TarmacSkin stands apart and needs only the site.
 */
#include "bake/maps/scenery.h"

#include "bake/kit/model_recipe.h"
#include "bake/kit/solids.h"
#include "bake/maps/tables.h"
#include "platform/math/random.h"

namespace zav::bake {
namespace {

constexpr float kPieceSize = 96;
constexpr float kPlantSpacing = 6;  // One plant at most grows in the middle of each such square.
constexpr float kSignRows = 16;
// The parts of a prop's model after those that are finishes.
constexpr size_t kTintedPart = kFinishCount, kCollisionPart = kFinishCount + 1;

std::shared_ptr<const Markup> FindProp(Resources& content, const std::string& name) {
  auto prop = content.FindMarkup("recipes/maps/kit/props/" + name);
  // Both are checked here, so callers may use the prop and its model without another test.
  if (!prop || !prop->Child("Model")) throw ContentError("there is no prop \"" + name + "\"");
  return prop;
}

std::vector<Vec2> PlacesOf(const Markup& prop) {
  std::vector<Vec2> places;
  for (int i = 0; i < prop.Get("copies", 1); ++i) {
    // Three copies at 10 0 with a step of 5 0 stand at x = 10, 15 and 20. Without a step they
    // would all share one place.
    places.push_back(prop.Get<Vec2>("at") + prop.Get("step", Vec2()) * static_cast<float>(i));
  }
  return places;
}

Shape PartOf(const MeshData& mesh, size_t part) {
  Shape shape;
  // Vertices are numbered anew in order of first use, so 7, 9, 7 becomes 0, 1, 0. The shape then
  // holds only its own vertices, which Place can move and tint freely.
  std::map<uint32_t, uint32_t> renumbered;
  for (const uint32_t index : part < mesh.parts.size() ? mesh.parts[part] : std::vector<uint32_t>()) {
    const auto [entry, is_new] = renumbered.try_emplace(index, shape.vertices.size());
    if (is_new) shape.vertices.push_back(mesh.vertices[index]);
    shape.indices.push_back(entry->second);
  }
  return shape;
}

// Around the leaves, as "radius height" from the foot, for a tree of scale 1.
std::vector<Vec2> CrownOutline(Species species) {
  switch (species) {
    case Species::kConifer: return {{0, 4.6f}, {5.6f, 4.6f}, {0.6f, 25}, {0, 26.5f}};
    case Species::kBroadleaf: return {{0, 5.4f}, {5.6f, 7}, {7, 12.5f}, {5.2f, 17.5f}, {0, 19.6f}};
    default: return {};
  }
}

// What a bike runs into, by species: radius and height. Bushes give way.
Vec2 SolidSize(Species species) {
  // A radius of 0 tells PlantWood to add no collision.
  if (species == Species::kBush) return {};
  return species == Species::kRock ? Vec2(3, 2.3f) : Vec2(1.05f, 12);
}

}  // namespace

std::vector<Area> Scenery::Plots(const Markup& map, Resources& content) {
  std::vector<Area> plots;
  for (const Markup* prop : map.Children("Prop")) {
    const float plot = FindProp(content, prop->Get("name"))->Get("plot", 0.0f);
    if (plot == 0) continue;
    for (const Vec2 place : PlacesOf(*prop)) plots.push_back({place, Vec2(plot)});
  }
  return plots;
}

Scenery::Scenery(const Site& site, Resources& content) : site(site), content_(content) {
  clearings_ = {{StarterPlace(site.course()), 14}, {GreeterPlace(site.course()), 22}};
  for (const Markup* spot : site.markup.Children("Spot")) clearings_.emplace_back(spot->Get<Vec2>("at"), 16);
  for (const Markup* prop : site.markup.Children("Prop")) PlaceDescribed(*prop);
  for (const Track& track : site.tracks) Dress(track, *this);
  for (const Lake& lake : site.lakes) AddWater(lake);
  for (const Markup* wood : site.markup.Children("Wood")) PlantWood(*wood);
}

const Scenery::Prop& Scenery::Built(const std::string& name) {
  // Each prop's model is built on first use and then shared by all its copies.
  const auto [entry, is_new] = props_.try_emplace(name);
  if (is_new) {
    const auto markup = FindProp(content_, name);
    // A copy, since the markup that was found is const and the list of parts has to be added to
    // it.
    Markup model = *markup->Child("Model");
    // The order is a rule: the finishes as in Finish, then the tinted part, then the collision,
    // because Place picks parts by number.
    model.Set({"parts", "plain, sign, marking, glow, water, tinted, collision", model.where});
    entry->second = {BuildModel(model), markup->Get("clearing", 0.0f), markup->Get("lamp", Vec3())};
  }
  return entry->second;
}

// Unless it is told otherwise a prop turns its front, which is -z, to the course.
void Scenery::PlaceDescribed(const Markup& prop) {
  prop.AllowOnly("name at yaw copies step tints sign scale");
  const auto tints = prop.Get("tints", std::vector{kWhite});
  int copy = 0;
  for (const Vec2 place : PlacesOf(prop)) {
    // The point of the course nearest to this copy, so each copy in a row turns by itself.
    const Vec2 watched = site.course().At(site.course().Nearest(place)).place;
    // Tints are dealt out in turn: with two of them, copies 0 and 2 get the first and copy 1 the
    // second.
    Place(prop.Get("name"), {place, prop.Get("yaw", YawOf(place - watched)), tints[copy++ % tints.size()],
                             prop.Get("sign", 0), prop.Get("scale", Vec3(1))});
  }
}

void Scenery::Place(const std::string& name, const PropPlacing& placing) {
  const Prop& prop = Built(name);
  if (prop.clearing > 0) clearings_.emplace_back(placing.place, prop.clearing * placing.scale.x);
  // A lamp at the origin means that the prop has none.
  if (prop.lamp != Vec3())
    lamps.push_back(site.OnGround(placing.place) + Quat::Euler(0, placing.yaw, 0) * prop.lamp);
  for (size_t part = 0; part <= kCollisionPart; ++part) {
    Shape shape = PartOf(prop.mesh, part);
    shape.Place(Raised(placing.place, placing.lift), Quat::Euler(0, placing.yaw, 0), placing.scale);
    for (Vertex& vertex : shape.vertices) {
      // The shape is already in its place, so a hugging prop can take the ground's height under
      // each vertex and bend with it. Any other takes the height at its foot and keeps its form.
      vertex.position.y += site.heights.At(placing.hug ? Flattened(vertex.position) : placing.place);
      if (part == kTintedPart) vertex.color = ToPixel(ToColor(vertex.color) * placing.tint);
      if (part != kSign) continue;
      // Moves the texture down to the chosen row: sign 3 adds 3 / 16 = 0.1875.
      vertex.uv.y += placing.sign / kSignRows;
      vertex.normal = Normalized(vertex.normal + kUp * 1.6f);  // So that it can be read against the sun.
    }
    if (part == kCollisionPart) {
      collision.Append(shape);
    } else {
      // The tint is in the vertex colours by now, so the tinted part can join the plain one.
      Add(part == kTintedPart ? kPlain : static_cast<Finish>(part), shape);
    }
  }
}

void Scenery::Add(Finish finish, const Shape& shape) {
  if (shape.indices.empty()) return;
  // The first vertex decides for the whole shape, which is never cut at a border. Rounding down
  // keeps squares apart on both sides of zero: x = 200 falls in square 2 and x = -10 in square -1.
  const Vec3 square = shape.vertices.front().position / kPieceSize;
  pieces[{FloorToInt(square.x), FloorToInt(square.z)}][finish].Append(shape);
}

bool Scenery::IsClear(Vec2 place) const {
  return std::ranges::none_of(clearings_,
                              [&](const auto& it) { return Distance(place, it.first) < it.second; }) &&
         std::ranges::none_of(site.areas, [&](const Area& area) { return area.DistanceTo(place) < 2; });
}

void Scenery::AddWater(const Lake& lake) {
  // A flat disc, a tenth wider than the lake, so that it runs on under the shore.
  Shape water = Lathe({{lake.radius * 1.1f, 0}, {lake.radius * 0.55f, 0}, {0, 0}}, 24)
                    .Place(Raised(lake.place, lake.level));
  // The water has to face up. Turning it over leaves the old normals behind, so it is shaded
  // again.
  if (const auto& v = water.Shade().vertices; v.front().normal.y < 0) water.TurnInsideOut().Shade();
  for (Vertex& vertex : water.vertices) vertex.uv = Flattened(vertex.position) / 30.0f;
  Add(kWater, water);
}

void Scenery::PlantWood(const Markup& wood) {
  constexpr float kReachedByBikes = 28;  // From the map's edge.
  wood.AllowOnly("species count shaded lit size clear within clump steepest snowy");
  const int index = kinds.size();
  Kind& kind = kinds.emplace_back();
  // The index goes into the seed, so two woods of one species still grow different plants.
  kind.plant = {wood.Get<Species>("species"), wood.Get<Color>("shaded"), wood.Get<Color>("lit"), index + 1,
                wood.Get("snowy", false)};
  for (int level = 0; level < Plant::kLevels; ++level) kind.levels[level] = GrowPlant(kind.plant, level);

  const float size = wood.Get("size", 1.0f), clear = wood.Get("clear", 13.0f),
              within = wood.Get("within", 1e9f);
  const float clump = wood.Get("clump", 0.0f), flattest = std::cos(Radians(wood.Get("steepest", 38.0f)));
  const Vec2 solid = SolidSize(kind.plant.species);
  Random random(index * 131 + site.seed);
  const float half = site.size / 2 - 1;
  // Allows 150 tries for each plant wanted. A wood without enough room then ends with fewer plants
  // instead of looping for ever.
  for (int left = wood.Get<int>("count"), tries = left * 150; left > 0 && tries > 0; --tries) {
    const Vec2 place{random.Range(-half, half), random.Range(-half, half)};
    const float edge = site.edge.At(place), to_rim = half - std::max(std::abs(place.x), std::abs(place.y));
    // Woods keep to patches, and to the rim, where they hide the map's edge.
    const float fertile = Fractal(place, 90, 2, site.seed + index % 2) + SmoothStep(70, 20, to_rim);
    // The random factors make the borders of a wood ragged. The steepness test compares cosines,
    // so a smaller upward part of the normal means a steeper slope: at 38 degrees the limit is
    // about 0.79.
    if (edge < clear * random.Range(1, 1.5f) || edge > within ||
        fertile + 0.5f < clump + random.Range(-0.1f, 0.1f) || site.heights.NormalAt(place).y < flattest ||
        !IsClear(place)) {
      continue;
    }
    const Vec2 plot = glm::floor(place / kPlantSpacing);
    // Plants keep within 0.36 * 6 = 2.16 units of the square's middle, so those in neighbouring
    // squares stay at least 1.68 apart. The square is claimed only after that test, and for all
    // woods, as planted_ belongs to the scenery.
    if (Length(place / kPlantSpacing - plot - 0.5f) > 0.36f || !planted_.emplace(plot.x, plot.y).second)
      continue;
    const float scale = size * random.Range(0.7f, 1.25f), light = random.Range(0.82f, 1);
    const Color tint{light * random.Range(0.86f, 1), light, light * random.Range(0.88f, 1)};
    trees.push_back({site.OnGround(place), scale, scale * random.Range(0.85f, 1.2f), random.Range(0, 360),
                     index, kind.plant.species == Species::kRock ? Color{light, light, light} : tint});
    --left;
    // Trees this close to the rim are only seen: they get no foliage or collision shape.
    if (to_rim < kReachedByBikes) continue;
    const Vec3 grown(scale, trees.back().height_scale, scale);
    if (const auto crown = CrownOutline(kind.plant.species); !crown.empty())
      foliage.Append(Lathe(crown, 6).Place(site.OnGround(place), {}, grown));
    if (solid.x == 0) continue;
    // A rough cone of four sides that starts below the ground, so that its foot is not left
    // hanging on a slope.
    collision.Append(Lathe({{solid.x, -1}, {solid.x * 0.7f, solid.y * 0.8f}, {0, solid.y}}, 4)
                         .Place(site.OnGround(place), {}, Vec3(scale)));
  }
}

Shape TarmacSkin(const Site& site) {
  constexpr float kLift = 0.06f;
  const Field grid(RoundToInt(site.size / 2) + 1, site.size);
  std::map<int, uint32_t> corners;
  Shape skin;
  grid.ForEach([&](int i, Vec2 place) {
    const Vec2 middle = place + grid.cell() / 2;
    // A cell counts as a whole, by its middle: it has to lie on the track and be mostly tarmac.
    if (site.edge.At(middle) > 0.8f || site.tarmac.At(middle) < 0.5f) return;
    const auto corner = [&](int x, int y) {
      // Keyed by the corner's index in the grid, so that neighbouring cells share vertices and the
      // skin has no seams.
      const auto [entry, is_new] = corners.try_emplace(i + y * grid.side() + x, skin.vertices.size());
      if (is_new) skin.vertices.push_back({site.OnGround(place + Vec2(x, y) * grid.cell()) + kUp * kLift});
      return entry->second;
    };
    const uint32_t quad[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    skin.AddQuad(quad[0], quad[1], quad[2], quad[3]);
  });
  return skin;
}

}  // namespace zav::bake

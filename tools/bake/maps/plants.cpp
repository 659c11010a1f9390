/*
 * Grows the mesh of a plant for one of three levels of detail, with fewer faces at each further
 * level. GrowPlant picks the species' function, which builds leaves, trunk or stone from the kit's
 * solids and writes light and shade straight into the vertex colours, and then lays texture
 * coordinates over the whole shape. Leafy plants share one path: Ball makes the lumps, Lumps
 * gathers them into a unit crown, AddSprigs roughens its outline, and Crown colours it and brings
 * it to size. Randomness starts from the plant's seed, so the same plant and level give the same
 * shape.
 */
#include "bake/maps/plants.h"

#include <map>
#include <utility>

#include "bake/kit/solids.h"
#include "bake/maps/field.h"
#include "platform/math/random.h"

namespace zav::bake {
namespace {

constexpr Color kBark = Color::Hex(0x74583e);
constexpr Color kSnow = kWhite;

Shape Trunk(const std::vector<Vec3>& path, float radius, int sides) {
  std::vector<Station> stations;
  // The taper divides by the number of points, so the end never gets down to half width: a path of
  // two points ends at 0.75, one of four at 0.625.
  for (size_t i = 0; i < path.size(); ++i)
    stations.push_back({path[i], Vec2(2 * radius * (1 - 0.5f * i / path.size()))});
  return Sweep(stations, sides, false).Shade(180).Paint(kBark);
}

// Joins a ring of vertices to a vertex above or below them.
void AddFan(Shape& shape, uint32_t hub, uint32_t first, int count, bool upward) {
  for (int i = 0; i < count; ++i) {
    const uint32_t a = first + i, b = first + (i + 1) % count;
    // Swapping the two ring corners turns the triangle over, which decides whether it is seen from
    // above or from below.
    shape.indices.insert(shape.indices.end(), {hub, upward ? a : b, upward ? b : a});
  }
}

// Skirts of drooping boughs, one inside the other.
Shape Conifer(const Plant& plant, int level) {
  // Sizes are for a tree of scale 1, and the crown's outline in scenery.cpp follows the same
  // figures, so change them together.
  constexpr float kHeight = 26, kLowest = 4.8f, kRadius = 6;
  const int tiers = std::array{8, 6, 3}[level], points = std::array{16, 10, 4}[level];
  Random random(plant.seed);
  // The distant tree has no trunk.
  Shape tree = level < 2 ? Trunk({{0, -1, 0}, {0, kLowest + 3, 0}}, 0.65f, level == 0 ? 6 : 3) : Shape();
  // The top tier's foot lies tiers - 1 pitches up and its tip 1.7 pitches above that, which adds
  // up to tiers + 0.7. So each level ends at exactly 26, however many tiers it has.
  const float pitch = (kHeight - kLowest) / (tiers + 0.7f);
  for (int tier = 0; tier < tiers; ++tier) {
    // The distant tree's lowest skirt hangs 2 lower. That also widens it, to about 6.5, and the
    // factor 0.92 below brings it back to about 6.
    const float foot = kLowest + tier * pitch - (level == 2 && tier == 0 ? 2 : 0);
    const float radius =
        kRadius * (1 - 0.9f * (foot - kLowest) / (kHeight - kLowest)) * (level == 2 ? 0.92f : 1);
    const float light = 0.75f + 0.25f * tier / (tiers - 1), twist = random.Range(0, 360);
    // The hub's index. The ring follows right after it, which is why the fans start at top + 1.
    const uint32_t top = tree.vertices.size();
    const Color crown =
        plant.snowy ? kSnow : Lerp(plant.shaded, plant.lit, tier + 1 == tiers ? 0.9f : 0.1f * level);
    tree.vertices.push_back({{0,
                              foot + pitch * (tier + 1 == tiers ? 1.7f
                                              : level == 2      ? 1.7f
                                                                : 2.1f),
                              0},
                             kUp,
                             {},
                             ToPixel(crown)});
    for (int i = 0; i < points; ++i) {
      // Every second point is a notch between two boughs: nearer to the trunk, higher and darker.
      // This needs an even number of points, except at the distant level, where all four are tips.
      const bool tip = level == 2 || i % 2 == 0;
      // The shift is at most a quarter of a step, so neighbouring points never change places and
      // the fan does not fold over.
      const Vec2 outward = Heading(twist + (i + random.Range(-0.25f, 0.25f)) * 360 / points);
      const Color green = Lerp(plant.shaded, plant.lit, light * (!tip ? 0.45f : level == 2 ? 0.75f : 1));
      const float reach = radius * (tip ? random.Range(0.85f, 1.12f) : level ? 0.72f : 0.62f);
      // On a snowy plant the snow lies in the notches, while the tips stay green.
      tree.vertices.push_back({Raised(outward * reach, foot + (tip ? random.Range(-0.6f, 0.3f) : 0.75f)),
                               Normalized(Raised(outward, 0.7f)),
                               {},
                               ToPixel(Lerp(green, kSnow, plant.snowy && !tip ? 0.85f : 0))});
    }
    AddFan(tree, top, top + 1, points, true);
    // Only the near tree's five lowest tiers get an underside. It uses the skirt's ring again with
    // the triangles turned over.
    if (level > 0 || tier > 4) continue;
    tree.vertices.push_back({{0, foot + 1, 0}, -kUp, {}, ToPixel(plant.shaded)});
    AddFan(tree, tree.vertices.size() - 1, top + 1, points, false);
  }
  return tree;
}

// A unit ball of 20 even triangles, or of 80.
Shape Ball(bool fine) {
  Shape ball;
  // Vertices 0 and 1 are the poles, and 2 to 11 zigzag around the middle, the even ones above and
  // the odd ones below.
  ball.vertices = {{kUp}, {-kUp}};
  for (int i = 0; i < 10; ++i)
    ball.vertices.push_back({Normalized(Raised(Heading(i * 36), i % 2 ? -0.5f : 0.5f))});
  for (uint32_t i = 0; i < 10; ++i) {
    // Each step adds one triangle to a pole and one to the belt. Even steps use the upper pole and
    // odd ones the lower, ten steps in all for 20 triangles.
    const uint32_t a = 2 + i, b = 2 + (i + 1) % 10, c = 2 + (i + 2) % 10;
    const uint32_t upper[] = {0, a, c, a, b, c}, lower[] = {1, c, a, a, c, b};
    ball.indices.insert(ball.indices.end(), i % 2 ? lower : upper, (i % 2 ? lower : upper) + 6);
  }
  // For a fine ball the 20 triangles are taken out to be split. Otherwise this list is empty, the
  // loop below does nothing and the indices stay as they are.
  const std::vector<uint32_t> coarse = fine ? std::exchange(ball.indices, {}) : std::vector<uint32_t>();
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
  const auto middle = [&](uint32_t a, uint32_t b) {
    // The pair is sorted, so both triangles at an edge find the same middle and the ball stays
    // closed, with 12 + 30 = 42 vertices.
    const auto [entry, is_new] = middles.try_emplace(std::minmax(a, b), ball.vertices.size());
    if (is_new) ball.vertices.push_back({Normalized(ball.vertices[a].position + ball.vertices[b].position)});
    return entry->second;
  };
  for (size_t i = 0; i < coarse.size(); i += 3) {
    const uint32_t a = coarse[i], b = coarse[i + 1], c = coarse[i + 2];
    const uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    ball.indices.insert(ball.indices.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
  }
  for (Vertex& vertex : ball.vertices) vertex.normal = vertex.position;
  return ball;
}

// Balls around a unit sphere, without the triangles that lie buried in one another.
Shape Lumps(int count, bool fine, Random& random) {
  // The fourth number is the radius. A core lies under the lumps; with a count of 0 it is the
  // whole crown and therefore larger.
  std::vector<Vec4> lumps{{0, 0, 0, count ? 0.72f : 1.08f}};
  for (int i = 0; i < count; ++i) {
    // Heights run from 0.95 down to -0.5, so the underside gets no lumps of its own. Turning by
    // 137.5 degrees each time keeps them from lining up.
    const float up = Lerp(0.95f, -0.5f, (i + 0.5f) / count), out = random.Range(0.52f, 0.68f);
    lumps.emplace_back(Raised(Heading(i * 137.5f) * std::sqrt(1 - up * up), up) * out,
                       random.Range(0.4f, 0.52f) * (count > 6 ? 1 : 1.25f));
  }
  Shape all;
  for (const Vec4 lump : lumps)
    all.Append(Ball(fine).Place(Vec3(lump), Quat::Euler(random.InSphere() * 90.0f), Vec3(lump.w)));
  const std::vector<uint32_t> indices = std::exchange(all.indices, {});
  for (auto corner = indices.begin(); corner != indices.end(); corner += 3) {
    // A triangle goes only if all its corners are buried. A corner lies at the full radius from
    // its own lump, so the factor 0.9 keeps that lump from counting as one that buries it.
    const bool buried = std::all_of(corner, corner + 3, [&](uint32_t index) {
      return std::ranges::any_of(lumps, [&](Vec4 lump) {
        return Distance(all.vertices[index].position, Vec3(lump)) < lump.w * 0.9f;
      });
    });
    if (!buried) all.indices.insert(all.indices.end(), corner, corner + 3);
  }
  return all;
}

// Small two-sided triangles that stand off a crown and break up its outline.
void AddSprigs(Shape& crown, int count, float size, Random& random) {
  // Taken before the loop, so that sprigs grow on the crown and not on other sprigs. Picking
  // through the indices also passes over vertices whose triangles were removed.
  const int solid = crown.indices.size();
  for (int i = 0; i < count; ++i) {
    // A copy, because the push_back below may move the vertices.
    Vertex sprig = crown.vertices[crown.indices[random.Int(0, solid)]];
    const Vec3 root = sprig.position + random.InSphere() * size * 0.6f;
    const Vec3 side = Normalized(Cross(sprig.normal, random.InSphere())) * size * 0.6f;
    const Vec3 tip = Normalized(sprig.normal + random.InSphere() * 0.9f) * size * random.Range(0.7f, 1.2f);
    const uint32_t first = crown.vertices.size();
    for (const Vec3 offset : {-side, side, tip}) crown.vertices.push_back({root + offset, sprig.normal});
    // The same three corners in both directions, so that the sprig is seen from both sides.
    crown.indices.insert(crown.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first});
  }
}

// Lumps of leaves that are lit as one round crown.
Shape Crown(const Plant& plant, Vec3 middle, Vec3 reach, Shape crown) {
  for (Vertex& vertex : crown.vertices) {
    const Vec3 at = vertex.position;
    // Worked out while the crown is still of unit size. A top vertex that faces up gets 0.42 +
    // 0.26 + 0.2 + 0.07 = 0.95, one at the bottom that faces down only 0.03, and hollows between
    // lumps get darker.
    const float light = 0.42f + 0.26f * at.y + 0.2f * vertex.normal.y + 0.7f * (Length(at) - 0.9f);
    vertex.color = ToPixel(Lerp(plant.shaded, plant.lit, light));
    // Mixes the lump's own direction with that of the whole crown and with up, which softens the
    // shading between lumps.
    vertex.normal = Normalized(vertex.normal * 0.7f + Normalized(at) * 0.7f + kUp * 0.9f);
    vertex.position = middle + at * reach;
  }
  return crown;
}

Shape Bush(const Plant& plant, int level) {
  Random random(plant.seed);
  // Beyond the near level a bush is a single plain ball, the same for both.
  Shape leaves = Lumps(level == 0 ? 5 : 0, false, random);
  if (level == 0) AddSprigs(leaves, 36, 0.3f, random);
  return Crown(plant, {0, 0.9f, 0}, {2.3f, 1.8f, 2.3f}, leaves);
}

Shape Broadleaf(const Plant& plant, int level) {
  Random random(plant.seed);
  Shape leaves = Lumps(std::array{9, 5, 0}[level], level == 0, random);
  // Roughening comes first, so that the sprigs sit on the final surface.
  if (level == 0) AddSprigs(leaves.Roughen(0.07f, 0.25f, plant.seed), 130, 0.15f, random);
  Shape tree = Crown(plant, {0, 12.5f, 0}, {7.2f, 7, 7.2f}, leaves);
  // Trunks are joined on after Crown, which would otherwise stretch them and paint them as leaves.
  if (level > 0) return tree.Append(Trunk({{0, -1, 0}, {0, 9, 0}}, 0.8f, 3));
  tree.Append(Trunk({{0, -1, 0}, {0.2f, 3, 0}, {-0.2f, 6, 0.2f}, {0, 10, 0}}, 0.9f, 6));
  for (const float yaw : {20.0f, 150.0f, 260.0f}) {
    tree.Append(Trunk({{0, 4.5f, 0}, Raised(Heading(yaw) * 3.5f, 9.5f)}, 0.4f, 4));
  }
  return tree;
}

Shape Cactus(const Plant& plant, int level) {
  const int sides = std::array{7, 4, 3}[level];
  const auto limb = [&](std::vector<Vec3> path, float width) {
    std::vector<Station> stations;
    for (const Vec3 point : path) stations.push_back({point, Vec2(width)});
    // One more, narrower station rounds off the end of the limb.
    stations.push_back({path.back() + kUp * width * 0.45f, Vec2(width * 0.3f)});
    return Sweep(stations, sides, level == 0, kForward).Shade(180);
  };
  Shape cactus = limb({{0, -1, 0}, {0, 10, 0}}, 1.5f);
  cactus.Append(limb({{0, 4, 0}, {1.8f, 4.2f, 0}, {2.4f, 5, 0}, {2.4f, 8, 0}}, 1.05f));
  if (level < 2)
    cactus.Append(limb({{0, 5.4f, 0}, {-1.6f, 5.6f, 0}, {-2.1f, 6.3f, 0}, {-2.1f, 8.6f, 0}}, 0.95f));
  for (Vertex& vertex : cactus.vertices)
    vertex.color = ToPixel(Lerp(plant.shaded, plant.lit, vertex.position.y / 9));
  return cactus;
}

Shape Rock(const Plant& plant, int level) {
  Shape rock =
      Ellipsoid({6, 4, 4.6f}, std::array{8, 6, 4}[level]).Roughen(1.1f, 2.4f, plant.seed).Place({0, 0.6f, 0});
  // Must follow the roughening, which moves the surface, and come before the colours, which read
  // the normals.
  rock.Shade(level == 0 ? 20 : 180);
  for (Vertex& vertex : rock.vertices) {
    vertex.color =
        ToPixel(Lerp(plant.shaded, plant.lit, 0.25f + 0.2f * vertex.position.y + 0.35f * vertex.normal.y));
  }
  return rock;
}

Shape Grow(const Plant& plant, int level) {
  switch (plant.species) {
    case Species::kConifer: return Conifer(plant, level);
    case Species::kBroadleaf: return Broadleaf(plant, level);
    case Species::kBush: return Bush(plant, level);
    case Species::kCactus: return Cactus(plant, level);
    // Leaves the switch for the return below, so a value without a case of its own would also grow
    // as a rock.
    case Species::kRock: break;
  }
  return Rock(plant, level);
}

}  // namespace

Shape GrowPlant(const Plant& plant, int level) {
  Shape shape = Grow(plant, level);
  // The mottled picture is thrown on slantwise, so that few faces see it edge on.
  for (Vertex& vertex : shape.vertices) {
    const Vec3 at = vertex.position;
    // Depth goes into both coordinates, so a face that looks along x still gets some change across
    // it.
    vertex.uv = Vec2(at.x + 0.6f * at.z, at.y + 0.7f * at.z - 0.3f * at.x) / 9.0f;
  }
  return shape;
}

Shape GrassTuft() {
  constexpr int kBlades = 7;
  Random random(5);
  Shape tuft;
  for (int i = 0; i < kBlades; ++i) {
    const Vec2 outward = Heading(i * 137.5f), root = outward * random.Range(0.05f, 0.5f);
    const Vec2 side = Heading(random.Range(0, 360)) * 0.075f;
    const Pixel dark = ToPixel({0.68f, 0.7f, 0.66f});
    // The roots lie slightly below the ground, so that no gap shows under the blade.
    tuft.vertices.push_back({Raised(root - side, -0.05f), kUp, {}, dark});
    tuft.vertices.push_back({Raised(root + side, -0.05f), kUp, {}, dark});
    tuft.vertices.push_back({Raised(root + outward * random.Range(0.1f, 0.35f), random.Range(0.45f, 0.85f))});
    // Each blade adds exactly three vertices, so blade 2 uses 6, 7 and 8.
    for (int corner = 0; corner < 3; ++corner) tuft.indices.push_back(i * 3 + corner);
  }
  return tuft;
}

}  // namespace zav::bake

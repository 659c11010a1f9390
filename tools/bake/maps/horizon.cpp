/*
 * Builds the land around the map as a ring of triangles and a picture laid over it from above.
 * Ring and Paint both take their heights from the site's land, so the painted crags sit on the
 * modelled ones.
 */
#include "bake/maps/horizon.h"

#include "bake/kit/solids.h"

namespace zav::bake {
namespace {

constexpr float kRadius = 1060;
constexpr int kPictureSide = 1024;

Shape Ring(const Site& site) {
  constexpr int kAround = 192, kRings = 15;
  PointRows rings(kRings);
  for (int ring = 0; ring < kRings; ++ring) {
    for (int i = 0; i <= kAround; ++i) {
      // The remainder makes the last point repeat the first exactly, so the ring closes without a
      // crack.
      const Vec2 outward = Heading(i % kAround * 360.0f / kAround);
      // Stretches the circle into a square 6 inside the map's edge: for a map of 1000 that is 494
      // straight ahead and 699 toward a corner.
      const float inner = (site.size / 2 - 6) / std::max(std::abs(outward.x), std::abs(outward.y));
      const Vec2 place = outward * Lerp(inner, kRadius, std::pow(ring / (kRings - 1.0f), 1.15f));
      // The first ring is tucked under the terrain.
      rings[ring].push_back(Raised(place, site.land.HeightAt(place) - (ring == 0 ? 3 : 0)));
    }
  }
  Shape shape = Surface(rings).Shade(180);
  // One normal tells which way the whole surface faces, so this must come before the normals are
  // overwritten.
  if (shape.vertices.front().normal.y < 0) shape.TurnInsideOut();
  // It is lit as if it were level: the picture has the slopes' light and shade.
  for (Vertex& vertex : shape.vertices) {
    vertex.normal = kUp;
    vertex.uv = Flattened(vertex.position) / (2 * kRadius) + 0.5f;
  }
  return shape;
}

Image Paint(const Site& site) {
  Field heights(kPictureSide, 2 * kRadius);
  heights.ForEach([&](int i, Vec2 place) { heights[i] = site.land.HeightAt(place); });
  const float summit = std::ranges::max(heights.values());
  const Markup& ground = site.Part("Ground");
  // MeadowAt starts from the same 0.3, so the colours roughly meet at the map's edge.
  const Color meadow = Lerp(ground.Get<Color>("meadow"), ground.Get<Color>("dry"), 0.3f);
  const Color woods = ground.Get<Color>("distance"), rock = ground.Get<Color>("rock"),
              peak = ground.Get("peaks", rock);
  const Vec3 toward_sun = -(site.Part("Look").Get<Quat>("sun") * kForward);

  Image picture(kPictureSide, kPictureSide);
  heights.ForEach([&](int i, Vec2 place) {
    const Vec3 normal = heights.NormalAt(place);
    const float noise = Fractal(place, 70, 4, site.seed), high = heights[i] / summit, steep = 1 - normal.y;
    Color color = Lerp(meadow, woods, SmoothStep(-0.3f, -0.15f, noise));
    color = Lerp(color, rock, SmoothStep(0.6f, 0.72f, high + 0.7f * steep + 0.15f * noise));
    color = Lerp(color, peak, SmoothStep(0.52f, 0.57f, high - 0.35f * steep + 0.1f * noise));
    // Dividing by the sun's height gives level ground exactly 1, and so a light of 1 before the
    // noise. The sun must stand above the horizon.
    const float sunlight = std::max(Dot(normal, toward_sun), 0.0f) / toward_sun.y;
    const float light =
        std::sqrt(0.3f + 0.7f * std::min(sunlight, 1.5f)) * (1 + 0.1f * Fractal(place, 6, 1, 2));
    // Blue is drawn a quarter of the way to full, which makes the shade cooler.
    picture.pixels[i] = ToPixel(color * Color{light, light, Lerp(light, 1, 0.25f)});
  });
  return picture;
}

}  // namespace

Horizon::Horizon(const Site& site) : shape(Ring(site)), picture(Paint(site)) {}

}  // namespace zav::bake

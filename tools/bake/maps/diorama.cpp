/*
 * Renders pictures of a finished site in software. The constructor gathers scenery into a few
 * shapes and draws them into a depth map seen from the sun. Photograph then shades shapes pixel by
 * pixel, looking up shadows for the terrain in that map, and Preview and Plan only choose its
 * camera. Shelter uses a depth view from above to find ground that lies under things.
 */
#include "bake/maps/diorama.h"

#include <glm/exponential.hpp>

#include "bake/maps/patterns.h"

namespace zav::bake {
namespace {

constexpr int kSunMapSide = 2560;

Vec3 ToVector(const Color& color) { return {color.r, color.g, color.b}; }
// Squaring stands in for the step from display values to linear light, and the square root in
// Shade for the way back.
Vec3 Squared(Vec3 value) { return value * value; }

Shape TerrainShape(const Site& site) {
  const Field grid(513, site.size);
  const int side = grid.side();
  Shape shape;
  grid.ForEach([&](int i, Vec2 place) {
    shape.vertices.push_back({site.OnGround(place), site.heights.NormalAt(place), place / site.size + 0.5f});
    // Vertices are numbered as the grid is, and a quad is added at its last corner, when the other
    // three exist.
    if (i % side > 0 && i >= side) shape.AddQuad(i - side - 1, i - 1, i, i - side);
  });
  return shape;
}

// The light of the game's own shader, so that a picture of a map looks like the map.
struct Daylight {
  explicit Daylight(const Markup& look)
      : toward_sun(-(look.Get<Quat>("sun") * kForward)),
        sun(Squared(ToVector(look.Get<Color>("sun_color"))) * look.Get<float>("sun_intensity")),
        above(Squared(ToVector(look.Get<Color>("ambient_sky")))),
        below(Squared(ToVector(look.Get<Color>("ambient_ground")))),
        fog(ToVector(look.Get<Color>("fog_color"))),
        zenith(ToVector(look.Get<Color>("sky_color"))),
        cloud(ToVector(look.Get<Color>("cloud_color"))),
        fog_density(look.Get<float>("fog_density")) {}

  Vec3 Shade(Vec3 paint, Vec3 normal, float sunlight, float distance) const {
    const Vec3 light = Squared(paint) * (Lerp(below, above, normal.y / 2 + 0.5f) +
                                         sun * sunlight * std::max(Dot(normal, toward_sun), 0.0f));
    // Fog grows with the square of distance but never quite covers: where distance times density
    // is 1 it takes half, and at 2 it takes 0.8.
    const float haze = std::pow(distance * fog_density, 2.0f);
    return Lerp(glm::sqrt(light / glm::sqrt(1.0f + 0.7f * light * light)), fog, haze / (1 + haze));
  }
  Vec3 Sky(Vec3 direction, const Image& clouds) const {
    const float up = std::max(direction.y, 0.0f);
    // Dividing by the height lays the clouds on a flat layer overhead. The added 0.22 keeps the
    // result finite at the horizon, and fract repeats the picture.
    const Vec2 uv = glm::fract(Flattened(direction) / (up + 0.22f) * 0.12f);
    const Color cover = clouds.Sample(uv.x, uv.y);
    return Lerp(Lerp(zenith, fog, std::exp(-5 * up)), ToVector(cover) * cloud,
                cover.a * SmoothStep(0.02f, 0.2f, up));
  }

  Vec3 toward_sun, sun, above, below, fog, zenith, cloud;
  float fog_density;
};

}  // namespace

Diorama::Diorama(const Scenery& scenery, const Horizon& horizon)
    : site_(scenery.site),
      horizon_(horizon),
      terrain_(TerrainShape(site_)),
      sun_(site_.Part("Look").Get<Quat>("sun")),
      sun_map_(kSunMapSide, kSunMapSide, {site_.OnGround({}), sun_, site_.size * 0.72f}) {
  for (const auto& [square, piece] : scenery.pieces) {
    for (const Finish finish : {kPlain, kMarking, kGlow}) things_.Append(piece[finish]);
    things_.Append(Shape(piece[kWater]).Paint(Color::Hex(0x3f86a8)));
    signs_.Append(piece[kSign]);
  }
  for (const TreeInstance& tree : scenery.trees) {
    // The edge field picks the level: below 40 it is level 0, otherwise level 1. The tint goes
    // onto a copy, as trees share their kinds.
    Shape shape = scenery.kinds[tree.kind].levels[site_.edge.At(Flattened(tree.position)) < 40 ? 0 : 1];
    for (Vertex& vertex : shape.vertices) vertex.color = ToPixel(ToColor(vertex.color) * tree.tint);
    things_.Append(shape.Place(tree.position, Quat::Euler(0, tree.yaw, 0),
                               {tree.width_scale, tree.height_scale, tree.width_scale}));
  }
  // The map is drawn only once things and signs are complete, as whatever is added later casts no
  // shadow. The terrain is in it too, so hills shade the land behind them.
  for (const Shape* shape : {&things_, &signs_, &terrain_}) sun_map_.Draw(*shape);
}

float Diorama::SunlightAt(Vec3 point, Vec3 normal) const {
  // The map spans twice its half height of 0.72 site sizes. On a site of 1000 units a texel is
  // 0.5625 wide, and the point is lifted about 1 unit along its normal, so that ground does not
  // shade itself.
  const float texel = site_.size * 1.44f / kSunMapSide;
  const Vec3 at = sun_map_.Project(point + normal * (texel * 1.8f));
  const float x = at.x - 0.5f, y = at.y - 0.5f, u = x - std::floor(x), v = y - std::floor(y);
  const auto lit = [&](int dx, int dy) { return sun_map_.DepthAt(x + dx, y + dy) > at.z ? 1.0f : 0.0f; };
  // Blending four yes-or-no answers, rather than four depths, gives shadows a soft edge between 0
  // and 1.
  return Lerp(Lerp(lit(0, 0), lit(1, 0), u), Lerp(lit(0, 1), lit(1, 1), u), v);
}

// Half the site's size as half height makes a square picture cover the site exactly.
Raster::Camera Diorama::Overhead() const { return {kUp * 600.0f, Quat::Euler(90, 0, 0), site_.size / 2}; }

Field Diorama::Shelter() const {
  Raster above(Site::kResolution, Site::kResolution, Overhead());
  above.Draw(things_);
  Field shelter(Site::kResolution, site_.size);
  shelter.ForEach([&](int i, Vec2 place) {
    const Vec3 ground = above.Project(Raised(place, site_.heights[i]));
    // The difference is how far a thing stands above the ground: up to 0.3 units give no shelter,
    // 0.9 gives half and 1.5 or more gives full. Signs are not drawn here, so they shelter
    // nothing.
    shelter[i] = SmoothStep(0.3f, 1.5f, ground.z - above.DepthAt(ground.x, ground.y));
  });
  return shelter.Blurred(2.5f);
}

Image Diorama::Photograph(int width, int height, const Raster::Camera& camera, const Image& ground,
                          const Image& signs) const {
  const Daylight daylight(site_.Part("Look"));
  Raster raster(width, height, camera);
  Image photo(width, height);
  const auto draw = [&](const Shape& shape, const Image* picture) {
    raster.Draw(shape, [&](int pixel, const uint32_t* corners, Vec3 weights) {
      Vec3 position, normal, paint;
      Vec2 uv;
      for (int k = 0; k < 3; ++k) {
        const Vertex& vertex = shape.vertices[corners[k]];
        position += vertex.position * weights[k];
        normal += vertex.normal * weights[k];
        paint += ToVector(ToColor(vertex.color)) * weights[k];
        uv += vertex.uv * weights[k];
      }
      if (picture) paint *= ToVector(picture->Sample(uv.x, uv.y));
      // Only the terrain receives cast shadows; other shapes are shaded by their normals alone.
      const float sunlight = &shape == &terrain_ ? SunlightAt(position, normal) : 1;
      const Vec3 color =
          daylight.Shade(paint, normal, sunlight, camera.flat ? 0 : Distance(position, camera.position));
      photo.pixels[pixel] = ToPixel({color.x, color.y, color.z});
    });
  };
  draw(terrain_, &ground);
  draw(things_, nullptr);
  draw(signs_, &signs);
  if (camera.flat) return photo;

  draw(horizon_.shape, &horizon_.picture);
  const Image clouds = Clouds();
  for (int i = 0; i < width * height; ++i) {
    // An alpha above 0 marks a pixel that a shape has painted, so the sky only fills the gaps and
    // must come last.
    if (photo.pixels[i].a > 0) continue;
    const Vec2 across =
        Vec2(i % width - width / 2, i / width - height / 2) * (2 * camera.half_height / height);
    const Vec3 sky = daylight.Sky(camera.rotation * Normalized(Vec3(across, 1)), clouds);
    photo.pixels[i] = ToPixel({sky.x, sky.y, sky.z});
  }
  return photo;
}

Image Diorama::Preview(const Image& ground, const Image& signs) const {
  // Unless it is told exactly where, the camera stands by the course and looks at a point on it.
  const Markup& shot = site_.Part("Photo");
  shot.AllowOnly("from side height to eye subject");
  const Track& course = site_.course();
  // Distances count from the start of the course, so the default of -55 stands before it and looks
  // at a point 25 past it.
  const Vec2 stand = course.At(course.start + shot.Get("from", -55.0f)).Beside(shot.Get("side", 12.0f));
  const Vec2 sight = course.At(course.start + shot.Get("to", 25.0f)).place;
  const Vec3 eye = shot.Get("eye", site_.OnGround(stand) + kUp * shot.Get("height", 17.0f));
  const Vec3 subject = shot.Get("subject", site_.OnGround(sight) + kUp * 5.0f);
  // Drawing at twice the final size and shrinking smooths the edges.
  return Photograph(1280, 720, {eye, Quat::Look(subject - eye), 0.46f, false}, ground, signs)
      .Resized(640, 360);
}

Image Diorama::Plan(const Image& ground, const Image& signs) const {
  return Photograph(1024, 1024, Overhead(), ground, signs);
}

}  // namespace zav::bake

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/ground.h"
#include "platform/render/lens.h"
#include "platform/render/mesh.h"
#include "platform/render/post_effects.h"

namespace zav {

// Shading uses a gamma of 2, which is close to sRGB and far cheaper.
inline Vec3 ToLinear(const Color& color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

// One of many upright copies of a mesh that are drawn together.
struct Instance {
  Vec3 position;
  float width = 1;
  Vec2 heading{0, 1};  // Sine and cosine of its yaw.
  float height = 1;
  float sunlight = 1;
  Pixel tint{255, 255, 255, 255};
};

// One part of a mesh, ready to be drawn.
struct DrawItem {
  Asset<Mesh> mesh;
  Asset<Material> material;
  Bounds bounds;  // In the world.
  Mat4 matrix;
  int part = 0;
  std::shared_ptr<const std::vector<Mat4>> pose;  // For a skinned mesh: from its space to the world, by bone.
  std::vector<Instance> instances;                // If there are any, they replace the matrix.
  bool visible = true;                            // Otherwise it is here for its shadow.
  bool casts_shadow = false;
  Asset<Mesh> shadow_mesh;  // A coarser one to cast it with, if there is any.
  bool receives_shadow = true;
  bool near_fade =
      false;           // It dissolves where it comes near the eye, so that a camera among branches sees out.
  float sunlight = 1;  // What the baked shadows leave of the sun.
  int sort_order = 0;
  bool over_outline = false;  // Drawn again over the outline round it, so that only the outline's rim shows.

  // For terrain.
  bool close_up = false;  // Near enough for its grain to show,
  bool on_lane = false;   // and its lane picture.
  int lightmap = -1;
};

struct Sun {
  Vec3 toward = kUp;
  Vec3 color;  // Linear.
  bool casts_shadows = false;
};

struct Lamp {
  Vec3 position;
  float range = 0;
  Vec3 color;  // Linear.
  Vec3 direction;
  float cone_edge = 0;  // Cosine of half the cone; well below -1 for a lamp that shines all round.
};

// Everything that one picture shows. It holds no OpenGL state and needs no object to stay alive.
class View {
 public:
  explicit View(const Lens& lens) : lens(lens) {}

  // Gives the sun a shadow map over the space just ahead of the camera.
  void CastShadows(float distance, bool fast_device);
  bool InShadowMap(const Bounds& bounds) const { return shadow_lens && shadow_lens->Sees(bounds); }
  // Adds a mesh that is already in the world's space and casts no shadow, if it can be seen.
  void AddEffect(const Asset<Mesh>& mesh, const Asset<Material>& material);
  // Adds an item like this one for each part of its mesh.
  void AddParts(DrawItem item, const List<Asset<Material>>& materials);
  // Swaps the materials for copies, so that later changes do not show.
  void Freeze();

  Lens lens;
  Ref<const Camera> camera;
  Backdrop backdrop = Backdrop::kColor;
  Color background = kClear;
  Atmosphere atmosphere;
  Grading grading;
  bool anti_aliasing = false;
  int quality_level = 2;
  Sun sun;
  std::optional<Lens> shadow_lens;
  std::vector<Lamp> lamps;
  std::vector<DrawItem> items;
};

}  // namespace zav

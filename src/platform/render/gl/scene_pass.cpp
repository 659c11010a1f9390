/*
 * Turns a view's items into sorted draw calls, first for the shadow map and then for the bound
 * framebuffer. DrawShadows has to come before Draw, because it records in shadowed_ which cells of
 * the map hold a caster, and Plan reads that to choose variants that sample shadows. Both build a
 * list of Calls, whose feature bits pick the shader variant and whose order decides their place,
 * and give it to Run. Run changes program and surface only where neighbours differ, and Submit
 * counts the triangles by which Run cuts the work into batches.
 */
#include "platform/render/gl/scene_pass.h"

#include <cstddef>
#include <glm/matrix.hpp>

#include "platform/render/quads.h"

namespace zav::gl {
namespace {

// The ground is drawn among the solid things, and the sky fills what is left.
constexpr int kOpaqueQueue = 2000, kDecalQueue = 2200, kSkyQueue = 2500;
// Outlines come after all that is solid, and what they go round is drawn again over them.
constexpr int kOutlineQueue = 2600, kOverOutlineQueue = 2601;
constexpr int kBlendedQueue = 3000;
// The scene is sent in batches, each shaded by the other cores while this one works through the next. Every
// batch makes them go over each tile of the picture once more, so a batch is large.
constexpr size_t kTrianglesABatch = 40000;

Vec4 ToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

// The first match wins: a queue set on the surface overrides everything, and a decal keeps its
// place after the ground even when it is blended.
int QueueOf(const Surface& surface) {
  if (surface.queue != 0) return surface.queue;
  if (surface.shader == Shader::kSky) return kSkyQueue;
  if (surface.shader == Shader::kOutline) return kOutlineQueue;
  if (surface.decal) return kDecalQueue;
  return surface.blend == Blend::kOpaque ? kOpaqueQueue : kBlendedQueue;
}

// Draw leaves such items out, but DrawShadows does not ask, and ShapeFeatures gives them no kClip.
// They can therefore be unseen and still cast a solid shadow.
bool IsCutAway(const Surface& surface) { return surface.alpha_clip && surface.cutoff >= 1; }

// Null means that the item is drawn without a lightmap. SurfaceFeatures sets kLightmap only after
// a non-null answer, which is why Run can use the result unchecked.
const Lightmap* LightmapOf(const View& view, const DrawItem& item) {
  if (!view.atmosphere.lightmaps.Has(item.lightmap)) return nullptr;
  const Lightmap& lightmap = view.atmosphere.lightmaps[item.lightmap];
  // A single pixel is how a map says that it adds no light.
  return lightmap.color && lightmap.directional && lightmap.color->width() > 1 ? &lightmap : nullptr;
}

unsigned ShapeFeatures(const DrawItem& item) {
  const Surface& surface = item.material->surface();
  const bool clipped = surface.alpha_clip && !IsCutAway(surface);
  return (item.pose ? kSkinned : 0u) | (item.instances.empty() ? 0u : kInstanced) | (clipped ? kClip : 0u) |
         (surface.picture ? kPicture : 0u);
}

unsigned SurfaceFeatures(const View& view, const DrawItem& item) {
  const Surface& surface = item.material->surface();
  switch (surface.shader) {
    case Shader::kUnlit: return 0;
    case Shader::kOutline: return kOutline;
    case Shader::kSky: return kSky;
    case Shader::kTerrain:
      return kLit | kTerrain | (item.close_up && surface.grain ? kGrain : 0u) |
             (item.on_lane && surface.lane ? kLane : 0u) | (LightmapOf(view, item) ? kLightmap : 0u);
    case Shader::kLit: break;
  }
  return kLit | (surface.gloss > 0 || surface.metal > 0 ? kGloss : 0u) | (surface.bumps ? kBumps : 0u) |
         (surface.dirt < Surface::kClean - 0.05f ? kDirt : 0u);
}

unsigned ChooseLamps(const View& view, const Bounds& bounds, std::array<LampBlock, kMaxLamps>& blocks) {
  std::vector<std::pair<float, const Lamp*>> reaching;
  for (const Lamp& lamp : view.lamps) {
    // Clamping the lamp's position to the box gives the box's nearest point, so a lamp inside has
    // gap 0 and full strength. With range 10, gap 4 and a colour of length 2, the strength is 0.6
    // * 2 = 1.2.
    const float gap = Distance(lamp.position, glm::clamp(lamp.position, bounds.min, bounds.max));
    const float strength = (1 - gap / lamp.range) * Length(lamp.color);
    // Negated so that the ascending sort puts the strongest lamp first.
    if (strength > 0) reaching.emplace_back(-strength, &lamp);
  }
  std::ranges::sort(reaching);
  for (size_t i = 0; i < reaching.size() && i < kMaxLamps; ++i) {
    const Lamp& lamp = *reaching[i].second;
    blocks[i] = {Vec4(lamp.position, 1 / (lamp.range * lamp.range)),
                 Vec4(lamp.color, 2 / (1 - lamp.cone_edge)), Vec4(lamp.direction, lamp.cone_edge)};
  }
  constexpr unsigned kByCount[] = {0, kOneLamp, kTwoLamps, kFourLamps};
  // There is no variant for three lamps: three or more all take kFourLamps.
  return kByCount[std::min<size_t>(reaching.size(), 3)];
}

PassBlock DescribePass(const View& view, const Lens& lens) {
  const Atmosphere& air = view.atmosphere;
  // Sent as mean and half difference, from which a direction's upward share, -1 to 1, gives the
  // light by one multiply and add. Above 0.6 and below 0.2 become 0.4 and 0.2: 0.4 + 0.2 facing
  // up, 0.4 - 0.2 facing down.
  const Vec3 above = ToLinear(air.ambient_sky) * air.ambient_intensity;
  const Vec3 below = ToLinear(air.ambient_ground) * air.ambient_intensity;
  return {lens.matrix(),
          view.shadow_lens ? view.shadow_lens->matrix() : Mat4(1),
          Vec4(lens.eye(), view.shadow_lens ? view.shadow_lens->PixelSize(0) : 0),
          Vec4(view.sun.toward, air.reflection_intensity),
          Vec4(view.sun.color, 0),
          Vec4((above + below) / 2.0f, 0),
          Vec4((above - below) / 2.0f, 0),
          ToVector(air.fog_color.WithAlpha(air.fog_density))};
}

// A unit sphere seen from inside, with its rings closest together just above the horizon.
MeshData Dome() {
  // Steps are 360 / 32 = 11.25 degrees, so the last column falls on the first and closes the dome.
  constexpr int kColumns = 33;
  constexpr float kElevations[] = {-90, -20, 0, 1.5f, 3.5f, 6, 9, 13, 18, 24, 32, 42, 55, 70, 90};
  MeshData dome;
  for (const float elevation : kElevations) {
    for (int column = 0; column < kColumns; ++column) {
      dome.vertices.push_back({Quat::Euler(-elevation, column * 360.0f / (kColumns - 1), 0) * kForward});
    }
  }
  AddGrid(dome, 0, kColumns, std::size(kElevations));
  return dome;
}

void FeedInstances(Buffer& buffer, const std::vector<Instance>& instances) {
  Fill(GL_ARRAY_BUFFER, buffer, instances);
  Feed(kPlace, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, position));
  Feed(kShape, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, heading));
  Feed(kTint, 4, GL_UNSIGNED_BYTE, sizeof(Instance), offsetof(Instance, tint));
  // A divisor of 1 moves these inputs on once per copy instead of once per vertex.
  for (const Input input : {kPlace, kShape, kTint}) glVertexAttribDivisor(input, 1);
}

// Sends three vectors a bone, the upper rows of its matrix; the fourth row is dropped, so it has
// to be 0 0 0 1. Bones from kMaxBones on are ignored.
void SetPose(const Program& program, const std::vector<Mat4>& pose) {
  std::vector<Vec4> rows;
  for (size_t bone = 0; bone < pose.size() && bone < kMaxBones; ++bone) {
    const Mat4 transposed = glm::transpose(pose[bone]);
    rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
  }
  program.Set(Program::kBones, rows.data(), rows.size());
}

}  // namespace

ScenePass::ScenePass(Uploads& uploads, Programs& programs)
    : uploads_(uploads), programs_(programs), dome_(MakeAsset<Mesh>(Dome())) {}

void ScenePass::Prepare(const View& view) {
  for (const DrawItem& item : view.items) {
    const Surface& surface = item.material->surface();
    for (const auto* picture : {&surface.picture, &surface.bumps, &surface.grain, &surface.lane}) {
      uploads_.Prepare(*picture, view.quality_level == 0);
    }
    if (const Lightmap* lightmap = LightmapOf(view, item)) {
      uploads_.Prepare(lightmap->color);
      uploads_.Prepare(lightmap->directional);
    }
  }
  if (view.atmosphere.sky) uploads_.Prepare(view.atmosphere.sky->picture());
}

void ScenePass::DrawShadows(const View& view) {
  // Cleared before either early return, so that a view without shadows does not inherit the cells
  // of the last one.
  shadowed_ = {};
  if (!view.shadow_lens) return;
  std::vector<Call> calls;
  for (const DrawItem& item : view.items) {
    const Surface& surface = item.material->surface();
    if (!item.casts_shadow || surface.blend != Blend::kOpaque || surface.shader == Shader::kOutline) continue;
    unsigned features = ShapeFeatures(item) | kDepthOnly;
    // Without clipping, only depth matters and the picture is not needed. Dropping the bit lets
    // pictured and plain things share a variant.
    if (!(features & kClip)) features &= ~kPicture;
    calls.push_back({&item, features, {}, {0, 0, 0, features, nullptr}});
    const Footprint footprint = FootprintOf(*view.shadow_lens, item.bounds);
    for (int row = footprint.first_row; row <= footprint.last_row; ++row) shadowed_[row] |= footprint.columns;
  }
  if (calls.empty()) return;
  // Takes the shadow map off its unit, since sampling a texture while drawing into it is
  // undefined.
  uploads_.Bind(kShadowUnit, 0, Sampling::kShadow);
  shadow_map_.Bind(view.shadow_lens->settings().size);
  // glClear obeys both the scissor and the depth mask, and SetSurface may have left the mask off.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(true);
  glClear(GL_DEPTH_BUFFER_BIT);
  Run(view, *view.shadow_lens, calls);
}

void ScenePass::Draw(const View& view) {
  std::vector<Call> calls;
  calls.reserve(view.items.size() + 1);
  for (const DrawItem& item : view.items) {
    const Surface& surface = item.material->surface();
    // An alpha below 0.004 is about one step of an 8-bit channel, too little to see.
    const bool faded_out = surface.blend != Blend::kOpaque && surface.color.a < 0.004f;
    if (item.visible && !IsCutAway(surface) && !faded_out) calls.push_back(Plan(view, item));
  }
  // The call keeps a pointer to this item, so it has to live until Run returns.
  const DrawItem sky{.mesh = dome_, .material = view.atmosphere.sky};
  const bool has_sky = view.backdrop == Backdrop::kSky && sky.material && !view.lens.settings().orthographic;
  if (has_sky) calls.push_back(Plan(view, sky));

  const Color& background = view.background;
  glClearColor(background.r, background.g, background.b, background.a);
  glDepthMask(true);
  // The sky covers whatever the solid things leave, so clearing the colour first would be wasted
  // work.
  glClear(GL_DEPTH_BUFFER_BIT | (has_sky || view.backdrop == Backdrop::kKeep ? 0 : GL_COLOR_BUFFER_BIT));
  if (shadowed_ != decltype(shadowed_){}) uploads_.Bind(kShadowUnit, shadow_map_.depth, Sampling::kShadow);
  Run(view, view.lens, calls);
}

ScenePass::Footprint ScenePass::FootprintOf(const Lens& shadow_lens, const Bounds& bounds) {
  const Bounds clip = bounds.Transformed(shadow_lens.matrix());
  const auto cell = [](float at) {
    return static_cast<int>(Clamp((at + 1) / 2 * kShadowCells, 0, kShadowCells - 1));
  };
  // Sets the bits from the first column to the last: cells 3 to 5 give 64 - 8 = 56, binary 111000.
  // The shift is done in 64 bits because the last cell, 31, needs 2 << 31, which does not fit in
  // 32.
  const uint64_t columns = (uint64_t{2} << cell(clip.max.x)) - (uint64_t{1} << cell(clip.min.x));
  return {cell(clip.min.y), cell(clip.max.y), static_cast<uint32_t>(columns)};
}

// Compares cells without depth, so it may say yes for an item that no shadow reaches. That costs a
// dearer variant, not a wrong picture.
bool ScenePass::NearCaster(const View& view, const Bounds& bounds) const {
  if (!view.InShadowMap(bounds)) return false;
  const Footprint footprint = FootprintOf(*view.shadow_lens, bounds);
  return std::any_of(&shadowed_[footprint.first_row], &shadowed_[footprint.last_row] + 1,
                     [&](uint32_t row) { return row & footprint.columns; });
}

ScenePass::Call ScenePass::Plan(const View& view, const DrawItem& item) const {
  const Surface& surface = item.material->surface();
  Call call{&item, ShapeFeatures(item) | SurfaceFeatures(view, item) | (item.near_fade ? kNearFade : 0u)};
  if (call.features & kLit) {
    if (item.receives_shadow && NearCaster(view, item.bounds)) call.features |= kShadowed;
    call.features |= ChooseLamps(view, item.bounds, call.lamps);
  }
  // Solid things, the ground among them, are drawn roughly nearest first, so that a software renderer shades
  // little of what ends up hidden. Only roughly, so that those of one material stay together: in a room full
  // of small things, changing from one to the next would cost more than the shading saved.
  const float distance = Distance(view.lens.eye(), item.bounds.center());
  const bool solid = surface.blend == Blend::kOpaque;
  // Compared from left to right. For solid things the distance falls into bands, 0 to 4, 4 to 20,
  // 20 to 52 and so on, and within a band equal features and materials stay together. Blended
  // things use the negated distance, so that the farthest is drawn first.
  call.order = {item.over_outline ? kOverOutlineQueue : QueueOf(surface), solid ? 0 : item.sort_order,
                solid ? std::floor(std::log2(distance + 12)) : -distance, call.features, item.material.get()};
  return call;
}

void ScenePass::Run(const View& view, const Lens& lens, std::vector<Call>& calls) {
  std::vector<const Call*> sorted;
  // Sorts pointers, as each Call carries a whole array of lamps. Calls of equal order keep the
  // view's order.
  for (const Call& call : calls) sorted.push_back(&call);
  std::ranges::stable_sort(sorted, {}, &Call::order);

  const PassBlock pass = DescribePass(view, lens);
  ++pass_count_;
  const Call* last = nullptr;
  Program* program = nullptr;
  size_t batch_start = statistics.triangles;
  bool batch_due = false;
  for (const Call* call : sorted) {
    const DrawItem& item = *call->item;
    // Once due, a batch stays due until may_send agrees, so it is asked again before each further
    // item with a growing count.
    batch_due = batch_due || statistics.triangles - batch_start >= kTrianglesABatch;
    if (batch_due && may_send(statistics.triangles - batch_start)) {
      glFlush();
      batch_start = statistics.triangles;
      batch_due = false;
    }
    const bool new_program = !last || last->features != call->features;
    if (new_program) {
      program = &programs_.Get(kSceneShader, call->features);
      program->Use();
      // Uniforms stay with their program, so the pass values are sent once per program and pass,
      // however often the sort returns to it.
      if (std::exchange(program->last_pass, pass_count_) != pass_count_) program->Set(Program::kPass, &pass);
    }
    // A new program needs the surface even if the material is the same, because the surface block
    // is a uniform of the program.
    if (new_program || last->item->material != item.material) {
      SetSurface(*program, item.material->surface(), call->features, 2 / lens.settings().size.y);
    }
    if (call->features & kLightmap) {
      uploads_.Bind(kLightColorUnit, LightmapOf(view, item)->color, Sampling::kFlat);
      uploads_.Bind(kLightDirectionUnit, LightmapOf(view, item)->directional, Sampling::kFlat);
    }
    // Comparing instead of masking relies on the lamp flags being the highest feature bits.
    if (call->features >= kOneLamp) program->Set(Program::kLamps, call->lamps.data(), kMaxLamps);
    Submit(*program, item, call->features & kDepthOnly && item.shadow_mesh ? item.shadow_mesh : item.mesh,
           call->features & kOutline);
    last = call;
  }
}

void ScenePass::SetSurface(const Program& program, const Surface& surface, unsigned features, float pixel) {
  const bool solid = surface.blend == Blend::kOpaque, additive = surface.blend == Blend::kAdditive;
  // Two vectors change meaning with the features: the sky puts its cloud colour where others have
  // emission, and outlines put their own measures where others have gloss, metal and dirt. The
  // cutoff stays last in both.
  const SurfaceBlock block{
      ToVector(surface.color),
      Vec4(surface.tiling, surface.offset),
      ToVector(features & kSky ? surface.cloud_color : surface.emission),
      features & kOutline
          ? Vec4(surface.outline, surface.orthogonal, pixel, surface.cutoff)
          : Vec4(surface.gloss, surface.metal, Clamp01(1 - surface.dirt / Surface::kClean), surface.cutoff),
      Vec4(surface.bump_tiling, surface.bump_offset),
      Vec4(surface.fog, surface.decal, additive, solid)};
  program.Set(Program::kSurface, &block);
  if (features & kPicture) {
    uploads_.Bind(kPictureUnit, surface.picture, surface.repeat ? Sampling::kRepeat : Sampling::kClamp);
  }
  if (features & kBumps) uploads_.Bind(kDetailUnit, surface.bumps, Sampling::kRepeat);
  // Can share the unit with bumps, since SurfaceFeatures gives kGrain to terrain alone and kBumps
  // never to terrain.
  if (features & kGrain) uploads_.Bind(kDetailUnit, surface.grain, Sampling::kRepeat);
  if (features & kLane) uploads_.Bind(kLaneUnit, surface.lane, Sampling::kRepeat);

  Switch(GL_CULL_FACE, !surface.two_sided || (features & kOutline));
  // An outline shows only the far side of its shell, which leaves a rim around the item. Its near
  // side would cover the item, so culling stays on even for two-sided surfaces.
  glCullFace(features & kOutline ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, !surface.on_top);
  Switch(GL_BLEND, !solid);
  glDepthFunc(GL_LEQUAL);
  // Blended things, decals, sky and outlines are tested against depth but do not write it. An item
  // redrawn over its outline therefore meets its own earlier depth, and GL_LEQUAL lets it pass.
  glDepthMask(solid && !surface.decal && !(features & (kSky | kOutline)));
  // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void ScenePass::Submit(const Program& program, const DrawItem& item, const Asset<Mesh>& mesh, bool shell) {
  const std::vector<size_t>& parts = mesh->part_sizes();
  // The part number was chosen for the item, and a shadow mesh may have fewer parts.
  if (item.part >= std::ssize(parts)) return;
  const Mat4 rows = glm::transpose(item.matrix);
  const ItemBlock block{{rows[0], rows[1], rows[2]}, Vec4(item.sunlight)};
  program.Set(Program::kItem, &block);
  if (item.pose) SetPose(program, *item.pose);
  // A negative determinant, as from a scale of -1 on one axis, turns the triangles' winding round.
  // Switching the front face with it keeps culling on the right side.
  const bool mirrored = Dot(Vec3(rows[0]), Cross(Vec3(rows[1]), Vec3(rows[2]))) < 0;
  glFrontFace(mirrored ? GL_CCW : GL_CW);

  const size_t offset = (shell ? uploads_.BindShell(mesh) : uploads_.Bind(mesh)).part_offsets[item.part];
  // Follows the binding of the mesh, because attribute pointers are recorded in the vertex array
  // bound at the time.
  if (!item.instances.empty()) FeedInstances(instances_, item.instances);
  // An item without instances is still drawn once.
  const int copies = std::max<int>(item.instances.size(), 1);
  const int indices = static_cast<int>(parts[item.part]);
  glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset),
                          copies);
  ++statistics.draw_calls;
  // 300 indices in 5 copies count as 500 triangles. Run measures its batches by this sum.
  statistics.triangles += indices / 3 * copies;
}

}  // namespace zav::gl

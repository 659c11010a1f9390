/*
 * Turns an object's mesh into draw items for each view. Collect decides separately whether the
 * mesh is seen and whether it casts a shadow, drops what is too far or too small, then picks
 * simpler meshes by the size of a pixel at that distance. A skinned renderer changes this through
 * WorldBounds and Pose, which both rely on the bones that FindBones stored.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/stage.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(MeshRenderer) {
  ZAV_FIELDS(mesh, materials, shadows, receive_shadows, baked, sort_order, max_distance);
  type.Field("material", &MeshRenderer::materials);
}

ZAV_COMPONENT(SkinnedMeshRenderer) {
  type.Base<MeshRenderer>();
  ZAV_FIELDS(skeleton);
}

namespace {

constexpr float kSmallestShown = 4;  // Pixels across.
constexpr float kAlwaysFine = 11;    // Nearer than this nothing is simplified.
// By quality level: how far a simplified mesh may stray, in pixels.
constexpr float kStray[] = {4, 3.2f, 2.4f};

constexpr float kShadowStray = 3.5f;  // In texels of the shadow map.

// Follows the sun's ray through a point down to the ground, where the baked shadows are known.
float SunlightAt(const Stage& stage, const Sun& sun, Vec3 point) {
  const Ground* ground = stage.GroundUnder(point);
  // A sun near or below the horizon would put the ground point far off or divide by zero, so the
  // point counts as lit.
  if (!ground || sun.toward.y < 0.1f) return 1;
  const float height = std::max(point.y - ground->SampleHeight(point), 0.0f);
  const float sunlight = ground->ColorAt(point - sun.toward * (height / sun.toward.y)).a;
  // The baked shadow holds up to 4 units above the ground and is gone at 12: at 8, a sunlight of 0
  // becomes 0.5.
  return Lerp(sunlight, 1, SmoothStep(4, 12, height));
}

}  // namespace

// The slot must exist and hold a material. The copy goes back into the slot and into own_, so the
// next call finds it there and copies nothing.
Asset<Material> MeshRenderer::OwnMaterial(int index) {
  Asset<Material>& material = materials[index];
  if (std::ranges::find(own_, material) == own_.end()) {
    // A count of 1 means that own_ alone still holds the copy, as after its slot was given another
    // material.
    std::erase_if(own_, [](const Asset<Material>& old) { return old.shared().use_count() == 1; });
    material = own_.emplace_back(material->Copy());
  }
  return material;
}

Bounds MeshRenderer::WorldBounds() const {
  return mesh && !mesh->bounds().empty() ? mesh->bounds().Transformed(object().matrix()) : Bounds();
}

bool MeshRenderer::IsVisible() const {
  const Bounds bounds = WorldBounds();
  return active() && std::ranges::any_of(Use<Stage>().cameras, [&](const Camera* camera) {
           return camera->mask.Has(object().layer()) && camera->Sees(bounds);
         });
}

void MeshRenderer::Collect(View& view) {
  const Bounds bounds = WorldBounds();
  const bool visible = shadows != ShadowMode::kOnly && view.lens.Sees(bounds);
  const bool casts = shadows != ShadowMode::kOff && !baked && view.InShadowMap(bounds);
  // A mesh out of view goes on if its shadow may fall into the map.
  if (!visible && !casts) return;
  const float distance = view.lens.DistanceTo(bounds);
  const float pixel = view.lens.PixelSize(distance);
  if (max_distance > 0 && distance > max_distance) return;
  if (Length(bounds.size()) < pixel * kSmallestShown) return;

  DrawItem item{.mesh = mesh,
                .bounds = bounds,
                .matrix = object().matrix(),
                .visible = visible,
                .casts_shadow = casts,
                .receives_shadow = receive_shadows,
                .sort_order = sort_order};
  if (std::vector<Mat4> pose = Pose(); !pose.empty()) {
    item.matrix = pose.front();
    item.pose = std::make_shared<std::vector<Mat4>>(std::move(pose));
  }
  const Mat4& m = item.matrix;
  // Coarser measures in the mesh's own units, so the tolerance is divided by the largest axis
  // scale: a pixel of 0.02, a stray of 2.4 and a scale of 2 give 0.024.
  const float scale = std::max({Length(Vec3(m[0])), Length(Vec3(m[1])), Length(Vec3(m[2]))});
  if (distance > kAlwaysFine) {
    // Scenery has thin posts and tapes, which vanish before they look coarse.
    const float stray = kStray[ClampInt(view.quality_level, 0, 2)] * (baked ? 0.45f : 1);
    const Asset<Mesh> coarser = mesh->Coarser(pixel * stray / scale);
    if (coarser) item.mesh = coarser;
  }
  if (!baked) item.sunlight = SunlightAt(Use<Stage>(), view.sun, bounds.center());
  // Marks where this mesh's items start, since AddParts decides how many there are.
  const size_t first = view.items.size();
  view.AddParts(std::move(item), materials);
  if (!casts) return;
  // A shadow shows only the outline, unless a picture cuts holes in it.
  const float shadow_stray = std::max(view.shadow_lens->PixelSize(0), pixel) * kShadowStray / scale;
  for (size_t i = first; i < view.items.size(); ++i) {
    const bool holed = view.items[i].material->surface().alpha_clip;
    // Asks the full mesh, not item.mesh: a simplified one has no file and would give null.
    view.items[i].shadow_mesh = mesh->Coarser(shadow_stray, holed ? Detail::kLooks : Detail::kOutline);
  }
}

void SkinnedMeshRenderer::FindBones() {
  bones_.clear();
  if (!mesh || mesh->data().bones.empty()) return;
  const std::vector<SkinBone>& wanted = mesh->data().bones;
  const auto find = [](Object& top, const std::string& name) {
    return top.name() == name ? Ref<Object>(top) : top.FindDescendant(name);
  };
  // Without a skeleton, climbs until the first bone is found or the root is reached.
  Ref<Object> top = skeleton ? skeleton : object();
  while (!skeleton && top->parent() && !find(*top, wanted.front().name)) top = top->parent();
  // A bone that isn't found still takes its place, so that indices match the mesh's bones.
  for (const SkinBone& bone : wanted) bones_.push_back(find(*top, bone.name));
}

// The skin stays near its bones, wherever a ragdoll has carried them.
Bounds SkinnedMeshRenderer::WorldBounds() const {
  Bounds bounds;
  for (const Ref<Object>& bone : bones_) {
    if (bone) bounds.Include(bone->position());
  }
  if (bounds.empty() || !mesh) return MeshRenderer::WorldBounds();
  // A fifth of the unposed bounds' diagonal on every side: 2 units give 0.4.
  const Vec3 margin(Length(MeshRenderer::WorldBounds().size()) * 0.2f);
  return {bounds.min - margin, bounds.max + margin};
}

std::vector<Mat4> SkinnedMeshRenderer::Pose() const {
  const std::vector<SkinBone>& bones = mesh->data().bones;
  std::vector<Mat4> pose;
  // If the counts differ, as after a change of mesh without FindBones, the pose stays empty and
  // the mesh is drawn unbent. A lost bone falls back to the object's matrix.
  for (size_t i = 0; i < bones.size() && bones.size() == bones_.size(); ++i) {
    pose.push_back(bones_[i] ? bones_[i]->matrix() * bones[i].inverse_bind : object().matrix());
  }
  return pose;
}

}  // namespace zav

/*
 * Makes small pictures of templates and live objects. Either is flattened into a list of meshes
 * with matrices, framed by a camera without perspective, lit in a fixed way, painted large and
 * shrunk. The painting waits until somebody reads the picture. Pictures of templates are cached by
 * template and view; those of objects are made anew for each call.
 */
#include "platform/render/thumbnails.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"
#include "platform/scene/template.h"

namespace zav {
namespace {

// A picture of 128 x 128 is painted at 256 x 256 and scaled down, which smooths its edges.
constexpr int kOversampling = 2;
constexpr float kMargin = 1.06f;

struct Piece {
  Asset<Mesh> mesh;
  List<Asset<Material>> materials;
  Mat4 matrix;
};
using Model = std::vector<Piece>;

// The root's own transform and flags are not read, only those of its children, so the model does
// not depend on where the root is placed. An inactive child is left out with all that is below it.
void AddMeshes(Model& model, Resources& resources, const Markup& object, const Mat4& matrix) {
  for (const Markup& child : object.children) {
    if (!child.Get("active", true) || !child.Get("enabled", true)) continue;
    if (child.tag == "Object") {
      const Mat4 local =
          Compose(child.Get("position", Vec3()), child.Get("rotation", Quat()), child.Get("scale", Vec3(1)));
      AddMeshes(model, resources, child, matrix * local);
    } else if (child.tag == "MeshRenderer" || child.tag == "SkinnedMeshRenderer") {
      Piece piece{resources.Load<Mesh>(child, "mesh"), {}, matrix};
      for (const auto& path :
           child.Get(child.Has("material") ? "material" : "materials", std::vector<std::string>())) {
        piece.materials.push_back(resources.Find<Material>(path));
      }
      if (piece.mesh) model.push_back(std::move(piece));
    }
  }
}

void AddMeshes(Model& model, const Object& object, const Mat4& matrix) {
  for (const Ref<MeshRenderer>& renderer : object.GetAll<MeshRenderer>()) {
    if (!renderer->enabled() || !renderer->mesh) continue;
    Piece& piece = model.emplace_back(Piece{renderer->mesh, renderer->materials, matrix});
    // The picture may be painted much later, so copies keep the materials as they are now. Empty
    // slots stay, to keep the rest in step with the mesh's parts.
    for (Asset<Material>& material : piece.materials) material = material ? material->Copy() : nullptr;
  }
  for (const Object* child : object.children()) {
    if (!child->active_self()) continue;
    AddMeshes(model, *child,
              matrix * Compose(child->local_position(), child->local_rotation(), child->local_scale()));
  }
}

Lens Frame(const Model& model, const ThumbnailView& shot) {
  const Quat rotation = Quat::Euler(shot.pitch, shot.yaw, 0);
  Bounds seen;
  for (const Piece& piece : model) {
    // Undoes the camera's rotation, so that the bounds are measured along the picture's own axes.
    const Mat4 to_camera = Compose(Vec3(), rotation.Inverse()) * piece.matrix;
    for (const Vertex& vertex : piece.mesh->data().vertices)
      seen.Include(TransformPoint(to_camera, vertex.position));
  }
  // A model without vertices gets a cube of side 2, as the sizes below must not be zero.
  if (seen.empty()) seen = {Vec3(-1), Vec3(1)};
  const Vec2 size = Vec2(shot.width, shot.height) * static_cast<float>(kOversampling);
  // Takes whichever fills the picture first, height or width. A model 4 wide and 1 high in a 200 x
  // 100 picture needs a height of 4 * 100 / 200 = 2, so half of it is 1, or 1.06 with the margin.
  const float half_height = std::max(seen.size().y, seen.size().x * size.y / size.x) / 2 * kMargin;
  const float depth = Length(seen.size());
  // The camera stands 3 depths from the middle. As depth is the full diagonal, the model lies
  // between 2.5 and 3.5 depths away, well within the range of 1 to 5.
  return Lens({rotation * (seen.center() - kForward * (3 * depth)), rotation, size, true, half_height, depth,
               5 * depth});
}

View Studio(const Model& model, const ThumbnailView& shot) {
  View view(Frame(model, shot));
  view.background = Color::Hex(0x40444c, 0);
  view.atmosphere.ambient_sky = Color::Hex(0xc0c8d8);
  view.atmosphere.ambient_ground = Color::Hex(0x8c8884);
  // The light's direction turns with the camera, so models are lit from the same side at any pitch
  // and yaw.
  view.sun = {view.lens.settings().rotation * Normalized(Vec3(-0.5f, 0.7f, -0.7f)), Vec3(1.25f, 1.2f, 1.1f)};
  for (const Piece& piece : model) {
    view.AddParts({.mesh = piece.mesh,
                   .bounds = piece.mesh->bounds().Transformed(piece.matrix),
                   .matrix = piece.matrix},
                  piece.materials);
  }
  return view;
}

Asset<Picture> Photograph(World& world, std::function<Model()> model, const ThumbnailView& shot) {
  const Picture::Source paint = world.Use<Renderer>().PaintLater([=] { return Studio(model(), shot); });
  const auto picture = MakeAsset<Picture>(shot.width, shot.height);
  // The picture has the size that was asked for from the start, while its source paints the larger
  // one and shrinks it.
  picture->SetSource(shot.width, shot.height, [=] { return paint().Resized(shot.width, shot.height); });
  return picture;
}

}  // namespace

Asset<Picture> Thumbnails::Of(const Asset<Template>& original, const ThumbnailView& view) {
  for (const Cached& cached : cache_) {
    if (cached.original == original && cached.view == view) return cached.picture;
  }
  const auto read = [original, &resources = world_.resources()] {
    Model model;
    // Runs when the picture is painted, so meshes are not loaded for a thumbnail that nobody looks
    // at.
    AddMeshes(model, resources, original->root(), Mat4(1));
    return model;
  };
  return cache_.emplace_back(Cached{original, view, Photograph(world_, read, view)}).picture;
}

Asset<Picture> Thumbnails::Of(const Object& object, const ThumbnailView& view) {
  Model model;
  // Gathered at once, unlike a template, because the object may change or be gone by the time the
  // picture is read.
  AddMeshes(model, object, Mat4(1));
  return Photograph(
      world_, [model] { return model; }, view);
}

}  // namespace zav

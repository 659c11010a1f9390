/*
 * Turns a tree of markup into one mesh. ModelBuilder walks the tree and hands down a Setting,
 * which gathers matrices and finishing attributes on the way to each solid. A solid is built,
 * transformed, shaded, coloured, textured and, if the model has bones, skinned before it joins its
 * part of the mesh. Occlusion, the shift of the origin and the binding of the skeleton wait until
 * all solids are in.
 */
#include "bake/kit/model_recipe.h"

#include "bake/kit/occlusion.h"
#include "bake/kit/skeleton.h"
#include "bake/kit/solid_recipes.h"

namespace zav::bake {
namespace {

// The spaces at both ends keep the names apart when Add joins the three lists.
constexpr std::string_view kPlacing = " position rotation scale mirror copies step turn ";
constexpr std::string_view kFinishing =
    "color color2 fade part uv uvMirrored project window tile crease rough bones blend sided";
constexpr std::string_view kModelOnly = "path parts detail occlusion shade origin";

// What a shape takes over from the groups around it.
struct Setting {
  Mat4 matrix;
  Markup finish;  // The nearest value of each attribute.
  bool mirrored = false;
};

// Seen from the right, from above or from behind.
Vec2 Projected(Vec3 p, char axis) {
  return axis == 'x' ? Vec2(p.z, p.y) : axis == 'y' ? Vec2(p.x, p.z) : Vec2(p.x, p.y);
}
// Ties go to the later axis: for a normal of (1, 1, 0) the answer is y.
char MainAxis(Vec3 normal) {
  const Vec3 n = glm::abs(normal);
  return n.x > n.y && n.x > n.z ? 'x' : n.y > n.z ? 'y' : 'z';
}

// `project` replaces the shape's own coordinates, `tile` replaces both, and the result is then
// squeezed into the `uv` region. Positions are already the model's, so a tiled pattern runs on
// from one solid to the next. With the window {-1, 0, 2, 4}, the projected point (0, 1) becomes
// (0.5, 0.25).
void MapTexture(Shape& shape, const Setting& setting) {
  const Markup& finish = setting.finish;
  const std::string axis = finish.Get("project", "");
  const Rect window = finish.Get("window", Rect{0, 0, 1, 1});
  const float tile = finish.Get("tile", 0.0f);
  for (Vertex& vertex : shape.vertices) {
    if (!axis.empty()) vertex.uv = (Projected(vertex.position, axis[0]) - window.min()) / window.size();
    if (tile > 0) vertex.uv = Projected(vertex.position, MainAxis(vertex.normal)) / tile;
  }
  shape.MapInto(
      finish.Get(setting.mirrored && finish.Has("uvMirrored") ? "uvMirrored" : "uv", Rect{0, 0, 1, 1}));
}

// `fade` holds two heights in the model's space, not the solid's: with a fade of 1 to 3, a vertex
// at height 2 gets an even mix.
void Colour(Shape& shape, const Markup& finish) {
  const Color color = finish.Get("color", kWhite), color2 = finish.Get("color2", color);
  const Vec2 fade = finish.Get("fade", Vec2(0, 1));
  for (Vertex& vertex : shape.vertices) {
    vertex.color = ToPixel(Lerp(color, color2, InverseLerp(fade.x, fade.y, vertex.position.y)));
  }
}

// The mirror image of a left limb follows the right one's bones, and the other way round.
std::string OtherSide(std::string bone) {
  if (bone.ends_with(".L") || bone.ends_with(".R")) bone.back() = bone.back() == 'L' ? 'R' : 'L';
  return bone;
}

// Good for one Build, which moves the mesh out. It keeps a reference to the markup, which must
// outlive it.
class ModelBuilder {
 public:
  explicit ModelBuilder(const Markup& model)
      : model_(model), parts_(model.Get("parts", std::vector<std::string>{""})) {
    detail_ = model.Get("detail", 1.0f);
    if (const Markup* bones = model.Child("Skeleton")) skeleton_ = Skeleton(*bones);
    // Each named part has its place from the start, in the order of `parts`, even if no solid goes
    // into it.
    mesh_.parts.resize(parts_.size());
  }

  MeshData Build() {
    Add(model_, {});
    if (model_.Has("occlusion"))
      BakeOcclusion(mesh_, model_.Get<float>("occlusion"), model_.Get("shade", 0.6f));
    const Vec3 origin = model_.Get("origin", Vec3());
    // Shifted only now, so fades, projections and noise work in the coordinates from before the
    // shift, while Bind gets the final ones.
    for (Vertex& vertex : mesh_.vertices) vertex.position -= origin;
    skeleton_.Bind(mesh_);
    return std::move(mesh_);
  }

 private:
  bool IsGroup(const Markup& element) const { return &element == &model_ || element.tag == "Group"; }

  // `setting` is a copy, so what an element sets reaches its children but not its siblings.
  // Finishing is looked up in the gathered attributes; placing is read from the element alone,
  // because the matrix already holds that of its parents.
  void Add(const Markup& element, Setting setting) {
    if (element.tag == "Skeleton") return;
    const std::string_view own = &element == &model_ ? kModelOnly
                                 : IsGroup(element)  ? ""
                                                     : SolidRecipeFor(element).attributes;
    element.AllowOnly(std::string(own).append(kPlacing).append(kFinishing));
    for (const Attribute& attribute : element.attributes) setting.finish.Set(attribute);

    const Mat4 place = Compose(element.Get("position", Vec3()), element.Get("rotation", Quat()),
                               element.Get("scale", Vec3(1)));
    const Mat4 next = Compose(element.Get("step", Vec3()), element.Get("turn", Quat()));
    for (const Mat4& side : Sides(element)) {
      Setting copy = setting;
      // Toggled rather than set, so a mirror image within a mirror image counts as plain again.
      copy.mirrored ^= side != Mat4();
      Mat4 repeat;
      for (int i = element.Get("copies", 1); i > 0; --i, repeat = next * repeat) {
        // Read from the right: place the solid, step it along, flip it, then apply the parents'
        // matrix. Position 1, step 2 and three copies along x give 1, 3 and 5; mirroring in x adds
        // -1, -3 and -5.
        copy.matrix = setting.matrix * side * repeat * place;
        AddCopy(element, copy);
      }
    }
  }

  // Starts with the plain side and doubles the list for each axis, so "xz" gives four: plain, x, z
  // and both. The count is taken before the loop because the list grows in it.
  static std::vector<Mat4> Sides(const Markup& element) {
    std::vector<Mat4> sides(1);
    for (char axis : element.Get("mirror", "")) {
      if (axis < 'x' || axis > 'z') element.Fail("mirror: x, y, z or several, as in xz");
      Mat4 flip;
      flip[axis - 'x'][axis - 'x'] = -1;
      for (size_t i = 0, count = sides.size(); i < count; ++i) sides.push_back(flip * sides[i]);
    }
    return sides;
  }

  void AddCopy(const Markup& element, const Setting& setting) {
    if (!IsGroup(element)) return AddSolid(element, setting);
    for (const Markup& child : element.children) Add(child, setting);
  }

  // The order matters. Roughening after the transform keeps `rough` in model units whatever the
  // scale, and Shade must follow it to take normals from the moved vertices. Shade also makes new
  // vertices and "both" doubles them, so bone weights are worked out after these steps.
  void AddSolid(const Markup& element, const Setting& setting) {
    const Markup& finish = setting.finish;
    const SolidRecipe& recipe = SolidRecipeFor(element);
    Shape shape = recipe.build(element, detail_).Transform(setting.matrix);
    const Vec2 rough = finish.Get("rough", Vec2());
    if (rough.x > 0) shape.Roughen(rough.x, rough.y);
    shape.Shade(finish.Get("crease", recipe.crease));
    const std::string sided = finish.Get("sided", "out");
    if (sided == "in") shape.TurnInsideOut();
    if (sided == "both") shape.Append(Shape(shape).TurnInsideOut());
    Colour(shape, finish);
    MapTexture(shape, setting);
    if (!skeleton_.bones().empty()) Skin(shape, element, setting);

    const auto part = std::ranges::find(parts_, finish.Get("part", parts_[0]));
    if (part == parts_.end()) element.Fail("the model has no part \"" + finish.Get("part") + "\"");
    AddToMesh(mesh_, shape, part - parts_.begin());
  }

  // Once the model has bones, each solid needs a chain of them, its own or from a group around it.
  void Skin(Shape& shape, const Markup& element, const Setting& setting) const {
    auto chain = setting.finish.Get("bones", std::vector<std::string>());
    if (chain.empty()) element.FailMissing("bones");
    if (setting.mirrored) std::ranges::transform(chain, chain.begin(), OtherSide);
    try {
      skeleton_.Skin(shape, chain, setting.finish.Get("blend", 0.1f));
    } catch (const std::invalid_argument& error) {
      element.Fail(error.what());
    }
  }

  const Markup& model_;
  std::vector<std::string> parts_;
  float detail_ = 1;
  Skeleton skeleton_;
  MeshData mesh_;
};

}  // namespace

MeshData BuildModel(const Markup& model) { return ModelBuilder(model).Build(); }

}  // namespace zav::bake

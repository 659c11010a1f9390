/*
 * Turns markup elements into solids. A table pairs each tag with a builder; SolidRecipeFor finds
 * the row, and its caller can then run the builder with a factor for detail. The builders read
 * attributes, scale sides and steps through the shared helpers at the top, and leave the geometry
 * to the functions for solids and splines. Bad content ends in Fail, and the code after such a
 * call counts on it not to return.
 */
#include "bake/kit/solid_recipes.h"

#include "bake/kit/solids.h"
#include "bake/kit/spline.h"

namespace zav::bake {
namespace {

int Sides(const Markup& element, int usual, float detail) {
  const int asked = element.Get("sides", usual);
  // Detail never takes a solid below four sides, unless fewer were asked for: 12 sides at detail
  // 0.2 round to 2 and come out as 4, while 3 sides stay 3.
  return std::max(RoundToInt(asked * detail), std::min(asked, 4));
}
int Steps(const Markup& element, const char* name, int usual, float detail) {
  // The extra 0.25 rounds up from three quarters: 3 steps at detail 0.6 give 2.05 and so 2, but at
  // 0.5 they give 1.75 and so 1. One step leaves a line unsmoothed.
  return std::max(FloorToInt(element.Get(name, usual) * detail + 0.25f), 1);
}
// Small roundings are the first thing to go from a coarse model.
float Rounding(const Markup& element, const char* name, float detail) {
  // A radius of 0 makes Filleted return its points as they are and RoundedBox leave out the rows
  // for its edges.
  return detail < 0.5f ? 0 : element.Get(name, 0.0f);
}

template <class T>
std::vector<T> Points(const Markup& element, const char* name, bool closed, float detail) {
  const auto points = element.Get<std::vector<T>>(name);
  if (points.size() < (closed ? 3u : 2u)) element.Fail(std::string(name) + ": too few points");
  // Corners are cut first, while the lines between the points are still straight; the spline then
  // runs through the points of the arcs too.
  const auto rounded =
      Filleted(points, Rounding(element, "round", detail), Steps(element, "steps", 2, detail), closed);
  return Smoothed(rounded, Steps(element, "smooth", 1, detail), closed);
}

Shape BuildBox(const Markup& element, float detail) {
  return RoundedBox(element.Get("size", Vec3(1)), Rounding(element, "round", detail),
                    Steps(element, "steps", 1, detail));
}

Shape BuildQuad(const Markup& element, float) { return Quad(element.Get("size", Vec2(1))); }

Shape BuildSphere(const Markup& element, float detail) {
  // The radius only supplies the default size, so an explicit size wins.
  return Ellipsoid(element.Get("size", Vec3(2 * element.Get("radius", 0.5f))), Sides(element, 16, detail));
}

Shape BuildCylinder(const Markup& element, float detail) {
  const float half = element.Get("height", 1.0f) / 2, radius = element.Get("radius", 0.5f);
  // The ends win over the height, which only places them when they are not given. The length is
  // therefore measured between them.
  const Vec3 from = element.Get("from", -half * kUp), to = element.Get("to", half * kUp);
  const float top = element.Get("top", radius), length = Distance(from, to);
  std::vector<Vec2> profile = {{radius, 0}, {top, length}};
  // The caps are part of the profile, running out from the axis and back to it. That makes both
  // rims inner corners, which Filleted can round; without caps they are end points, which it
  // leaves alone.
  if (element.Get("caps", true)) profile = {{0, 0}, {radius, 0}, {top, length}, {0, length}};
  profile = Filleted(profile, Rounding(element, "round", detail), Steps(element, "steps", 1, detail), false);
  Shape shape = Lathe(profile, Sides(element, 12, detail));
  // Lathe spreads v by the number of profile points, caps included. Height replaces it here,
  // before Place moves the vertices away from the y axis.
  for (Vertex& vertex : shape.vertices) vertex.uv.y = vertex.position.y / length;
  return shape.Place(from, Quat::FromTo(kUp, to - from));
}

Shape BuildLathe(const Markup& element, float detail) {
  const bool closed = element.Get("closed", false);
  std::vector<Vec2> profile = Points<Vec2>(element, "profile", closed, detail);
  // The repeated first point gives Lathe a last row that closes the profile.
  if (closed) profile.push_back(profile.front());
  return Lathe(profile, Sides(element, 16, detail), element.Get("arc", 360.0f));
}

Shape BuildExtrude(const Markup& element, float detail) {
  Shape shape = Extrusion(Points<Vec2>(element, "outline", true, detail), element.Get("depth", 1.0f),
                          Rounding(element, "bevel", detail));
  const std::string axis = element.Get("axis", "z");
  if (axis != "x" && axis != "y" && axis != "z") element.Fail("axis: x, y or z");
  // The depth starts out along z. A quarter turn about x lays it along y, and one about y lays it
  // along x.
  return shape.Place({}, Quat::Euler(axis == "y" ? 90 : 0, axis == "x" ? -90 : 0, 0));
}

Shape SweepOf(const Markup& element, const std::vector<Station>& stations, int usual_sides, float detail) {
  return Sweep(stations, Sides(element, usual_sides, detail), element.Get("caps", true),
               element.Get("across", kRight), element.Get("parallel", false));
}

Shape BuildTube(const Markup& element, float detail) {
  const std::vector<Vec3> path = Points<Vec3>(element, "path", false, detail);
  const auto radii = element.Get<std::vector<float>>("radius");
  if (radii.empty()) element.FailMissing("radius");
  std::vector<Station> stations;
  for (size_t i = 0; i < path.size(); ++i) {
    // The radii are spread evenly over the path by index: with 3 radii and 5 points, the second
    // point reads at 0.5, between the first two radii. Points has made sure of two points, so the
    // divisor is not 0.
    const float radius = SplineAt(radii, (radii.size() - 1.0f) * i / (path.size() - 1));
    stations.push_back({path[i], 2 * radius * element.Get("section", Vec2(1)), element.Get("square", 2.0f)});
  }
  return SweepOf(element, stations, 8, detail);
}

Shape BuildLoft(const Markup& element, float detail) {
  std::vector<Vec3> path;
  std::vector<Vec4> forms;
  for (const Markup* section : element.Children("Section")) {
    section->AllowOnly("at size square taper");
    path.push_back(section->Get<Vec3>("at"));
    // Size, squareness and taper travel as one vector, so that they are smoothed alike and stay in
    // step with the path. A section without its own squareness or taper takes the loft's.
    forms.emplace_back(section->Get<Vec2>("size"), section->Get("square", element.Get("square", 2.0f)),
                       section->Get("taper", element.Get("taper", 0.0f)));
  }
  if (path.size() < 2) element.Fail("a loft needs two sections");
  const int steps = Steps(element, "smooth", 2, detail);
  path = Smoothed(path, steps);
  forms = Smoothed(forms, steps);
  std::vector<Station> stations;
  for (size_t i = 0; i < path.size(); ++i)
    stations.push_back({path[i], glm::max(Vec2(forms[i]), 0.0f), forms[i].z, forms[i].w});
  return SweepOf(element, stations, 12, detail);
}

// Continues a row that starts on the plane x = 0 to the other side.
std::vector<Vec3> Symmetric(const std::vector<Vec3>& half) {
  std::vector<Vec3> row;
  // Index 0 lies on the plane and is left out here, or it would appear twice: 3 points make a row
  // of 5.
  for (size_t i = half.size() - 1; i > 0; --i) row.push_back(half[i] * Vec3(-1, 1, 1));
  row.insert(row.end(), half.begin(), half.end());
  return row;
}

Shape BuildSheet(const Markup& element, float detail) {
  // Both directions round as in Steps. There is no lower limit, as Smoothed returns its points
  // unchanged for one step or less.
  const Vec2 smooth = element.Get("smooth", Vec2(2)) * detail + 0.25f;
  PointRows columns;
  for (const Markup* row : element.Children("Row")) {
    auto points = row->Get<std::vector<Vec3>>("points");
    if (points.size() < 2) row->Fail("too few points");
    points = Smoothed(element.Get("symmetric", false) ? Symmetric(points) : points, FloorToInt(smooth.x));
    if (columns.empty()) columns.resize(points.size());
    if (columns.size() != points.size()) row->Fail("the rows differ in length");
    // Storing the points by column lets the second pass smooth across the rows; the loop below
    // turns them back into rows.
    for (size_t i = 0; i < points.size(); ++i) columns[i].push_back(points[i]);
  }
  if (columns.empty() || columns[0].size() < 2) element.Fail("a sheet needs two rows");
  PointRows rows;
  for (const auto& column : columns) {
    const std::vector<Vec3> points = Smoothed(column, FloorToInt(smooth.y));
    rows.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) rows[i].push_back(points[i]);
  }
  return element.Has("thickness") ? Shell(rows, element.Get<float>("thickness"))
                                  : Surface(rows).TurnInsideOut();
}

// The columns are the tag, the attributes that the builder reads from the element itself, the
// crease and the builder.
constexpr SolidRecipe kRecipes[] = {
    {"Box", "size round steps", 60, BuildBox},
    {"Quad", "size", 60, BuildQuad},
    {"Sphere", "radius size sides", 100, BuildSphere},
    {"Cylinder", "radius top height from to round steps sides caps", 75, BuildCylinder},
    {"Lathe", "profile closed round steps smooth sides arc", 62, BuildLathe},
    {"Extrude", "outline depth bevel axis round steps smooth", 50, BuildExtrude},
    {"Tube", "path radius section square round steps smooth sides caps across parallel", 75, BuildTube},
    {"Loft", "square taper smooth sides caps across parallel", 70, BuildLoft},
    {"Sheet", "symmetric smooth thickness", 60, BuildSheet},
};

}  // namespace

const SolidRecipe& SolidRecipeFor(const Markup& element) {
  const auto recipe = std::ranges::find(kRecipes, element.tag, &SolidRecipe::tag);
  if (recipe == std::end(kRecipes)) element.Fail("there is no shape <" + element.tag + ">");
  return *recipe;
}

}  // namespace zav::bake

/*
 * Paints a tree of markup onto a Canvas in the order of the elements. PaintPicture sets up the
 * scale from design units to pixels, and PaintChildren goes down the groups, working out a matrix,
 * clip and colour for each copy of an element. PaintFigure then looks up the tag in kRecipes,
 * builds the figure in its own units and fills it in pixels with the brush from BrushFor.
 */
#include "bake/kit/picture_recipe.h"

#include "bake/kit/canvas.h"
#include "bake/kit/spline.h"
#include "platform/math/random.h"

namespace zav::bake {
namespace {

// Starts with a space because it is appended straight to a recipe's own attributes.
constexpr std::string_view kCommon =
    " position rotation scale skew mirror copies step turn scatter seed clip"
    " color color2 from to radial noise octaves levels stroke strokeWidth erase";

// TextFigure calculates with the values 0, 1 and 2, so the order counts.
enum class Align { kLeft, kCenter, kRight };
constexpr std::string_view EnumNames(Align) { return "left center right"; }

// What a figure takes over from the groups around it.
struct Setting {
  Mat4 matrix;  // To pixels.
  Rect clip;    // In pixels.
  Color color;

  // True when the matrix has a negative determinant. A half turn or two flips do not count.
  bool Mirrored() const { return matrix[0].x * matrix[1].y < matrix[0].y * matrix[1].x; }
};

Outline Points(const Markup& element, bool closed) {
  const Outline points = Filleted(element.Get<Outline>("points"), element.Get("round", 0.0f), 8, closed);
  return Smoothed(points, element.Get("smooth", false) ? 10 : 1, closed);
}

// Centres the letters on the origin, then scales capitals to `size` and squeezes only the width
// into `fit`. Letters 5 wide at size 20 would take 100; a fit of 80 scales them by 16 across and
// still 20 up. Aligned left, center or right, they then span 0 to 80, -40 to 40 or -80 to 0.
Figure TextFigure(const Markup& element, const Setting& setting) {
  const Figure letters =
      Lettering(element.Get("text"), element.Get("font", "BlackItalic"), element.Get("spacing", 0.0f));
  const Rect extent = Extent(letters);
  const float size = element.Get<float>("size");
  const float width = std::min(extent.width * size, element.Get("fit", 1e9f));
  const float middle = width * (1 - static_cast<int>(element.Get("align", Align::kCenter))) / 2;
  // Words stay readable in the mirrored half of a design.
  const Vec3 scale(width / std::max(extent.width, 1e-3f) * (setting.Mirrored() ? -1 : 1), size, 1);
  return Transformed(letters,
                     Compose({middle, 0, 0}, {}, scale) * Compose({-extent.center().x, -0.5f, 0}, {}));
}

struct FigureRecipe {
  std::string_view tag;
  std::string_view attributes;
  Figure (*build)(const Markup& element, const Setting& setting);
};

constexpr FigureRecipe kRecipes[] = {
    {"Fill", "",
     [](auto&, auto& setting) {
       // The clip is in pixels, but PaintFigure applies the matrix to each figure, so it is taken
       // back to local units first.
       return Transformed({RectOutline(setting.clip)}, AffineInverse(setting.matrix));
     }},
    {"Rect", "rect round",
     [](const Markup& e, auto&) { return Figure{RectOutline(e.Get<Rect>("rect"), e.Get("round", 0.0f))}; }},
    {"Ellipse", "size",
     [](const Markup& e, auto&) { return Figure{EllipseOutline({}, e.Get<Vec2>("size"))}; }},
    {"Polygon", "points round smooth", [](auto& e, auto&) { return Figure{Points(e, true)}; }},
    {"Line", "points width round smooth",
     [](const Markup& e, auto&) { return Stroke(Points(e, false), e.Get<float>("width"), false); }},
    {"Text", "text size font align fit spacing", TextFigure},
    {"Icon", "code size",
     [](const Markup& e, auto&) {
       // The code is hexadecimal. Text that is no number throws std::invalid_argument, which
       // PaintChildren reports for this element.
       return Transformed(Icon(std::stoul(e.Get("code"), nullptr, 16)),
                          Compose({}, {}, Vec3(e.Get<float>("size"))));
     }},
};

// Plain, or going over to the second colour along a line, away from a point or by noise.
Brush BrushFor(const Markup& element, const Setting& setting, const Canvas& canvas) {
  // Without a second colour the first one fades out, keeping its hue.
  const Color color = setting.color, color2 = element.Get("color2", color.WithAlpha(0));
  const Vec2 levels = element.Get("levels", Vec2(0, 1));
  const auto mix = [=](float t) { return Lerp(color, color2, InverseLerp(levels.x, levels.y, t)); };
  // Brushes are asked about pixels, so points go back to the element's units and gradients turn
  // and stretch with the figure.
  const Mat4 to_local = AffineInverse(setting.matrix);
  const Vec2 from = element.Get("from", Vec2());
  const auto offset = [=](Vec2 pixel) { return Vec2(TransformPoint(to_local, {pixel, 0})) - from; };
  if (element.Has("noise")) {
    return [=, size = canvas.area().size(), cells = element.Get<Vec2>("noise"),
            octaves = element.Get("octaves", 3), seed = element.Get("seed", 0)](Vec2 pixel) {
      // Noise is laid over the whole canvas instead, so it ignores the element's placing and
      // repeats from one edge of the picture to the other.
      return mix(TilingNoise(pixel / size, cells, octaves, seed));
    };
  }
  if (element.Has("radial")) {
    return [=, radius = element.Get<float>("radial")](Vec2 pixel) {
      return mix(Length(offset(pixel)) / radius);
    };
  }
  if (element.Has("to")) {
    return [=, line = element.Get<Vec2>("to") - from](Vec2 pixel) {
      // The share of the way along the line: from (0, 0) to (10, 0), the point (5, 3) gives 50 /
      // 100, or 0.5.
      return mix(Dot(offset(pixel), line) / Dot(line, line));
    };
  }
  return [=](Vec2) { return color; };
}

void PaintFigure(const Markup& element, const Setting& setting, Canvas& canvas) {
  const auto recipe = std::ranges::find(kRecipes, element.tag, &FigureRecipe::tag);
  if (recipe == std::end(kRecipes)) element.Fail("there is no figure <" + element.tag + ">");
  element.AllowOnly(std::string(recipe->attributes).append(kCommon));
  const Figure figure = recipe->build(element, setting);
  if (element.Has("stroke")) {
    Figure edge;
    for (const Outline& outline : figure) {
      // The pen is twice as wide as asked and painted first. The fill then covers the inner half,
      // which leaves `strokeWidth` showing outside the outline.
      std::ranges::move(Stroke(outline, 2 * element.Get("strokeWidth", 1.0f), true),
                        std::back_inserter(edge));
    }
    canvas.Fill(
        Transformed(edge, setting.matrix), [color = element.Get<Color>("stroke")](Vec2) { return color; },
        setting.clip);
  }
  canvas.Fill(Transformed(figure, setting.matrix), BrushFor(element, setting, canvas), setting.clip,
              element.Get("erase", false));
}

Mat4 Motion(Vec2 position, float degrees, Vec2 scale = Vec2(1)) {
  return Compose({position, 0}, Quat::Euler(0, 0, degrees), {scale, 1});
}

// Where each copy of an element goes, in its parent's space.
std::vector<Mat4> Placings(const Markup& element) {
  Mat4 slant, repeat;
  // Moves x by `skew` times y, before scale and rotation: at 0.5, a point at height 2 goes 1 to
  // the right.
  slant[1].x = element.Get("skew", 0.0f);
  const Mat4 place =
      Motion(element.Get("position", Vec2()), element.Get("rotation", 0.0f), element.Get("scale", Vec2(1))) *
      slant;
  const Mat4 next = Motion(element.Get("step", Vec2()), element.Get("turn", 0.0f));
  const Vec2 scatter = element.Get("scatter", Vec2());
  Random random(element.Get("seed", 1));
  std::vector<Mat4> placings;
  for (int i = element.Get("copies", 1); i > 0; --i, repeat = next * repeat) {
    // The braces fix the order of the two draws. As arguments in parentheses they could be drawn
    // in either order, and the picture could differ between compilers.
    const Vec2 jump{random.Value(), random.Value()};
    // The jump comes after the steps, so it neither adds up from copy to copy nor turns with them.
    placings.push_back(Motion(jump * scatter, 0) * repeat * place);
  }
  if (element.Has("mirror")) {
    // Sends x to twice `mirror` minus x: about 100, 30 goes to 170. Scattered copies are mirrored
    // with their jumps.
    const Mat4 flip = Motion({2 * element.Get<float>("mirror"), 0}, 0, {-1, 1});
    for (size_t i = 0, count = placings.size(); i < count; ++i) placings.push_back(flip * placings[i]);
  }
  return placings;
}

// Rectangles that lie apart give a size of zero, never a negative one: 0 to 10 and 15 to 20 would
// give -5.
Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.min(), b.min()), size = glm::max(glm::min(a.max(), b.max()) - low, 0.0f);
  return {low.x, low.y, size.x, size.y};
}

void PaintChildren(const Markup& parent, const Setting& outer, Canvas& canvas) {
  for (const Markup& element : parent.children) {
    for (const Mat4& placing : Placings(element)) {
      Setting setting{outer.matrix * placing, outer.clip, element.Get("color", outer.color)};
      if (element.Has("clip")) {
        // The clip is given in the element's own space and can only narrow the outer one. If it is
        // rotated, the upright box around it counts.
        setting.clip = Overlap(outer.clip,
                               Extent(Transformed({RectOutline(element.Get<Rect>("clip"))}, setting.matrix)));
      }
      if (element.tag == "Group") {
        element.AllowOnly("position rotation scale skew mirror copies step turn scatter seed clip color");
        PaintChildren(element, setting, canvas);
      } else {
        try {
          PaintFigure(element, setting, canvas);
        } catch (const std::invalid_argument& error) {
          element.Fail(error.what());
        }
      }
    }
  }
}

}  // namespace

Image PaintPicture(const Markup& picture) {
  picture.AllowOnly("path size view background format normals");
  const Vec2 size = picture.Get<Vec2>("size");
  Canvas canvas(size.x, size.y, picture.Get("background", kWhite.WithAlpha(0)));
  // A size of 512 with a view of 64 makes each unit 8 pixels. Without `view`, units are pixels.
  PaintChildren(picture, {Motion({}, 0, size / picture.Get("view", size)), canvas.area(), kWhite}, canvas);
  return picture.Has("normals") ? canvas.ToNormalMap(picture.Get<float>("normals")) : canvas.ToImage();
}

}  // namespace zav::bake

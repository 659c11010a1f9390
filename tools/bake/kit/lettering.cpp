/*
 * Reads glyphs with FreeType and turns their curves into outlines of straight pieces. Lettering
 * and Icon each open a Font; its Write sends one glyph through Tracer's callbacks, scales and
 * places the result at the pen, and moves the pen on. A font that does not open or a character
 * that it lacks ends in std::invalid_argument.
 */
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <utf8cpp/utf8.h>

#include <stdexcept>

#include "bake/kit/figure.h"
#include "platform/math/rotation.h"

namespace zav::bake {
namespace {

constexpr const char* kTypefacePrefix = "/usr/share/fonts/opentype/inter/Inter-";
constexpr const char* kIconFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr float kCapitalHeight = 0.727f;  // Of Inter, in ems.

// Collects a glyph's curves as straight pieces.
struct Tracer {
  Figure figure;

  static Vec2 Point(const FT_Vector* v) { return Vec2(v->x, v->y); }
  // FreeType starts each contour with a move, so the other callbacks find an outline to add to.
  // Returning 0 tells it to go on.
  static int Move(const FT_Vector* to, void* self) {
    static_cast<Tracer*>(self)->figure.emplace_back();
    return Line(to, self);
  }
  static int Line(const FT_Vector* to, void* self) {
    static_cast<Tracer*>(self)->figure.back().push_back(Point(to));
    return 0;
  }
  static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
    return static_cast<Tracer*>(self)->Bend({Point(control), Point(to)});
  }
  static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
    return static_cast<Tracer*>(self)->Bend({Point(first), Point(second), Point(to)});
  }
  // Samples the curve by repeated Lerp between neighbouring controls until one point is left.
  // Halfway along (0, 0), (2, 4), (4, 0) that gives (1, 2), (3, 2) and then (2, 2). The curve
  // starts at the outline's last point, which is already stored, so the steps begin at 1.
  int Bend(Outline controls) {
    constexpr int kSteps = 6;
    controls.insert(controls.begin(), figure.back().back());
    for (int step = 1; step <= kSteps; ++step) {
      Outline points = controls;
      for (; points.size() > 1; points.pop_back()) {
        for (size_t i = 0; i + 1 < points.size(); ++i)
          points[i] = Lerp(points[i], points[i + 1], float(step) / kSteps);
      }
      figure.back().push_back(points[0]);
    }
    return 0;
  }
};

class Font {
 public:
  explicit Font(const std::string& file) {
    if (FT_Init_FreeType(&library_) || FT_New_Face(library_, file.c_str(), 0, &face_)) {
      // The destructor does not run when the constructor throws, so the library is released here.
      FT_Done_FreeType(library_);
      throw std::invalid_argument("cannot open the font " + file);
    }
  }
  // A copy would release the same library twice.
  Font(const Font&) = delete;
  ~Font() { FT_Done_FreeType(library_); }

  // Adds a glyph, `em` units to the em, at the pen, and moves the pen on.
  void Write(char32_t code, float em, Vec2& pen, Figure& figure) const {
    const FT_UInt glyph = FT_Get_Char_Index(face_, code);
    // Glyph 0 means that the font has no such character. Unscaled loading leaves points and
    // advance in font units: at 1000 units to the em and `em` 2, an advance of 600 moves the pen
    // by 1.2.
    if (!glyph || FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE))
      throw std::invalid_argument("the font lacks a character");
    const FT_Outline_Funcs calls = {Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic};
    Tracer tracer;
    FT_Outline_Decompose(&face_->glyph->outline, &calls, &tracer);
    const float scale = em / face_->units_per_EM;
    for (Outline& outline : Transformed(tracer.figure, Compose({pen, 0}, {}, Vec3(scale))))
      figure.push_back(outline);
    pen.x += face_->glyph->advance.x * scale;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace

Figure Lettering(std::string_view text, const std::string& face, float spacing) {
  const Font font(kTypefacePrefix + face + ".otf");
  Figure figure;
  Vec2 pen;
  for (auto at = text.begin(); at != text.end(); pen.x += spacing) {
    // Capitals fill only 0.727 of an em, so an em of 1 / 0.727, about 1.376, makes them one unit
    // high.
    font.Write(utf8::next(at, text.end()), 1 / kCapitalHeight, pen, figure);
  }
  return figure;
}

Figure Icon(char32_t code) {
  Figure figure;
  // Starting half an em left and down puts the middle of the em square on the origin.
  Vec2 pen(-0.5f);
  Font(kIconFont).Write(code, 1, pen, figure);
  return figure;
}

}  // namespace zav::bake

/*
 * Paints a picture or a plain colour as convex polygons. A sprite with slice edges becomes nine
 * quads and is done. Otherwise the fit picks the area and the part of the picture, and
 * RoundedShape hands pieces of shadow, body and border to a sink. The sink cuts the pieces to the
 * regions that the fill leaves, then adds slant, picture coordinates and colour, and passes them
 * to the painter. So a partial fill cuts shadow and border as well as the body.
 */
#include "platform/ui/sprite.h"

#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/ui/paint/rounded_shape.h"
#include "platform/ui/paint/ui_painter.h"

namespace zav {
namespace {

using Corners = std::vector<RoundedShape::Corner>;

// The points p with Dot(p - point, inward) >= 0.
struct HalfPlane {
  Vec2 point, inward;
};
using Region = std::vector<HalfPlane>;

// Walks round the outline, keeps the corners inside the plane and adds one wherever an edge
// crosses it. A convex outline stays convex; one that lies wholly outside comes back empty.
Corners Cut(const Corners& corners, const HalfPlane& plane) {
  Corners kept;
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto &a = corners[i], &b = corners[(i + 1) % corners.size()];
    const float from = Dot(a.position - plane.point, plane.inward);
    const float to = Dot(b.position - plane.point, plane.inward);
    if (from >= 0) kept.push_back(a);
    if ((from >= 0) == (to >= 0)) continue;
    // The two distances differ in sign here, so the divisor is not zero. With 3 and -1 the
    // crossing lies at 0.75 of the edge.
    const float t = from / (from - to);
    kept.push_back({Lerp(a.position, b.position, t), Lerp(a.cover, b.cover, t)});
  }
  return kept;
}

Vec2 Direction(Sweep sweep) {
  return Vec2((sweep == Sweep::kRight) - (sweep == Sweep::kLeft),
              (sweep == Sweep::kUp) - (sweep == Sweep::kDown));
}

// At most a half turn, in degrees clockwise from the top.
Region Wedge(Vec2 centre, float from, float to) {
  // The way a clock hand at this angle moves, with y upwards: right at 0, down at 90. From 0 to 90
  // the two planes thus keep the upper right quarter.
  const auto clockwise = [](float degrees) {
    return Vec2(std::cos(Radians(degrees)), -std::sin(Radians(degrees)));
  };
  return {{centre, clockwise(from)}, {centre, -clockwise(to)}};
}

// The convex regions that a sprite's fill leaves to be seen.
std::vector<Region> FilledRegions(const Sprite& sprite, const Rect& area) {
  // One region without planes, which cuts nothing away.
  if (sprite.fill == Sweep::kNone || sprite.amount >= 1) return {{}};
  if (sprite.fill < Sweep::kClockwise) {
    const Vec2 direction = Direction(sprite.fill);
    // With kRight and an amount of 0.25 the plane stands a quarter of the width from the left edge
    // and keeps what is left of it.
    return {{{area.center() + direction * area.size() * (sprite.amount - 0.5f), -direction}}};
  }
  const float turn = sprite.amount * 360;
  const float start = sprite.fill_start + std::fmod(sprite.fill_spin * sprite.clock().unscaled_time, 360.0);
  const float from = sprite.fill == Sweep::kClockwise ? start : start - turn;
  // Two planes can enclose no more than a half turn, so the turn is shared by two wedges: an
  // amount of 0.75 gives two of 135 degrees.
  return {Wedge(area.center(), from, from + turn / 2), Wedge(area.center(), from + turn / 2, from + turn)};
}

Rect ScaledAboutCentre(const Rect& rect, Vec2 scale) {
  const Vec2 size = rect.size() * scale;
  return {rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y};
}

void PaintSliced(const Sprite& sprite, UiPainter& painter, const Rect& area) {
  const Edges& edges = sprite.slice;
  const Vec2 pixels = sprite.picture->size();
  const Rect middle = edges.Inside(area);
  // Four lines each way bound the cells. The third is held at or above the second, so that edges
  // too big for the area give the middle cells no negative size.
  const Vec2 places[] = {area.min(), middle.min(), glm::max(middle.max(), middle.min()), area.max()};
  const Vec2 uvs[] = {
      {0, 0}, Vec2(edges.left, edges.bottom) / pixels, 1.0f - Vec2(edges.right, edges.top) / pixels, {1, 1}};
  const auto cell = [](const Vec2* lines, int x, int y) {
    return Rect{lines[x].x, lines[y].y, lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y};
  };
  // Row by row from the bottom: 5 is column 2 of row 1, the right edge.
  for (int i = 0; i < 9; ++i) {
    painter.Quad(cell(places, i % 3, i / 3), cell(uvs, i % 3, i / 3), sprite.color, sprite.picture);
  }
}

}  // namespace

ZAV_COMPONENT(Graphic) { ZAV_FIELDS(color, blocks); }

ZAV_COMPONENT(Sprite) {
  type.Base<Graphic>();
  ZAV_FIELDS(picture, fit, uv, slice, radius, slant, border, border_color, shadow, fade, fade_color, fill,
             amount, fill_start, fill_spin);
}

void Sprite::Paint(UiPainter& painter, const Rect& whole) {
  if (whole.width <= 0 || whole.height <= 0 || (fill != Sweep::kNone && amount <= 0)) return;
  if (picture && slice.total() != Vec2(0)) return PaintSliced(*this, painter, whole);

  Rect area = whole;
  Rect shown = uv;
  if (picture && fit != SpriteFit::kStretch) {
    // Units to a picture pixel, each way. A square picture of 100 pixels in an area of 200 by 100
    // gives (2, 1): contain narrows the area to 100 by 100, cover shows half the height of `uv`.
    // The lower bound avoids a division by zero.
    const Vec2 stretch = whole.size() / glm::max(glm::abs(picture->size() * uv.size()), Vec2(1e-3f));
    if (fit == SpriteFit::kContain) area = ScaledAboutCentre(whole, std::min(stretch.x, stretch.y) / stretch);
    if (fit == SpriteFit::kCover) shown = ScaledAboutCentre(uv, stretch / std::max(stretch.x, stretch.y));
  }

  const std::vector<Region> regions = FilledRegions(*this, area);
  const auto sink = [&](Color from, Color to, const Asset<Picture>& source) {
    // The colours and the picture are captured by value, since they are parameters of a call that
    // has returned by the time the shape uses this.
    return [&, from, to, source](std::span<const RoundedShape::Corner> piece) {
      for (const Region& region : regions) {
        Corners corners(piece.begin(), piece.end());
        for (const HalfPlane& plane : region) corners = Cut(corners, plane);
        std::vector<PaintVertex> vertices;
        for (const auto& [position, cover] : corners) {
          // Taken before the slant is added, so that picture and fade lean along with the shape.
          const Vec2 share = (position - area.min()) / area.size();
          const Color tint = Lerp(from, to, 0.5f + Dot(share - 0.5f, Direction(fade)));
          vertices.push_back({position + Vec2(slant * (position.y - area.center().y), 0),
                              shown.min() + shown.size() * share, tint.WithAlpha(tint.a * cover)});
        }
        painter.Polygon(vertices, source);
      }
    };
  };

  const RoundedShape shape(area, radius, painter.PixelSize());
  const Color far = fade == Sweep::kNone ? color : fade_color;
  const Color shade = kBlack.WithAlpha(0.35f * color.a);
  // Shadow, body, border: the later ones are drawn over the earlier.
  if (shadow > 0) shape.Halo(shadow, sink(shade, shade, nullptr));
  if (color.a > 0 || far.a > 0) {
    // An upright box needs no smoothing, and one that fills the screen must reach its very edge.
    if (radius == 0 && slant == 0 && painter.to_screen.x.y == 0) {
      const RoundedShape::Corner box[] = {
          {area.min(), 1}, {{area.max().x, area.y}, 1}, {area.max(), 1}, {{area.x, area.max().y}, 1}};
      sink(color, far, picture)(box);
    } else {
      shape.Body(sink(color, far, picture));
    }
  }
  if (border > 0) shape.Border(border, sink(border_color, border_color, nullptr));
}

}  // namespace zav

/*
 * Turns rows of points into bands of triangles, built anew for each view because a band that is
 * not flat turns toward that view's eye. Collect makes a list of knots, and Show gives each knot
 * two vertices and each joined pair a quad. A trail gathers its marks beforehand in OnLateFrame.
 */
#include "platform/render/ribbons.h"

#include "platform/render/quads.h"
#include "platform/render/view.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(LineRenderer) { ZAV_FIELDS(material, color, width, flat, points, world_space, loop); }

ZAV_COMPONENT(TrailRenderer) {
  ZAV_FIELDS(material, color, width, flat, emitting, lifetime, spacing);
  ZAV_ACTIONS(Clear);
}

void Ribbon::Show(View& view, const std::vector<Knot>& knots) {
  if (knots.size() < 2 || !material) return;
  MeshData band;
  float length = 0;
  for (size_t i = 0; i < knots.size(); ++i) {
    const Vec3 here = knots[i].position;
    const bool joined = i > 0 && knots[i].joined;
    const Vec3 before = joined ? knots[i - 1].position : here;
    // The side is square to the line between both neighbours, which keeps the band whole at a
    // bend. At an end or a break the knot stands in for the missing neighbour.
    const Vec3 after = i + 1 < knots.size() && knots[i + 1].joined ? knots[i + 1].position : here;
    const Vec3 normal = flat ? kUp : Normalized(view.lens.eye() - here);
    const Vec3 side = Normalized(Cross(normal, after - before)) * (width / 2);
    const Pixel tint = ToPixel(color.WithAlpha(color.a * knots[i].alpha));
    // Adds nothing across a break. At a width of 0.2, knots 1 apart are 5 apart in v.
    length += Distance(before, here);
    band.vertices.push_back({here - side, normal, {0, length / width}, tint});
    band.vertices.push_back({here + side, normal, {1, length / width}, tint});
    if (joined) AddGrid(band, band.vertices.size() - 4, 2, 2);
  }
  if (band.parts.empty()) return;
  mesh_->SetData(std::move(band));
  view.AddEffect(mesh_, material);
}

void LineRenderer::Collect(View& view) {
  std::vector<Knot> knots;
  for (const Vec3 point : points) knots.push_back({world_space ? point : object().PointToWorld(point)});
  if (loop && !knots.empty()) knots.push_back(knots.front());
  Show(view, knots);
}

void TrailRenderer::OnLateFrame() {
  constexpr float kTeleport = 20;  // A move this long breaks the band.
  while (!marks_.empty() && clock().time - marks_.front().time > lifetime) marks_.pop_front();
  if (!emitting && !drawing_) return;

  const Vec3 position = object().position();
  // A trail that starts afresh counts as teleported, so its first mark is not joined to older
  // ones.
  const float gap = drawing_ && !marks_.empty() ? Distance(marks_.back().position, position) : kTeleport;
  // When emitting stops, a last mark is laid at once, so that the band ends where the object was.
  if (gap >= spacing || !emitting) marks_.push_back({position, clock().time, gap < kTeleport});
  drawing_ = emitting;
}

void TrailRenderer::Collect(View& view) {
  std::vector<Knot> knots;
  for (const Mark& mark : marks_) {
    // Stays opaque for half its life, then thins out: at age 4 of 5, left is 0.2 and alpha 0.4.
    const float left = 1 - static_cast<float>(clock().time - mark.time) / lifetime;
    knots.push_back({mark.position, Clamp01(2 * left), mark.joined});
  }
  if (drawing_) knots.push_back({object().position()});
  Show(view, knots);
}

}  // namespace zav

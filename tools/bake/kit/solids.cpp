/*
 * Builds solids as grids of points. Surface turns rows into vertices and quads, and the other
 * solids are made from it: Loft closes rings into a skin for Extrusion and Sweep, while Lathe
 * turns a profile into rows. The order of rows and columns decides which way a surface faces,
 * which is why some results are turned inside out. Normals are only placeholders here.
 */
#include "bake/kit/solids.h"

#include <numeric>
#include <span>

namespace zav::bake {
namespace {

// Runs from 0 at the first index to 1 at the last, so index 1 of 3 gives 0.5. A single item gives
// 0 instead of dividing by zero.
float Share(size_t index, size_t count) { return count > 1 ? static_cast<float>(index) / (count - 1) : 0; }
// Twice the signed area of the triangle: positive if a, b, c run anticlockwise, 0 if they lie on a
// line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Closes the ring that is made of `count` vertices from `first` on.
void AddCap(Shape& shape, uint32_t first, uint32_t count, bool reversed) {
  // The ring must be followed by a copy of its first vertex, as Loft lays it out, because the last
  // triangle reaches index first + count. That copy is not counted in the mean. The fan suits
  // rings whose whole rim can be seen from the middle.
  Vertex middle{Vec3(0), kUp, shape.vertices[first + count / 2].uv};
  for (uint32_t i = 0; i < count; ++i) middle.position += shape.vertices[first + i].position / float(count);
  const uint32_t hub = shape.vertices.size();
  shape.vertices.push_back(middle);
  for (uint32_t i = first; i < first + count; ++i) {
    shape.indices.insert(shape.indices.end(), {hub, reversed ? i + 1 : i, reversed ? i : i + 1});
  }
}

// Lays the picture round a ring by distance, so that it is not stretched where the points are far apart.
void SpaceEvenly(std::span<Vertex> ring) {
  std::vector<float> reached = {0};
  for (size_t i = 1; i < ring.size(); ++i)
    reached.push_back(reached.back() + Distance(ring[i - 1].position, ring[i].position));
  // A ring drawn together to a point has no length to divide by, and keeps the u that Surface gave
  // it.
  if (reached.back() < 1e-5f) return;
  for (size_t i = 0; i < ring.size(); ++i) ring[i].uv.x = reached[i] / reached.back();
}

// Cuts ears off an anticlockwise outline.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<uint32_t> left(outline.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  // Misses count the corners refused in a row. Once a full round finds no ear the loop gives up,
  // so a tangled outline yields fewer triangles instead of hanging.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses <= left.size(); ++at) {
    const size_t n = left.size();
    const uint32_t a = left[at % n], b = left[(at + 1) % n], c = left[(at + 2) % n];
    const auto inside = [&](uint32_t p) {
      return p != a && p != b && p != c && Turn(outline[a], outline[b], outline[p]) >= 0 &&
             Turn(outline[b], outline[c], outline[p]) >= 0 && Turn(outline[c], outline[a], outline[p]) >= 0;
    };
    // An ear must turn left and hold no other remaining corner, not even on its border.
    if (Turn(outline[a], outline[b], outline[c]) <= 0 || std::ranges::any_of(left, inside)) {
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {a, b, c});
    // Only the middle corner goes, which makes its neighbours adjacent. A square thus loses two
    // corners and gives two triangles.
    left.erase(left.begin() + (at + 1) % n);
    misses = 0;
  }
  return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  std::vector<Vec2> result;
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    const Vec2 in = Normalized(outline[i] - outline[(i + n - 1) % n]);
    const Vec2 along = Normalized(in + Normalized(outline[(i + 1) % n] - outline[i]));
    // The left of an edge is the inside of an anticlockwise outline. The division moves the edges,
    // not the corner, by the distance: at a right angle the corner moves 1.41 times as far. The
    // limit of 0.5 keeps a sharp corner from moving more than twice the distance.
    result.push_back(outline[i] + Vec2(-along.y, along.x) * (distance / std::max(Dot(along, in), 0.5f)));
  }
  return result;
}

std::vector<Vec3> AtDepth(const std::vector<Vec2>& outline, float z) {
  std::vector<Vec3> ring;
  for (Vec2 point : outline) ring.emplace_back(point, z);
  return ring;
}

Vec2 RimPoint(const Station& station, float angle) {
  const auto squared = [&](float v) {
    // Squareness 2 gives the exponent 1 and leaves the circle as it is; 4 gives 0.5, which pushes
    // points toward the corners. Such roots also magnify rounding errors, so tiny values are set
    // to 0 first.
    return Sign(v) * std::pow(std::abs(v) < 1e-5f ? 0 : std::abs(v), 2 / station.squareness);
  };
  const Vec2 unit(squared(std::sin(angle)), squared(-std::cos(angle)));
  return Vec2(unit.x * (1 - station.taper * unit.y), unit.y) * station.size * 0.5f;
}

}  // namespace

Shape Surface(const PointRows& rows) {
  Shape shape;
  const uint32_t width = rows[0].size();
  for (uint32_t row = 0; row < rows.size(); ++row) {
    for (uint32_t column = 0; column < width; ++column) {
      shape.vertices.push_back({rows[row][column], kUp, {Share(column, width), Share(row, rows.size())}});
      const uint32_t i = row * width + column;
      // The quad joins this vertex to those before it in the row and in the row below, so 2 rows
      // of 3 points make 2 quads.
      if (row > 0 && column > 0) shape.AddQuad(i - width - 1, i - width, i, i - 1);
    }
  }
  return shape;
}

Shape Shell(const PointRows& rows, float thickness) {
  Shape front = Surface(rows), back = front;
  const int width = rows[0].size(), height = rows.size();
  const auto at = [&](int row, int column) {
    return rows[ClampInt(row, 0, height - 1)][ClampInt(column, 0, width - 1)];
  };
  for (int i = 0; i < width * height; ++i) {
    const int row = i / width, column = i % width;
    // At a border the clamped neighbour is the point itself, so the slope is taken from one side
    // only. The rows given end up midway between the two faces.
    const Vec3 normal = Normalized(Cross(Normalized(at(row, column + 1) - at(row, column - 1)),
                                         Normalized(at(row + 1, column) - at(row - 1, column))));
    front.vertices[i].position += normal * (thickness / 2);
    back.vertices[i].position -= normal * (thickness / 2);
  }
  front.Append(back.TurnInsideOut());
  // The back's vertices follow the front's in the same order, so a vertex's twin lies this far
  // behind it.
  const int behind = width * height;
  const auto join = [&](int first, int stride, int count) {
    for (int n = 1, a = first; n < count; ++n, a += stride)
      front.AddQuad(a, a + behind, a + stride + behind, a + stride);
  };
  // The four borders are walked in one direction round the sheet, so that the quads of the rim
  // face the same way.
  join(0, 1, width);
  join(width - 1, width, height);
  join(behind - 1, -1, width);
  join(behind - width, -width, height);
  return front;
}

Shape Loft(const PointRows& rings, bool caps) {
  PointRows rows = rings;
  // The repeated point gives the seam two vertices, one with u 0 and one with u 1.
  for (auto& row : rows) row.push_back(row.front());
  Shape shape = Surface(rows);
  const uint32_t count = rings[0].size();
  for (size_t first = 0; first < shape.vertices.size(); first += count + 1) {
    SpaceEvenly(std::span(shape.vertices).subspan(first, count + 1));
  }
  if (caps) {
    // The two ends face opposite ways, so one fan is reversed.
    AddCap(shape, 0, count, true);
    AddCap(shape, (rows.size() - 1) * (count + 1), count, false);
  }
  return shape;
}

Shape Quad(Vec2 size) {
  const float x = size.x / 2, y = size.y / 2;
  return Surface({{{-x, -y, 0}, {x, -y, 0}}, {{-x, y, 0}, {x, y, 0}}}).TurnInsideOut();
}

Shape RoundedBox(Vec3 size, float radius, int steps) {
  // A larger radius would make the core negative and the clamp below meaningless. A box 0.2 thick
  // allows at most 0.1.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 half = size * 0.5f, core = half - radius;
  // Each face carries half of the rounding of its four edges.
  const auto stops = [&](float extent) {
    std::vector<float> result;
    const int count = radius > 0 ? steps : 0;
    // With extent 1, radius 0.2 and one step, the stops are -1, -0.8, 0.8 and 1. The second loop
    // mirrors the first.
    for (int i = count; i >= 0; --i) result.push_back(radius - extent - radius * Share(i, count + 1));
    for (int i = count; i >= 0; --i) result.push_back(-result[i]);
    return result;
  };
  Shape box;
  for (Vec3 face :
       {Vec3(0, 0, 0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(270, 0, 0)}) {
    const Quat turn = Quat::Euler(face);
    const Vec3 extent = glm::abs(turn.Inverse() * half);
    PointRows rows;
    for (float y : stops(extent.y)) {
      rows.emplace_back();
      for (float x : stops(extent.x)) rows.back().emplace_back(x, y, -extent.z);
    }
    Shape side = Surface(rows).TurnInsideOut();
    for (Vertex& vertex : side.vertices) {
      vertex.uv = Vec2(vertex.position) / Vec2(extent) * 0.5f + 0.5f;
      const Vec3 flat = turn * vertex.position, inner = glm::clamp(flat, -core, core);
      // The flat point is pushed out from the nearest point of the core. On the middle of a face
      // that leaves it where it was; near an edge it bends onto the rounding. The uv is taken
      // before this, from the flat face.
      vertex.position = inner + Normalized(flat - inner) * radius;
    }
    box.Append(side);
  }
  return box;
}

Shape Ellipsoid(Vec3 size, int sides) {
  std::vector<Vec2> profile;
  // Both poles count as rings, so 16 sides give 9.
  const int rings = std::max(sides / 2, 2) + 1;
  for (int i = 0; i < rings; ++i)
    profile.emplace_back(std::sin(kPi * Share(i, rings)), -std::cos(kPi * Share(i, rings)));
  return Lathe(profile, sides).Place({}, {}, size * 0.5f);
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, float degrees) {
  PointRows rows;
  for (Vec2 point : profile) {
    rows.emplace_back();
    // One column more than there are sides: on a full turn it meets the first, but with u 1.
    for (int side = 0; side <= sides; ++side) {
      const float angle = Radians(degrees) * side / sides;
      rows.back().emplace_back(-point.x * std::sin(angle), point.y, point.x * std::cos(angle));
    }
  }
  return Surface(rows).TurnInsideOut().FaceOutward();
}

Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  float area = 0;
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  // Inset and Triangulate both need an anticlockwise outline, and a negative area means a
  // clockwise one.
  if (area < 0) std::ranges::reverse(outline);
  const std::vector<Vec2> face = Inset(outline, bevel);
  const float z = depth / 2;
  PointRows rings = {AtDepth(face, -z), AtDepth(face, z)};
  // The full outline starts one bevel in from each face: depth 1 and bevel 0.1 put the rings at
  // -0.5, -0.4, 0.4 and 0.5.
  if (bevel > 0) rings.insert(rings.begin() + 1, {AtDepth(outline, bevel - z), AtDepth(outline, z - bevel)});
  Shape shape = Loft(rings, false);
  const uint32_t last_ring = (rings.size() - 1) * (outline.size() + 1);
  const std::vector<uint32_t> lid = Triangulate(outline);
  // Inset keeps the number and order of the corners, so triangles cut from the outline fit the end
  // rings as well. Reading them backward turns the first lid to face the other way.
  shape.indices.insert(shape.indices.end(), lid.rbegin(), lid.rend());
  for (uint32_t index : lid) shape.indices.push_back(last_ring + index);

  Bounds bounds;
  for (Vec2 point : outline) bounds.Include({point, 0});
  for (Vertex& vertex : shape.vertices) vertex.uv = Vec2(vertex.position - bounds.min) / Vec2(bounds.size());
  return shape;
}

Shape Sweep(const std::vector<Station>& stations, int sides, bool caps, Vec3 across, bool parallel) {
  PointRows rings;
  const size_t last = stations.size() - 1;
  const auto heading = [&](size_t from, size_t to) {
    return Normalized(stations[to].position - stations[from].position);
  };
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 along = parallel
                           ? heading(0, last)
                           : Normalized(heading(i > 0 ? i - 1 : 0, i) + heading(i, std::min(i + 1, last)));
    // Each station starts from the last one's direction and only tilts it square to the path,
    // which keeps the skin from twisting.
    across = Normalized(ProjectOnPlane(across, along));
    // If the direction runs along the path nothing is left of it, so another axis that is not
    // nearly parallel takes over.
    if (across == Vec3(0)) across = Normalized(Cross(along, std::abs(along.y) < 0.9f ? kUp : kForward));
    const Vec3 up = Cross(along, across);
    rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const Vec2 point = RimPoint(stations[i], 2 * kPi * side / sides);
      rings.back().push_back(stations[i].position + across * point.x + up * point.y);
    }
  }
  return Loft(rings, caps);
}

}  // namespace zav::bake

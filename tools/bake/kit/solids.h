#pragma once

#include "bake/kit/shape.h"

namespace zav::bake {

// Every solid comes with texture coordinates in 0..1. Call Shade() on it for its normals.

using PointRows = std::vector<std::vector<Vec3>>;

// A surface over equally long rows; u runs along a row and v across the rows.
Shape Surface(const PointRows& rows);
// The same with two sides, `thickness` apart.
Shape Shell(const PointRows& rows, float thickness);
// A skin over rings of points.
Shape Loft(const PointRows& rings, bool caps);

// Faces backward, along -z, as a picture before a camera does.
Shape Quad(Vec2 size);
Shape RoundedBox(Vec3 size, float radius = 0, int steps = 1);
Shape Ellipsoid(Vec3 size, int sides);
// Turns a profile of (radius, y) about the y axis.
Shape Lathe(const std::vector<Vec2>& profile, int sides, float degrees = 360);
// An outline in x and y, `depth` thick about z = 0.
Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0);

// One cross-section of a sweep.
struct Station {
  Vec3 position;
  Vec2 size;             // Across and up.
  float squareness = 2;  // 2 is an ellipse, 1 a diamond, and more is ever more like a rectangle.
  float taper = 0;       // By what share it is narrower at its top, and wider at its bottom.
};

// A skin over stations that stand square to their path. `across` is where the first one's x points.
// With `parallel`, all of them stand square to the line from the first to the last.
Shape Sweep(const std::vector<Station>& stations, int sides, bool caps = true, Vec3 across = kRight,
            bool parallel = false);

}  // namespace zav::bake

/*
 * Checks the mesh simplifier at both levels of detail, on a cube with hard edges, a flat grid and
 * a two-sided card. The helpers build meshes whose corner and triangle counts can be worked out by
 * hand, and give triangles a comparable form, so that the tests can tell merged vertices from lost
 * faces.
 */
#include "platform/render/simplify.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/render/quads.h"

namespace zav {
namespace {

// A unit cube whose faces have vertices of their own, as a hard-edged model has. Its corners lie in the
// middle of cells of 0.1.
MeshData Cube() {
  MeshData cube;
  for (const Vec3 axis : {kRight, kUp, kForward}) {
    const Vec3 across = axis == kUp ? kRight : kUp;
    for (const float side : {0.5f, -0.5f}) {
      // The factor side also turns the first edge vector, so opposite faces wind alike as seen
      // from outside. Six cards of four corners make 24 vertices and 12 triangles.
      AddCard(cube, Vec3(0.05f) + axis * side, Cross(across, axis) * side, across * 0.5f);
    }
  }
  return cube;
}

std::multiset<std::array<uint32_t, 3>> TurnedTriangles(const MeshData& mesh) {
  std::multiset<std::array<uint32_t, 3>> triangles;
  for (size_t i = 0; i + 2 < mesh.parts[0].size(); i += 3) {
    std::array<uint32_t, 3> corners{mesh.parts[0][i], mesh.parts[0][i + 1], mesh.parts[0][i + 2]};
    // Turning keeps the winding: 5 2 7 becomes 2 7 5, while its reverse 5 7 2 becomes 2 5 7 and
    // still counts as another triangle.
    std::ranges::rotate(corners, std::ranges::min_element(corners));
    triangles.insert(corners);
  }
  return triangles;
}

TEST(SimplifyTest, AnOutlineWeldsAcrossCreasesThatTheLooksKeep) {
  const MeshData cube = Cube();
  ASSERT_EQ(cube.vertices.size(), 24u);
  const MeshData looks = Simplify(cube, 0.1f, Detail::kLooks);
  const MeshData outline = Simplify(cube, 0.1f, Detail::kOutline);
  EXPECT_EQ(looks.vertices.size(), 24u) << "each corner keeps a normal for each of its faces";
  EXPECT_EQ(outline.vertices.size(), 8u);
  EXPECT_EQ(CountTriangles(looks), 12u);
  EXPECT_EQ(CountTriangles(outline), 12u);
}

TEST(SimplifyTest, TrianglesThatComeToRepeatAreKeptOnceAndEachSideOfATwoSidedOneStays) {
  MeshData grid;
  // Points lie 0.125 apart, so cells of 0.3 take in several and many triangles collapse or
  // coincide.
  for (int i = 0; i < 9 * 9; ++i) grid.vertices.push_back({Vec3(i % 9, 0, i / 9) / 8.0f});
  AddGrid(grid, 0, 9, 9);
  for (const Detail detail : {Detail::kLooks, Detail::kOutline}) {
    const MeshData coarse = Simplify(grid, 0.3f, detail);
    const auto triangles = TurnedTriangles(coarse);
    EXPECT_GT(triangles.size(), 0u);
    EXPECT_EQ(std::set(triangles.begin(), triangles.end()).size(), triangles.size());
  }

  MeshData both_sides;
  AddCard(both_sides, Vec3(0), kRight, kUp);
  // This must be a copy, since the loop inserts into the list it came from.
  const std::vector<uint32_t> front = both_sides.parts[0];
  for (size_t i = 0; i < front.size(); i += 3) {
    both_sides.parts[0].insert(both_sides.parts[0].end(), {front[i], front[i + 2], front[i + 1]});
  }
  both_sides.parts[0].insert(both_sides.parts[0].end(), front.begin(), front.end());  // Drawn twice.
  // Six triangles go in: two in front, two reversed and two repeats. The repeats go, which leaves
  // four.
  EXPECT_EQ(CountTriangles(Simplify(both_sides, 0.1f)), 4u);
}

}  // namespace
}  // namespace zav

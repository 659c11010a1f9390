/*
 * Checks that a mesh drops its decoded data only when it has a source to make it from again, and
 * makes it just when the data is asked for.
 */
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include "platform/render/quads.h"

namespace zav {
namespace {

// Nine points, x from i % 3 and z from i / 3, make four squares of two triangles: the 24 indices
// expected below.
MeshData Grid(float height) {
  MeshData grid;
  for (int i = 0; i < 9; ++i) grid.vertices.push_back({.position = {i % 3, height, i / 3}});
  grid.parts.emplace_back();
  AddGrid(grid, 0, 3, 3);
  return grid;
}

TEST(Mesh, OnlyOneThatCanBeMadeAgainForgetsItsDataAndItKeepsItsSizes) {
  int made = 0;
  Mesh lasting(Grid(2));
  // The comma counts the call, then returns the grid.
  lasting.SetLastingSource([&] { return ++made, Grid(2); });
  Mesh kept(Grid(3));
  for (const Mesh* mesh : {&lasting, &kept}) mesh->ForgetDecoded();

  EXPECT_EQ(made, 0);
  EXPECT_EQ(lasting.part_sizes(), std::vector<size_t>{24});
  EXPECT_FLOAT_EQ(lasting.bounds().max.y, 2);
  EXPECT_EQ(made, 0) << "sizes and bounds need no data";
  EXPECT_EQ(lasting.data().vertices.size(), 9u);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(kept.data().vertices.size(), 9u);

  // New data replaces the source, and is kept.
  lasting.SetData(Grid(5));
  lasting.ForgetDecoded();
  EXPECT_FLOAT_EQ(lasting.data().vertices[0].position.y, 5);
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace zav

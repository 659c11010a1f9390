#include "platform/assets/mesh_data.h"

#include <gtest/gtest.h>

#include "platform/math/rotation.h"
#include "platform/render/quads.h"

namespace zav {
namespace {

MeshData SkinnedTriangle() {
  MeshData mesh;
  mesh.vertices = {{{1, 2, 3}, kForward, {0.25f, 0}, {1, 128, 254, 7}}, {{-1, 0, 5}}, {{0, 4, -2}}};
  mesh.parts = {{}, {0, 1, 2}};
  mesh.skin.assign(3, {{1, 0, 0, 0}, {0.75f, 0.25f, 0, 0}});
  mesh.bones = {{"Hip", Mat4()}, {"Knee", Compose({1, 2, 3}, Quat::Euler(10, 20, 30))}};
  return mesh;
}

TEST(MeshFile, KeepsEverything) {
  const MeshData mesh = SkinnedTriangle(), read = DecodeMesh(EncodeMesh(mesh));
  ASSERT_EQ(read.vertices.size(), 3u);
  EXPECT_EQ(read.vertices[0].normal, kForward);
  EXPECT_EQ(read.vertices[0].uv, mesh.vertices[0].uv);
  EXPECT_EQ(read.vertices[0].color, mesh.vertices[0].color);
  EXPECT_EQ(read.ComputeBounds().min, Vec3(-1, 0, -2));
  EXPECT_EQ(read.parts, mesh.parts);
  EXPECT_EQ(read.skin.at(2).bones, mesh.skin[2].bones);
  EXPECT_EQ(read.skin.at(2).weights, mesh.skin[2].weights);
  EXPECT_EQ(read.bones.at(1).name, "Knee");
  EXPECT_EQ(read.bones.at(1).inverse_bind, mesh.bones[1].inverse_bind);
}

TEST(MeshFile, RefusesFaultyFiles) {
  const std::string whole = EncodeMesh(SkinnedTriangle());
  for (size_t length = 0; length < whole.size(); length += 7) {
    EXPECT_THROW(DecodeMesh(whole.substr(0, length)), std::invalid_argument) << length;
  }
  MeshData stray_index = SkinnedTriangle(), stray_bone = SkinnedTriangle();
  stray_index.parts[1][0] = 3;
  stray_bone.skin[0].bones[3] = 2;
  EXPECT_THROW(DecodeMesh(EncodeMesh(stray_index)), std::invalid_argument);
  EXPECT_THROW(DecodeMesh(EncodeMesh(stray_bone)), std::invalid_argument);
}

// A shell pushed out along these stays closed over a hard edge, and each face of it lies a whole width out.
TEST(ShellNormals, BlendWhereHardEdgesSplitThemAndKeepEachFaceAWidthOut) {
  MeshData box;  // Each face with vertices of its own, as a hard-edged model has.
  for (const Vec3 axis : {kRight, kUp, kForward}) {
    const Vec3 across = axis == kUp ? kRight : kUp;
    for (const float side : {0.5f, -0.5f})
      AddCard(box, axis * side, Cross(axis, across) * side, across * 0.5f);
  }
  const std::vector<Vec3> shell = box.ShellNormals();
  ASSERT_EQ(shell.size(), 24u);
  for (size_t i = 0; i < shell.size(); ++i) {
    EXPECT_NEAR(Distance(shell[i], glm::sign(box.vertices[i].position)), 0, 1e-4f) << i;
  }

  // A sheet seen from both sides, and a smooth bend, keep the normals they have.
  MeshData sheet;
  AddCard(sheet, Vec3(0), kRight, kUp);
  AddCard(sheet, Vec3(0), -kRight, kUp);
  sheet.vertices.push_back({Vec3(5, 0, 0), Normalized(Vec3(1, 1, 0))});
  const std::vector<Vec3> kept = sheet.ShellNormals();
  for (size_t i = 0; i < kept.size(); ++i)
    EXPECT_NEAR(Distance(kept[i], sheet.vertices[i].normal), 0, 1e-5f) << i;
}

}  // namespace
}  // namespace zav

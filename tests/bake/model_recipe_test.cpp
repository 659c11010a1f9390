/*
 * Builds small meshes from recipe markup and checks their geometry by numbers that can be worked
 * out by hand: enclosed volume, direction of faces, bone weights and baked shade. Model wraps the
 * shapes for the builder, and Volume measures the first part of the result.
 */
#include "bake/kit/model_recipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zav::bake {
namespace {

MeshData Model(const std::string& shapes, const std::string& attributes = "") {
  return BuildModel(ParseMarkup("<Model " + attributes + ">\n" + shapes + "</Model>", "recipe"));
}

// Positive if the faces look outward, and independent of the origin only if the surface is closed.
float Volume(const MeshData& mesh) {
  float volume = 0;
  const auto& indices = mesh.parts[0];
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                 &c = mesh.vertices[indices[i + 2]];
    // The order of a triangle's corners must agree with the normal stored at its first corner.
    EXPECT_GT(Dot(a.normal, Cross(b.position - a.position, c.position - a.position)), 0);
    // Adds the signed volume of the tetrahedron between the origin and each triangle; parts
    // outside the solid cancel out.
    volume += Dot(a.position, Cross(b.position, c.position)) / 6;
  }
  return volume;
}

TEST(ModelRecipe, SolidsAndTheirMirrorImagesAreClosedAndFaceOutward) {
  // Each number is the exact volume of the ideal shape. A box of size 2 rounded by 1 is a sphere
  // of radius 1; the lathe turns a ring from radius 1 to 2 and 1 high, giving 3 pi; the L-shaped
  // outline has area 4 and depth 2, giving 8.
  const std::pair<const char*, float> cases[] = {
      {"<Box size='1 2 3'/>", 6},
      {"<Box size='2' round='1' steps='8'/>", 4 * kPi / 3},
      {"<Sphere radius='1' sides='64'/>", 4 * kPi / 3},
      {"<Cylinder from='0 1 0' to='0 -1 0' radius='1' sides='64'/>", 2 * kPi},
      {"<Lathe closed='true' sides='64' profile='1 0, 1 1, 2 1, 2 0'/>", 3 * kPi},
      {"<Extrude axis='x' depth='2' outline='0 0, 0 2, 1 2, 1 1, 3 1, 3 0'/>", 8},
      {"<Tube path='0 0 0, 3 0 0' radius='1' sides='64'/>", 3 * kPi},
      {"<Loft sides='64'><Section at='0 0 0' size='2'/><Section at='0 0 3' size='0'/></Loft>", kPi},
      {"<Sheet thickness='0.5'><Row points='0 0 0, 2 0 0'/><Row points='0 0 3, 2 0 3'/></Sheet>", 3},
  };
  for (const auto& [shape, volume] : cases) {
    SCOPED_TRACE(shape);
    // The mirror image doubles the volume, and the shift away from the origin exposes an open
    // surface. The tolerance allows for curves made of flat sides.
    EXPECT_NEAR(Volume(Model(shape, "position='7 5 3' mirror='x'")), 2 * volume, volume * 0.03f);
  }
}

// Both points of the profile share one height, so only the direction of drawing, from the rim to
// the centre, tells which way the disc faces.
TEST(ModelRecipe, AFlatRingDrawnInwardFacesUpAtAnyHeight) {
  for (const std::string y : {"0.12", "0.7", "1.3", "-5.1"}) {
    EXPECT_GT(Model("<Lathe sides='56' profile='2.48 " + y + ", 0 " + y + "'/>").vertices[0].normal.y, 0.99f)
        << y;
  }
}

TEST(ModelRecipe, ALimbBendsAtItsJointAndItsMirrorImageFollowsTheOtherSide) {
  const MeshData mesh = Model(R"(
    <Skeleton><Object name="Hip">
      <Object name="Knee.R" position="2 0 0"/><Object name="Knee.L" position="-2 0 0"/>
    </Object></Skeleton>
    <Tube mirror="x" bones="Hip, Knee.R" blend="0.5" path="1 0 0, 2 0 0, 3 0 0" radius="0.1"/>)");
  ASSERT_EQ(mesh.skin.size(), mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const float x = mesh.vertices[i].position.x;
    float on_knee = 0;
    // A vertex may be tied to up to four bones, so the knee's share is added up over all of them.
    for (int k = 0; k < 4; ++k) {
      if (mesh.bones.at(mesh.skin[i].bones[k]).name == (x > 0 ? "Knee.R" : "Knee.L"))
        on_knee += mesh.skin[i].weights[k];
    }
    // The weight grows evenly along the limb: 0 at its start, a half at the joint where x is 2,
    // and 1 at its end.
    EXPECT_NEAR(on_knee, (std::abs(x) - 1) / 2, 1e-3f) << x;
  }
}

TEST(ModelRecipe, OcclusionDarkensOnlyWhatIsCovered) {
  const MeshData mesh =
      Model("<Quad size='0.2' rotation='90 0 0'/><Box size='4 0.1 4' position='0 0.3 0'/>", "occlusion='1'");
  for (const Vertex& vertex : mesh.vertices) {
    // Two surfaces face up. The quad lies at height 0 beneath the box and is darkened to about
    // 110; the box's top at 0.35 has nothing above it and stays near 255.
    if (vertex.normal.y > 0.9f) {
      EXPECT_NEAR(vertex.color.g, vertex.position.y < 0.1f ? 110 : 255, 15);
    }
  }
}

TEST(ModelRecipe, FaultsNameTheirLine) {
  for (const char* shape :
       {"<Blob/>", "<Box sise='1'/>", "<Box part='glass'/>", "<Tube path='0 0 0' radius='1'/>",
        "<Skeleton><Object name='A'/></Skeleton><Box bones='B'/>"}) {
    // The cases are an unknown shape, a misspelt attribute, an unknown part, a path of one point
    // and a bone missing from the skeleton.
    EXPECT_THAT([&] { Model(shape); },
                ::testing::ThrowsMessage<ContentError>(::testing::StartsWith("recipe:2")))
        << shape;
  }
}

}  // namespace
}  // namespace zav::bake

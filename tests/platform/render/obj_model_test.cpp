/*
 * Writes small models to a temporary folder and loads them, checking which material library and
 * pictures are accepted and which input is refused.
 */
#include "platform/render/obj_model.h"

#include "platform/assets/resources.h"
#include "support/world_test.h"

namespace zav {
namespace {

// Names a library that the test does not write; the materials must come from the path given to the
// loader.
constexpr std::string_view kTriangle =
    "mtllib elsewhere.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl Paint\nf 1 2 3\n";

TEST(ObjModelTest, ReadsOnlyItsOwnLibraryAndOnlyPicturesInsideItsFolder) {
  TemporaryFolder folder;
  const std::string mod = folder.path() + "/mod";
  WriteWholeFile(mod + "/Model/Thing.obj", kTriangle);
  WriteWholeFile(mod + "/Model/own.png", "x");
  // This one exists, and the path with two steps up leads to it, so it must be turned down for
  // where it lies, not for being absent.
  WriteWholeFile(folder.path() + "/outside.png", "x");
  const std::pair<const char*, bool> pictures[] = {
      {"own.png", true}, {"../../outside.png", false}, {"/etc/hostname", false}};
  for (const auto& [picture, kept] : pictures) {
    WriteWholeFile(mod + "/Model/Thing.mtl", std::string("newmtl Paint\nKd 1 0 0\nmap_Kd ") + picture + "\n");
    std::string error;
    const std::optional<ObjModel> model =
        LoadObjModel(mod + "/Model/Thing.obj", mod + "/Model/Thing.mtl", mod, error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->materials.size(), 1u);
    EXPECT_EQ(model->materials[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(!model->materials[0].picture.empty(), kept) << picture;
    EXPECT_EQ(model->mesh.parts.at(0).size(), 3u);
  }
}

TEST(ObjModelTest, RefusesAFaultyOrHugeModel) {
  TemporaryFolder folder;
  // One vertex, but a face that asks for numbers 2 and 9.
  WriteWholeFile(folder.path() + "/Bad.obj", "v 0 0 0\nf 1 2 9\n");
  std::string error;
  EXPECT_FALSE(LoadObjModel(folder.path() + "/Bad.obj", "", folder.path(), error));
  WriteWholeFile(folder.path() + "/Big.obj", kTriangle);
  // The same text loads above, so here the limit of 10 bytes must be what refuses it.
  EXPECT_FALSE(LoadObjModel(folder.path() + "/Big.obj", "", folder.path(), error, {.bytes = 10}));
  EXPECT_FALSE(LoadObjModel(folder.path() + "/None.obj", "", folder.path(), error));
}

}  // namespace
}  // namespace zav

/*
 * Checks the small helpers behind the mod browser: shortened descriptions, kind labels and picture
 * sizes.
 */
#include "mods/browser/featured_mods.h"

#include "mods/browser/mod_pictures.h"
#include "support/world_test.h"

namespace zav {
namespace {

TEST(FeaturedModsTest, DescriptionsAreOneShortLine) {
  // Line breaks vanish without leaving a space, while runs of spaces shrink to one.
  EXPECT_EQ(reduce_string_lenght("  Fast\r\nand   loose \n"), "Fastand loose");
  // 47 characters and three dots make 50, the longest text left whole.
  EXPECT_EQ(reduce_string_lenght(std::string(120, 'x')), std::string(47, 'x') + "...");
  EXPECT_EQ(reduce_string_lenght(std::string(50, 'x')), std::string(50, 'x'));
  ZavModIo::Mod mod;
  EXPECT_EQ(ShortDescription(mod), "Check out this mod");
  mod.description_plaintext = std::string(120, 'y');
  EXPECT_EQ(ShortDescription(mod), std::string(47, 'y') + "...");
}

TEST(FeaturedModsTest, EngineSoundsShowAsSoundAndTheSafeTagGivesWay) {
  ZavModIo::Mod mod;
  mod.tags = {{"4 Stroke"}};
  EXPECT_EQ(KindLabel(mod, false), "Sound");
  mod.tags = {{"Safe"}, {"Map"}};
  EXPECT_EQ(KindLabel(mod, true), "Map");
  EXPECT_EQ(KindLabel(mod, false), "Safe");
}

TEST(ModPicturesTest, PicturesKeepTheirShapeInsideTheirBox) {
  EXPECT_EQ(FitInside(1000, 1000, 640, 360), Vec2(360, 360));
  EXPECT_EQ(FitInside(1920, 1080, 640, 360), Vec2(640, 360));
  // The width limits the scale to 200 / 1280, which gives a height of 112.5, returned as 112.
  EXPECT_EQ(FitInside(1280, 720, 200, 200), Vec2(200, 112));
  // Small pictures are enlarged, here by 1.25.
  EXPECT_EQ(FitInside(640, 360, 800, 450), Vec2(800, 450));
}

}  // namespace
}  // namespace zav

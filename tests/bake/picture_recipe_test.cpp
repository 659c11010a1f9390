/*
 * Paints small pictures from recipe markup and measures the pixels, by covered area or at chosen
 * points, and checks that the noise tiles.
 */
#include "bake/kit/picture_recipe.h"

#include <gtest/gtest.h>

#include "bake/kit/canvas.h"

namespace zav::bake {
namespace {

Image Paint(const std::string& figures) {
  // Ten units across 100 pixels make 100 pixels to a square unit, hence the division by 100 when
  // the area is summed.
  return PaintPicture(ParseMarkup("<Picture size='100' view='10'>" + figures + "</Picture>", "recipe"));
}

TEST(PictureRecipe, FiguresCoverTheirArea) {
  // Half of the ellipse lies outside the picture, the mirrored square counts twice, the line's
  // retraced stretch counts once, and the fade averages half of the full 100.
  const std::pair<const char*, float> cases[] = {
      {"<Rect rect='1.03 1.07 2.5 3.14'/>", 7.85f},
      {"<Ellipse position='0 5' size='4'/>", 2 * kPi},
      {"<Rect rect='0 0 2 2' rotation='30' position='3 3' mirror='5'/>", 8},
      {"<Line points='2 5, 8 5, 5 5' width='1'/>", 6.75f},
      {"<Fill clip='0 0 5 4'/><Rect rect='1 1 1 1' erase='true'/>", 19},
      {"<Fill from='0 0' to='10 0'/>", 50},
  };
  for (const auto& [figures, area] : cases) {
    float covered = 0;
    for (Pixel pixel : Paint(figures).pixels) covered += pixel.a / 255.0f / 100;
    EXPECT_NEAR(covered, area, 0.06f) << figures;
  }
}

TEST(PictureRecipe, MirroredTextStaysReadableAndKeepsItsHoles) {
  const Image image = Paint("<Text text='P' font='Bold' position='2.5 5' size='4' mirror='5'/>");
  for (int middle : {25, 75}) {
    // The stem is left of the middle in both copies, so the mirror moves the letter without
    // flipping it.
    EXPECT_EQ(image.At(middle - 12, 34).a, 255) << "the stem is on the left";
    EXPECT_EQ(image.At(middle + 12, 34).a, 0);
    EXPECT_EQ(image.At(middle, 57).a, 0) << "the bowl is open";
  }
}

TEST(PictureRecipe, NoiseTiles) {
  for (float y : {0.1f, 0.45f, 0.8f}) {
    EXPECT_NEAR(TilingNoise({0, y}, {5, 3}, 3), TilingNoise({0.9999f, y}, {5, 3}, 3), 0.01f);
  }
  // Noise that was the same everywhere would pass the check above, so it must also vary.
  EXPECT_NE(TilingNoise({0, 0}, {5, 3}), TilingNoise({0.4f, 0}, {5, 3}));
}

}  // namespace
}  // namespace zav::bake

/*
 * Bakes two kinds of picture: painted ones, written as PNG or JPEG, and colour tables, computed
 * pixel by pixel and written as PNG.
 */
#include "bake/kit/baker.h"
#include "bake/kit/picture_recipe.h"

namespace zav::bake {
namespace {

enum class Format { kPng, kJpeg };
// These names also become the file extensions in BakePicture, hence jpg.
constexpr std::string_view EnumNames(Format) { return "png jpg"; }

void BakePicture(const Markup& picture, Oven& oven) {
  const Format format = picture.Get("format", Format::kPng);
  const Image image = PaintPicture(picture);
  oven.Write(picture.Get("path") + "." + Print(format),
             format == Format::kPng ? EncodePng(image) : EncodeJpeg(image, 93));
}

// What PostEffects takes as a lookup: 16 squares of 16 x 16, red along x, green along y, blue from square to
// square.
void BakeColorTable(const Markup& table, Oven& oven) {
  constexpr int kSteps = 16;
  table.AllowOnly("path saturation gain lift");
  const float saturation = table.Get("saturation", 1.0f);
  const Vec3 gain = table.Get("gain", Vec3(1)), lift = table.Get("lift", Vec3());
  Image image(kSteps * kSteps, kSteps);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Dividing by 15 makes the last step exactly 1: pixel (37, 5) has red 5, green 5 and blue 2,
      // so about (0.33, 0.33, 0.13).
      const Vec3 plain = Vec3(x % kSteps, y, x / kSteps) / (kSteps - 1.0f);
      const float grey = Dot(plain, Vec3(0.3f, 0.59f, 0.11f));
      // A saturation of 0 leaves only grey; lift comes after gain, so gain does not scale it.
      const Vec3 graded = (grey + (plain - grey) * saturation) * gain + lift;
      image.At(x, y) = ToPixel({graded.x, graded.y, graded.z});
    }
  }
  oven.Write(table.Get("path") + ".png", EncodePng(image));
}

}  // namespace
}  // namespace zav::bake

int main(int argc, char** argv) {
  return zav::bake::RunBaker(
      argc, argv, {{"Picture", zav::bake::BakePicture}, {"ColorTable", zav::bake::BakeColorTable}});
}

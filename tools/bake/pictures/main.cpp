#include "bake/kit/baker.h"
#include "bake/kit/picture_recipe.h"

namespace zav::bake {
namespace {

enum class Format { kPng, kJpeg };
constexpr std::string_view EnumNames(Format) { return "png jpg"; }

void BakePicture(const Markup& picture, Oven& oven) {
  const Format format = picture.Get("format", Format::kPng);
  const Image image = PaintPicture(picture);
  oven.Write(picture.Get("path") + "." + Print(format),
             format == Format::kPng ? EncodePng(image) : EncodeJpeg(image, 93));
}

}  // namespace
}  // namespace zav::bake

int main(int argc, char** argv) {
  return zav::bake::RunBaker(argc, argv, {{"Picture", zav::bake::BakePicture}});
}

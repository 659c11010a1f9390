#include "bake/kit/baker.h"
#include "bake/kit/model_recipe.h"

namespace zav::bake {
namespace {

void BakeModel(const Markup& model, Oven& oven) {
  const std::string path = model.Get("path");
  oven.Write(path + ".glb", EncodeMesh(BuildModel(model)));
  if (model.Has("far")) oven.Write(path + "_Far.glb", EncodeMesh(BuildModel(model, Range::kFar)));
}

}  // namespace
}  // namespace zav::bake

int main(int argc, char** argv) { return zav::bake::RunBaker(argc, argv, {{"Model", zav::bake::BakeModel}}); }

/*
 * Bakes models: a Model recipe is built into a mesh and written as a .glb at its `path`.
 */
#include "bake/kit/baker.h"
#include "bake/kit/model_recipe.h"

namespace zav::bake {
namespace {

void BakeModel(const Markup& model, Oven& oven) {
  oven.Write(model.Get("path") + ".glb", EncodeMesh(BuildModel(model)));
}

}  // namespace
}  // namespace zav::bake

int main(int argc, char** argv) { return zav::bake::RunBaker(argc, argv, {{"Model", zav::bake::BakeModel}}); }

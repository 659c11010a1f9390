/*
 * Bakes sounds, tying three recipe tags to their functions.
 */
#include "bake/sounds/recipes.h"

int main(int argc, char** argv) {
  using namespace zav::bake;
  return RunBaker(argc, argv, {{"Effect", BakeEffect}, {"Engine", BakeEngine}, {"Music", BakeMusic}});
}

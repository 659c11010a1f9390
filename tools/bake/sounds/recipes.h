/*
 * Each of these turns one recipe element into one .wav file.
 */
#pragma once

#include "bake/kit/baker.h"

namespace zav::bake {

void BakeEffect(const Markup& recipe, Oven& oven);
void BakeEngine(const Markup& recipe, Oven& oven);
void BakeMusic(const Markup& recipe, Oven& oven);

}  // namespace zav::bake

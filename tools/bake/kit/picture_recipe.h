#pragma once

#include "platform/assets/image.h"
#include "platform/assets/markup.h"

namespace zav::bake {

// Paints a <Picture> (content/recipes/README.md).
Image PaintPicture(const Markup& picture);

}  // namespace zav::bake

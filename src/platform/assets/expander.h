#pragma once

#include "platform/assets/markup.h"

namespace zav {

class Resources;

// Works the templates, repeats, conditions, styles and ${values} of a file's root into plain elements.
Markup Expand(const Markup& root, Resources& resources);

}  // namespace zav

#pragma once

#include "platform/assets/markup.h"

namespace zav {

// Works what a <Use> says (attributes, components, objects, <Override> and <Remove>) into the expanded
// roots of its template.
void ApplyUse(Markup use, std::vector<Markup>& roots);

}  // namespace zav

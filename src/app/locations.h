#pragma once

#include <string>
#include <vector>

namespace zav {

// Where this build finds its hand-written and its baked content.
std::vector<std::string> ContentFolders();
std::string Version();

}  // namespace zav

#pragma once

#include <string>

namespace zav {

class Resources;

// Our own list of words that chat lines may not carry, in the content file "Chat/Words.txt", one a line.
namespace WordFilter {

// Each listed word, in any case and as a whole word, becomes as many "*".
std::string ReplaceAll(Resources& resources, const std::string& text);

}  // namespace WordFilter

}  // namespace zav

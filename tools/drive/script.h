#pragma once

#include <string>
#include <vector>

namespace zav::drive {

struct Line {
  std::string where;  // "file:number"
  std::string text;
  std::vector<std::string> words;  // The command and its arguments, without their quotes.
};

// The lines of a script ("-" is standard input), with those of the scripts it includes in their places.
// Throws std::runtime_error.
std::vector<Line> ReadScript(const std::string& file);

}  // namespace zav::drive

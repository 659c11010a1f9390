/*
 * Reads a script into one flat list of lines, with included scripts already unfolded in their
 * places. ReadScript starts Append at depth zero, and Append calls itself for each include, adding
 * to the same list. Each line keeps the file and number it came from, and blank lines and comments
 * are dropped.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <iostream>
#include <iterator>

#include "platform/assets/resources.h"
#include "platform/assets/text.h"

namespace zav::drive {
namespace {

constexpr int kDeepestInclude = 16;

// Expects the opening quote at the front of the rest, and cuts the rest off just behind the
// closing one.
std::string TakeQuoted(std::string_view& rest, const std::string& where) {
  std::string word;
  for (size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return word;
    }
    const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
    // A backslash makes the next character literal, so \" does not end the word; only \n stands
    // for something else, a line break.
    i += escaped;
    word += escaped && rest[i] == 'n' ? '\n' : rest[i];
  }
  throw std::runtime_error(where + ": a quote is not closed");
}

std::vector<std::string> SplitWords(std::string_view rest, const std::string& where) {
  std::vector<std::string> words;
  // A # opens a comment only where a word would begin; in "a#b" it is part of the word.
  while (!(rest = Trim(rest)).empty() && rest.front() != '#') {
    if (rest.front() == '"') {
      words.push_back(TakeQuoted(rest, where));
    } else {
      rest.remove_prefix(words.emplace_back(rest.substr(0, rest.find_first_of(" \t"))).size());
    }
  }
  return words;
}

void Append(const std::string& file, int depth, std::vector<Line>& lines) {
  const std::optional<std::string> script =
      file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadWholeFile(file);
  if (!script) throw std::runtime_error("cannot read " + file);
  if (depth > kDeepestInclude) throw std::runtime_error(file + " includes itself");
  int number = 0;
  for (std::string_view text : Split(*script, '\n')) {
    Line line{fmt::format("{}:{}", file, ++number), std::string(Trim(text))};
    line.words = SplitWords(text, line.where);
    if ((line.words.size() == 2 || line.words.size() == 3) && line.words[0] == "include") {
      // "tests/ride.txt" gives "tests/". Without a slash rfind returns npos, which plus one is 0,
      // so the folder is empty.
      const std::string folder = line.words[1].starts_with('/') ? "" : file.substr(0, file.rfind('/') + 1);
      int times = 1;
      if (line.words.size() == 3 && !ToNumber(line.words[2]))
        throw std::runtime_error(line.where + ": not a count");
      if (line.words.size() == 3) times = static_cast<int>(*ToNumber(line.words[2]));
      // The whole file is read and added again for each time; a count of 0 adds nothing.
      for (int i = 0; i < times; ++i) Append(folder + line.words[1], depth + 1, lines);
    } else if (!line.words.empty()) {
      // A file that a line hands to the game lies beside its script, as included scripts do.
      if (line.words[0] == "put-file" && line.words.size() == 3 && !line.words[1].starts_with('/'))
        line.words[1] = file.substr(0, file.rfind('/') + 1) + line.words[1];
      lines.push_back(std::move(line));
    }
  }
}

}  // namespace

std::vector<Line> ReadScript(const std::string& file) {
  std::vector<Line> lines;
  Append(file, 0, lines);
  return lines;
}

}  // namespace zav::drive

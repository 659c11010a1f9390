/*
 * Masks listed words by cutting a line into runs of letters and digits and looking up each run in
 * a set read from the content.
 */
#include "multiplayer/chat/word_filter.h"

#include <set>

#include "platform/assets/resources.h"
#include "platform/assets/text.h"

namespace zav::WordFilter {
namespace {

// Digits belong to a word, so a listed "abc" leaves "abc1" alone. The cast matters because isalnum
// is undefined for negative values.
bool IsLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::set<std::string> ReadWords(Resources& resources) {
  std::set<std::string> words;
  const std::optional<std::string> file = resources.FindFile("Chat/Words", ".txt");
  if (!file) return words;
  std::string word;
  // The added newline ends a last line that has none of its own.
  for (const char c : ReadWholeFile(*file).value_or("") + "\n") {
    if (c == '\n') {
      if (!word.empty() && word[0] != '#') words.insert(ToLower(Trim(word)));
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  return words;
}

}  // namespace

std::string ReplaceAll(Resources& resources, const std::string& text) {
  // Read at the first call and kept until the program ends.
  static const std::set<std::string> words = ReadWords(resources);
  std::string out = text;
  for (size_t start = 0; start < out.size();) {
    if (!IsLetter(out[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < out.size() && IsLetter(out[end])) ++end;
    if (words.contains(ToLower(std::string_view(out).substr(start, end - start))))
      std::fill(out.begin() + static_cast<ptrdiff_t>(start), out.begin() + static_cast<ptrdiff_t>(end), '*');
    start = end;
  }
  return out;
}

}  // namespace zav::WordFilter

/*
 * Compares names piece by piece, reading runs of digits as numbers. Parts splits a name once and
 * keeps the result in table, and Compare walks two such splits until PartCompare settles the first
 * pieces that differ.
 */
#include "shell/environment/natural_sort_comparer.h"

#include "platform/assets/text.h"

namespace zav {

// Words and numbers in turn, beginning and ending with a word, which may be empty.
const std::vector<std::string>& NaturalSortComparer::Parts(const std::string& text) {
  std::vector<std::string>& parts = table[text];
  if (!parts.empty()) return parts;
  parts.emplace_back();
  for (char letter : ReplaceAll(text, " ", "")) {
    // Words sit at even indexes, so an even count means that the last part is a number: "Map 10b"
    // becomes "Map", "10", "b".
    const bool in_number = parts.size() % 2 == 0;
    if (in_number != (letter >= '0' && letter <= '9')) parts.emplace_back();
    parts.back() += letter;
  }
  if (parts.size() % 2 == 0) parts.emplace_back();
  return parts;
}

int NaturalSortComparer::PartCompare(const std::string& left, const std::string& right) {
  const std::optional<int> a = ToInt(left), b = ToInt(right);
  return a && b ? (*a > *b) - (*a < *b) : (left > right) - (left < right);
}

int NaturalSortComparer::Compare(const std::string& x, const std::string& y) {
  // Adding to a std::map leaves references to its other entries valid, so first survives the
  // second call.
  const std::vector<std::string>&first = Parts(x), &second = Parts(y);
  const int sign = isAscending ? 1 : -1;
  for (size_t i = 0; i < first.size() && i < second.size(); ++i) {
    if (first[i] != second[i]) return sign * PartCompare(first[i], second[i]);
  }
  return sign * ((first.size() < second.size()) - (first.size() > second.size()));
}

}  // namespace zav

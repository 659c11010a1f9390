#pragma once

#include <map>
#include <string>
#include <vector>

namespace zav {

// Orders names so that "Map 2" comes before "Map 10". It is no strict order ("02" ties with "2" whatever
// follows), so it must not be handed to the standard sorts.
class NaturalSortComparer {
 public:
  explicit NaturalSortComparer(bool ascending = true) : isAscending(ascending) {}

  const bool isAscending;

  // Negative, zero or positive.
  int Compare(const std::string& x, const std::string& y);
  static int PartCompare(const std::string& left, const std::string& right);
  void Dispose() { table.clear(); }

  // By insertion, which is safe with any comparison.
  template <class Items, class NameOf>
  void Sort(Items& items, NameOf name_of) {
    for (size_t placed = 1; placed < items.size(); ++placed) {
      for (size_t i = placed; i > 0 && Compare(name_of(items[i]), name_of(items[i - 1])) < 0; --i) {
        std::swap(items[i], items[i - 1]);
      }
    }
  }

 private:
  const std::vector<std::string>& Parts(const std::string& text);

  std::map<std::string, std::vector<std::string>> table;
};

}  // namespace zav

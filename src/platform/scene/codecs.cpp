/*
 * Takes apart the short notations that the field codecs accept: dotted paths, letters for numbers,
 * list indexes and "#" ordinals.
 */
#include "platform/scene/codecs.h"

#include "platform/assets/text.h"

namespace zav::codecs {

std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  const size_t dot = path.find('.');
  return {path.substr(0, dot), dot == path.npos ? "" : path.substr(dot + 1)};
}

std::string PickNumber(std::string printed, std::string_view path) {
  if (path.empty()) return printed;
  // Position modulo 4 makes "g", at 5, mean the same number as "y", at 1. A run such as "yz" is
  // found as well, so the length is checked below.
  const size_t letter = std::string_view("xyzwrgba").find(path);
  const auto numbers = Words(printed);
  if (path.size() != 1 || letter == path.npos || letter % 4 >= numbers.size()) {
    throw std::invalid_argument(fmt::format("\"{}\" has no \"{}\"", printed, path));
  }
  return std::string(numbers[letter % 4]);
}

size_t CheckedIndex(std::string_view text, size_t size) {
  const int index = ToInt(text).value_or(-1);
  if (index < 0 || static_cast<size_t>(index) >= size) ThrowBadIndex(index, size);
  return index;
}

std::pair<std::string_view, int> SplitOrdinal(std::string_view text) {
  // The last mark counts, so "A#B#2" gives "A#B" and 2. An unreadable number gives -1, for the
  // caller to refuse.
  const size_t mark = text.rfind('#');
  if (mark == text.npos) return {text, 0};
  return {text.substr(0, mark), ToInt(text.substr(mark + 1)).value_or(-1)};
}

void ThrowNoComponent(const Object& object, const std::type_info& type) {
  throw std::invalid_argument(fmt::format("\"{}\" has no {}", object.Path(), ComponentType::Of(type).name));
}

std::string ElementValue(const Markup& element) {
  element.AllowOnly("value");
  return element.Get("value", element.text);
}

}  // namespace zav::codecs

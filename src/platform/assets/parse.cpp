/*
 * Turns the text of content files into typed values and prints values back as text. The compound
 * overloads cut their text with Words or ListItems and pass each piece to a simpler Parse, down to
 * ToInt and ToNumber. Text of the wrong form ends in Reject, whose message quotes the piece that
 * failed, which may be shorter than the whole value.
 */
#include "platform/assets/parse.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "platform/assets/text.h"

namespace zav {
namespace {

// Callers count on this never returning: they read `*number` straight after the check.
[[noreturn]] void Reject(std::string_view text, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
}

template <int N>
void ParseVector(std::string_view text, glm::vec<N, float>& value) {
  const auto words = Words(text);
  if (words.size() != 1 && words.size() != N) Reject(text, fmt::format("{} numbers", N));
  // A single word serves every component, so "2" read as a Vec3 gives 2 2 2.
  for (int i = 0; i < N; ++i) Parse(words[words.size() == 1 ? 0 : i], value[i]);
}

// The text must start with '#', which is skipped unseen.
Color ParseHexColor(std::string_view text) {
  unsigned bits = 0;
  const char* last = text.data() + text.size();
  // The length test also catches a lone "#", where no digit is read yet the end is reached, and
  // runs of digits too long for `bits`.
  if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last ||
      (text.size() != 7 && text.size() != 9)) {
    Reject(text, "a colour");
  }
  // In "#11223380" the upper bits give 0x112233 and the last byte 0x80, an alpha of 128 / 255,
  // about 0.5.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.0f);
}

}  // namespace

void Parse(std::string_view text, bool& value) {
  if (text != "true" && text != "false" && text != "1" && text != "0") Reject(text, "true or false");
  value = text == "true" || text == "1";
}

void Parse(std::string_view text, int& value) {
  const std::optional<int> number = ToInt(text);
  if (!number) Reject(text, "a whole number");
  value = *number;
}

void Parse(std::string_view text, double& value) {
  const std::optional<double> number = ToNumber(text);
  if (!number) Reject(text, "a number");
  value = *number;
}

void Parse(std::string_view text, float& value) {
  double number = 0;
  Parse(text, number);
  value = static_cast<float>(number);
}

void Parse(std::string_view text, std::string& value) { value = text; }
void Parse(std::string_view text, Vec2& value) { ParseVector(text, value); }
void Parse(std::string_view text, Vec3& value) { ParseVector(text, value); }
void Parse(std::string_view text, Vec4& value) { ParseVector(text, value); }

// Angles are read as a Vec3, so a single number sets all three.
void Parse(std::string_view text, Quat& value) {
  Vec3 degrees;
  if (text != "none") Parse(text, degrees);
  value = text == "none" ? Quat::None() : Quat::Euler(degrees);
}

void Parse(std::string_view text, Color& value) {
  // Blanks must go first, since ParseHexColor counts characters.
  text = Trim(text);
  if (text.starts_with('#')) {
    value = ParseHexColor(text);
    return;
  }
  // Read as a list, so "1 0 0" and "1, 0, 0" both fit; without a fourth number alpha is 1.
  std::vector<float> numbers;
  Parse(text, numbers);
  if (numbers.size() != 3 && numbers.size() != 4) Reject(text, "a colour");
  value = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
}

void Parse(std::string_view text, Rect& value) {
  Vec4 numbers;
  Parse(text, numbers);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

// Points are not plain numbers, so only commas part them: "0 0.7, 1 0.9" gives two points.
void Parse(std::string_view text, Curve& value) {
  std::vector<Vec2> points;
  Parse(text, points);
  value = Curve(std::move(points));
}

std::string Print(bool value) { return value ? "true" : "false"; }
std::string Print(int value) { return std::to_string(value); }
// The format "{}" writes the shortest text that reads back as the same float.
std::string Print(float value) { return fmt::format("{}", value); }
std::string Print(double value) { return fmt::format("{}", value); }
std::string Print(const std::string& value) { return value; }
std::string Print(Vec2 value) { return fmt::format("{} {}", value.x, value.y); }
std::string Print(Vec3 value) { return fmt::format("{} {} {}", value.x, value.y, value.z); }
std::string Print(Vec4 value) { return fmt::format("{} {} {} {}", value.x, value.y, value.z, value.w); }
std::string Print(const Quat& value) { return value.IsNone() ? "none" : Print(value.EulerAngles()); }
std::string Print(const Color& value) { return Print(Vec4(value.r, value.g, value.b, value.a)); }
std::string Print(const Rect& value) { return Print(Vec4(value.x, value.y, value.width, value.height)); }

std::string Print(const Curve& value) {
  std::string text;
  for (Vec2 point : value.points()) text.append(text.empty() ? "" : ", ").append(Print(point));
  return text;
}

// A name's place in the list is the enum's number: in "none radial", "Radial" gives 1. The names
// must therefore stand in the order of the enumerators.
int IndexOfName(std::string_view names, std::string_view name) {
  const auto words = Words(names);
  const auto found = std::ranges::find_if(words, [&](auto word) { return EqualsIgnoringCase(word, name); });
  if (found == words.end()) Reject(name, fmt::format("one of: {}", names));
  return static_cast<int>(found - words.begin());
}

// An index outside the names is printed as a number.
std::string NameAtIndex(std::string_view names, int index) {
  const auto words = Words(names);
  return index >= 0 && index < std::ssize(words) ? std::string(words[index]) : Print(index);
}

// The items are views into `text`, which must outlive them.
std::vector<std::string_view> ListItems(std::string_view text, bool plain_numbers) {
  if (Trim(text).empty()) return {};
  // A single comma makes commas the only separator: "1 2, 3" gives the items "1 2" and "3".
  if (plain_numbers && text.find(',') == text.npos) return Words(text);
  std::vector<std::string_view> items = Split(text, ',');
  for (std::string_view& item : items) item = Trim(item);
  if (items.back().empty()) items.pop_back();  // A repeat may leave a comma at the end.
  return items;
}

}  // namespace zav

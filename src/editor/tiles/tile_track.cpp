/*
 * Turns a grid layout into text and back, in two forms that go by position alone: line n of a
 * track file, or digit pair n of a level ID, belongs to cell n. Write and Read handle the file
 * form, and Read hands back the cells before a bad line together with the reason it stopped.
 * LevelId and ParseLevelId are all or nothing.
 */
#include "editor/tiles/tile_track.h"

#include <charconv>

#include <fmt/format.h>

namespace zav::tile_track {
namespace {

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole text must be one number: "12x" fails because parsing stops before the end, and a value
// too large for int fails too. from_chars accepts no leading plus sign, so it is removed first.
std::optional<int> Decimal(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Fields after the second are ignored: "3,1,7" gives block 3, turn 1.
std::optional<Cell> ReadLine(std::string_view line) {
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::string_view rest = line.substr(comma + 1);
  const auto prefab = Decimal(line.substr(0, comma));
  const auto orientation = Decimal(rest.substr(0, rest.find(',')));
  if (!prefab || !orientation) return std::nullopt;
  return Cell{*prefab, *orientation};
}

bool IsDigit(int value) { return value >= 0 && value <= 9; }

}  // namespace

std::string Extension(int theme) { return theme == 0 ? ".zavtrack" : ".zavtracksx"; }

std::string Write(std::span<const Cell> cells) {
  std::string text;
  for (const Cell& cell : cells) text += fmt::format("{},{}\n", cell.prefab, cell.orientation);
  return text;
}

ReadResult Read(std::string_view text, size_t cell_count) {
  ReadResult result;
  for (size_t line_number = 0; !text.empty() && result.cells.size() < cell_count; ++line_number) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Trimmed removes only spaces and tabs, so with the carriage return left on, "3,1\r" would not
    // count as two numbers.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::optional<Cell> cell = ReadLine(line);
    if (!cell) {
      result.error =
          fmt::format("line {} is not two numbers apart by a comma: \"{:.40}\"", line_number + 1, line);
      break;
    }
    result.cells.push_back(*cell);
  }
  return result;
}

std::optional<std::string> LevelId(std::span<const Cell> cells) {
  std::string id;
  for (const Cell& cell : cells) {
    if (!IsDigit(cell.prefab) || !IsDigit(cell.orientation)) return std::nullopt;
    id += static_cast<char>('0' + cell.prefab);
    id += static_cast<char>('0' + cell.orientation);
  }
  return id;
}

std::optional<std::vector<Cell>> ParseLevelId(std::string_view id, size_t cell_count) {
  // Must come first: the loop indexes id without a bounds check.
  if (id.size() < 2 * cell_count) return std::nullopt;
  std::vector<Cell> cells;
  for (size_t i = 0; i < cell_count; ++i) {
    const int prefab = id[2 * i] - '0', orientation = id[2 * i + 1] - '0';
    if (!IsDigit(prefab) || !IsDigit(orientation)) return std::nullopt;
    cells.push_back({prefab, orientation});
  }
  return cells;
}

bool IsSafeName(std::string_view name) {
  // The length of 3 puts the null character in the set; without it the literal would end there.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace zav::tile_track

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The tile editor's two ways of keeping a layout: the track file, one "template,orientation" line for
// each cell, and the level ID, two digits for each cell.
namespace zav::tile_track {

struct Cell {
  int prefab = 0;       // The block template; 0 is the empty block.
  int orientation = 0;  // Quarter turns. Other values are kept, and leave the block unturned.
};

inline constexpr const char* kOwnFolder = "TrackEditor";
inline constexpr const char* kDownloadFolder = "TrackEditor_Downloaded";
inline constexpr size_t kLargestFile = 1 << 20;  // Bytes; a track file of the largest grid is a few hundred.

// ".zavtrack" for the motocross blocks of theme 0, ".zavtracksx" for any other theme.
std::string Extension(int theme);

std::string Write(std::span<const Cell> cells);

struct ReadResult {
  std::vector<Cell> cells;  // One for each line that was used, in order.
  std::string error;        // Why the line after them stopped the reading; empty if none did.
};
// Reads at most `cell_count` lines; later lines are skipped.
ReadResult Read(std::string_view text, size_t cell_count);

// Empty when a cell holds a value that one digit cannot carry.
std::optional<std::string> LevelId(std::span<const Cell> cells);
// Empty unless the first two characters for each cell are digits. Characters after them are ignored.
std::optional<std::vector<Cell>> ParseLevelId(std::string_view id, size_t cell_count);

// A typed track name becomes a file name: it must not be empty, ".", ".." or hold a folder separator.
bool IsSafeName(std::string_view name);

}  // namespace zav::tile_track

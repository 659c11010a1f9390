/*
 * Checks the two text forms of a tile track, a file with one line per cell and a compact level id,
 * along with the rule for file names.
 */
#include "editor/tiles/tile_track.h"

#include <gtest/gtest.h>

namespace zav::tile_track {
namespace {

TEST(TileTrackTest, AFileHasALineForEachCellAndReadsBackWithinTheGrid) {
  const std::vector<Cell> cells = {{0, 0}, {3, 1}, {12, 5}};
  EXPECT_EQ(Write(cells), "0,0\n3,1\n12,5\n");

  // The limit of 3 drops the fourth line without an error; carriage returns, further fields and
  // spaces around numbers are tolerated.
  const ReadResult read = Read("0,0\r\n3,1,extra\n 12 , 5\n7,7\n", 3);
  EXPECT_EQ(read.error, "");
  ASSERT_EQ(read.cells.size(), 3);
  EXPECT_EQ(read.cells[1].prefab, 3);
  EXPECT_EQ(read.cells[2].prefab, 12);
  EXPECT_EQ(read.cells[2].orientation, 5);
  EXPECT_EQ(Read("1,1\n", 3).cells.size(), 1);
}

TEST(TileTrackTest, ALineThatIsNotTwoNumbersStopsTheReadingThere) {
  // Each text has a good first line and a bad second, so one cell survives and a good third line
  // is never reached. 99999999999 fails because it does not fit an int.
  for (const std::string_view text :
       {"1,1\n2\n3,3\n", "1,1\n2,", "1,1\nx,1\n", "1,1\n\n3,3\n", "1,1\n2,99999999999\n", "1,1\n2,1.5\n"}) {
    const ReadResult read = Read(text, 5);
    EXPECT_EQ(read.cells.size(), 1) << text;
    EXPECT_NE(read.error, "") << text;
  }
}

TEST(TileTrackTest, ALevelIdCarriesTwoDigitsACell) {
  const std::vector<Cell> cells = {{0, 0}, {9, 3}, {4, 1}};
  // Prefab then orientation, one digit each: 00, 93, 41. A value of 10 or -1 has no single digit,
  // so there is no id at all.
  EXPECT_EQ(LevelId(cells), "009341");
  EXPECT_EQ(LevelId(std::vector<Cell>{{10, 0}}), std::nullopt);
  EXPECT_EQ(LevelId(std::vector<Cell>{{1, -1}}), std::nullopt);

  const auto parsed = ParseLevelId("009341 and more", 3);
  ASSERT_TRUE(parsed);
  EXPECT_EQ((*parsed)[1].prefab, 9);
  EXPECT_EQ((*parsed)[1].orientation, 3);
  for (const std::string_view refused : {"00934", "", "0093a1", "00-341", "00 341"}) {
    EXPECT_EQ(ParseLevelId(refused, 3), std::nullopt) << refused;
  }
}

TEST(TileTrackTest, OnlyANameThatStaysAFileNameIsSafe) {
  for (const std::string_view name : {"Oval", "my track 2", "a.b", "..a"})
    EXPECT_TRUE(IsSafeName(name)) << name;
  using namespace std::string_view_literals;
  // The sv suffix keeps the full length of the name with a null inside; as a plain C string it
  // would end at "a" and be accepted.
  for (const std::string_view name : {""sv, "."sv, ".."sv, "../x"sv, "a/b"sv, "a\\b"sv, "a\0b"sv}) {
    EXPECT_FALSE(IsSafeName(name)) << name;
  }
}

}  // namespace
}  // namespace zav::tile_track

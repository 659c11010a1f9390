/*
 * Writes small levels to bytes and reads them back, then damages the bytes to see that the reader
 * throws instead of returning a level. The damage is done at fixed offsets worked out from the
 * layout, so a change to the format or to the sample level moves them. Blocks of older versions
 * are put together field by field with the byte writer, in the order the reader takes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "editor/level_editor/save/le_level_blocks.h"

namespace zav {
namespace {

// A level with one terrain, two objects and a link. The second object has no colour, so both forms
// of an object are written.
LE_LevelDataBlock SmallLevel() {
  LE_LevelDataBlock level;
  LE_TerrainBlock terrain{.m_heightmapResolution = 17, .m_size = Vec3(64, 20, 64)};
  terrain.m_heights.resize(17 * 17);
  // Rises from 0 to 1 along each row of 17 in sixteenths, which a float holds exactly, so heights
  // can be compared for equality.
  for (size_t i = 0; i < terrain.m_heights.size(); ++i) terrain.m_heights[i] = (i % 17) / 16.0f;
  terrain.m_alphamapResolution = terrain.m_alphamapWidth = terrain.m_alphamapHeight = 4;
  terrain.m_layerTextures = {0, 3};
  // Two layers on 4 by 4 cells make 32 weights.
  terrain.m_weights.assign(4 * 4 * 2, 0.5f);
  level.m_terrains.push_back(terrain);
  level.m_objects.push_back({.m_UID = 7,
                             .m_resourcePath = "Objects/Ramps/Ramp",
                             .m_position = Vec3(1, 2, 3),
                             .m_rotation = Quat::Euler(0, 90, 0),
                             .m_scale = Vec3(2),
                             .m_isRigidbodySleepingStart = true,
                             .m_isWithColorProperty = true,
                             .m_color = {1, 0.5f, 0.25f, 1},
                             .m_variationIndex = 2});
  level.m_objects.push_back(
      {.m_UID = 9, .m_resourcePath = "Objects/Spawn/Spawn Point", .m_variationIndex = 0});
  level.m_snapLinks = {{"7_0", 9}};
  return level;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// Overwrites four bytes where they stand and never lengthens the text, so at + 4 must lie within
// it. Copying bytes lets the offset be odd.
void PutFloat(std::string& bytes, size_t at, float value) { std::memcpy(bytes.data() + at, &value, 4); }
void PutInt(std::string& bytes, size_t at, int32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

TEST(LevelFile, AnEmptyLevelIsVersionAndThreeZeroCounts) {
  // One byte of version and three counts of four bytes make 13; the meta block has two counts and
  // so 9.
  EXPECT_EQ(WriteLevelData({}), Bytes({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(WriteLevelMeta({}), Bytes({3, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(LevelFile, ALevelReadsBackAsItWasWritten) {
  const LE_LevelDataBlock level = SmallLevel();
  const LE_LevelDataBlock read = ReadLevelData(WriteLevelData(level));
  ASSERT_EQ(read.m_terrains.size(), 1u);
  EXPECT_EQ(read.m_terrains[0].m_heights, level.m_terrains[0].m_heights);
  EXPECT_EQ(read.m_terrains[0].m_layerTextures, level.m_terrains[0].m_layerTextures);
  EXPECT_EQ(read.m_terrains[0].m_weights, level.m_terrains[0].m_weights);
  ASSERT_EQ(read.m_objects.size(), 2u);
  EXPECT_EQ(read.m_objects[0].m_UID, 7);
  EXPECT_EQ(read.m_objects[0].m_resourcePath, "Objects/Ramps/Ramp");
  EXPECT_EQ(read.m_objects[0].m_position, Vec3(1, 2, 3));
  EXPECT_EQ(read.m_objects[0].m_color, (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(read.m_objects[0].m_variationIndex, 2);
  EXPECT_FALSE(read.m_objects[1].m_isWithColorProperty);
  EXPECT_EQ(read.m_snapLinks, level.m_snapLinks);

  LE_LevelMetaBlock meta{.m_metaData = {{"a", "b"}}, .m_levelIconPng = std::string(300, 'x')};
  const LE_LevelMetaBlock meta_read = ReadLevelMeta(WriteLevelMeta(meta), true);
  EXPECT_EQ(meta_read.m_metaData, meta.m_metaData);
  EXPECT_EQ(meta_read.m_levelIconPng, meta.m_levelIconPng);
  // With false the reader leaves the icon out, though the bytes hold it.
  EXPECT_TRUE(ReadLevelMeta(WriteLevelMeta(meta), false).m_levelIconPng.empty());
}

TEST(LevelFile, EveryShortenedBlockIsRefused) {
  const std::string whole = WriteLevelData(SmallLevel());
  // Stops one short of the whole, which is the one length that must read.
  for (size_t length = 0; length < whole.size(); ++length)
    EXPECT_THROW(ReadLevelData(std::string_view(whole).substr(0, length)), LE_ReadError) << length;
}

TEST(LevelFile, CountsAndNumbersThatCannotBeAreRefusedBeforeAnythingIsHeld) {
  const std::string empty = WriteLevelData({});
  const std::string level = WriteLevelData(SmallLevel());
  // Version, terrain count, then the terrain with 17 * 17 * 4 = 1156 bytes of heights: the object
  // count stands at 1337 and the first object at 1341. The heights begin at 1 + 4 + 4 + 12 + 8 =
  // 29, so offset 33 is the second of them.
  const size_t objects_at = 1 + 4 + (4 + 12 + 8 + 17 * 17 * 4 + 16 + 8 + 4 * 4 * 2 * 4);
  const size_t first_object = objects_at + 4;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::pair<const char*, std::function<void(std::string&)>>> cases = {
      {"a billion terrains", [](std::string& b) { PutInt(b, 1, 1'000'000'000); }},
      {"negative objects", [](std::string& b) { PutInt(b, 5, -1); }},
      {"more objects than bytes", [&](std::string& b) { PutInt(b, objects_at, 100000); }},
      {"resolution not a power of two plus one", [](std::string& b) { PutInt(b, 5, 18); }},
      {"a terrain size that is not a number", [&](std::string& b) { PutFloat(b, 9, nan); }},
      {"an endless height", [](std::string& b) { PutFloat(b, 33, std::numeric_limits<float>::infinity()); }},
      {"a UID with no room above it", [&](std::string& b) { PutInt(b, first_object, 2147483647); }},
      {"a text longer than the block",
       [&](std::string& b) {
         // The text's length follows the UID's four bytes; these values claim far more than the
         // block holds.
         for (int i = 0; i < 3; ++i) b[first_object + 4 + i] = static_cast<char>(0xff);
         b[first_object + 7] = 0x0f;
       }},
  };
  for (const auto& [what, spoil] : cases) {
    // Bytes 5 to 8 are the object count only when there is no terrain; in the full level they are
    // the terrain's resolution. The case's wording picks the level, so take care when renaming
    // one.
    std::string bytes = std::string(what).starts_with("negative") ? empty : level;
    spoil(bytes);
    EXPECT_THROW(ReadLevelData(bytes), LE_ReadError) << what;
  }
}

TEST(LevelFile, OlderVersionsReadWithoutTheFieldsTheyLacked) {
  // Version 2: an object without its variation.
  LE_ByteWriter two;
  two.Byte(2);
  two.Int32(0);
  two.Int32(1);
  two.Int32(5);
  two.String("Objects/Nature/Rock");
  two.Vector(Vec3(1));
  two.Rotation(Quat());
  two.Vector(Vec3(1));
  // The sleeping flag and the colour flag; as the second is false, no colour follows.
  two.Bool(false);
  two.Bool(false);
  two.Int32(0);
  const LE_LevelDataBlock read = ReadLevelData(two.bytes());
  ASSERT_EQ(read.m_objects.size(), 1u);
  EXPECT_EQ(read.m_objects[0].m_UID, 5);
  // -1 stands for a variation the file did not give, since 0 is a real one.
  EXPECT_EQ(read.m_objects[0].m_variationIndex, -1);

  // Version 1: no UID, no sleeping flag, no snap links.
  LE_ByteWriter one;
  one.Byte(1);
  one.Int32(0);
  one.Int32(1);
  one.String("Objects/Nature/Pine");
  one.Vector(Vec3(2));
  one.Rotation(Quat());
  one.Vector(Vec3(1));
  // The only flag in this version: true, so a colour must follow.
  one.Bool(true);
  one.Colour({0, 1, 0, 1});
  const LE_LevelDataBlock old = ReadLevelData(one.bytes());
  ASSERT_EQ(old.m_objects.size(), 1u);
  EXPECT_EQ(old.m_objects[0].m_resourcePath, "Objects/Nature/Pine");
  EXPECT_EQ(old.m_objects[0].m_color.g, 1);

  // An unknown version is logged and read as the newest.
  std::string later = WriteLevelData({});
  // The version is the first byte. It is kept as read, not replaced by the newest number.
  later[0] = 9;
  EXPECT_EQ(ReadLevelData(later).m_version, 9);
}

}  // namespace
}  // namespace zav

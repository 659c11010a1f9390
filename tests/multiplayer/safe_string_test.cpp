/*
 * Compares cleaned names and mod paths in full with the strings expected of them.
 */
#include "multiplayer/rooms/safe_string.h"

#include <gtest/gtest.h>

namespace zav::SafeString {
namespace {

TEST(SafeStringTest, NamesKeepOnlyPlainCharacters) {
  EXPECT_EQ(Sanitize("", 2), "null");
  EXPECT_EQ(Sanitize("a/b*c d-e_f", 100), "a_b_c d-e_f");
  // The ë costs one underscore and the flag two, which matches counting in UTF-16 units and not in
  // UTF-8 bytes.
  EXPECT_EQ(Sanitize("Zoë 🏁!", 100), "Zo_ ___");
  EXPECT_EQ(Sanitize("abcdef", 4), "abcd");
}

TEST(SafeStringTest, PathsCannotClimb) {
  EXPECT_EQ(SanitizeModPath(""), std::nullopt);
  EXPECT_EQ(SanitizeModPath("..\\..\\mods//a b,c.zavlevel"), "/mods/a b,c.zavlevel");
  EXPECT_EQ(SanitizeModPath("a/.*./b...c"), "a/b.c");
}

}  // namespace
}  // namespace zav::SafeString

/*
 * Pins down the conventions of the maths and text helpers with worked values: which way turns go,
 * how angles wrap, what counts as crossing a triangle, and how strictly text is cut and parsed.
 */
#include <gmock/gmock.h>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace zul {
namespace {

TEST(Math, PositiveTurnsGoRightAndNoseDown) {
  EXPECT_TRUE(same(fromEuler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(same(fromEuler({90, 0, 0}) * kForward, -kUp));
  EXPECT_TRUE(same(lookRotation({3, 4, 0}) * kForward, {0.6f, 0.8f, 0}));
  // A zero direction points nowhere, so the given fallback comes back unchanged.
  EXPECT_EQ(lookRotation({}, fromEuler({0, 30, 0})), fromEuler({0, 30, 0}));
}

TEST(Math, EulerAnglesReadBackInAFullCircle) {
  EXPECT_LT(glm::distance(toEuler(fromEuler({-30, -100, 20})), Vec3(330, 260, 20)), 1e-3f);
  // At a pitch of 90 degrees, yaw and roll turn about the same line, so this case is less exact
  // and gets a wider tolerance.
  EXPECT_LT(glm::distance(toEuler(fromEuler({90, 40, 0})), Vec3(90, 40, 0)), 1e-2f);
  // The short way from 350 to 10 is +20, and half of it gives 360, not wrapped to 0. Below, the
  // short way is -20 and the 7 is held to 1, giving -10.
  EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(lerpAngle(10, 350, 7), -10);
}

// A triangle in the plane z = 0, and segments that end before it, beyond it, beside it and along it.
TEST(Math, ASegmentCrossesATriangleOnlyWhereItPassesThrough) {
  const Vec3 a{0, 0, 0}, b{2, 0, 0}, c{0, 2, 0};
  struct Row {
    Vec3 from, to;
    bool crosses;
  };
  // The fourth row passes beyond the slanted side, as 1.5 + 1.5 is more than 2. The last lies in
  // the plane itself, which does not count as crossing.
  const Row rows[] = {
      {{0.5f, 0.5f, 1}, {0.5f, 0.5f, -1}, true},    {{0.5f, 0.5f, -1}, {0.5f, 0.5f, 1}, true},
      {{0.5f, 0.5f, 2}, {0.5f, 0.5f, 0.5f}, false}, {{1.5f, 1.5f, 1}, {1.5f, 1.5f, -1}, false},
      {{-0.1f, 0.5f, 1}, {-0.1f, 0.5f, -1}, false}, {{-1, 0.5f, 0}, {3, 0.5f, 0}, false},
  };
  for (size_t row = 0; row < std::size(rows); ++row) {
    EXPECT_EQ(crosses(rows[row].from, rows[row].to, a, b, c), rows[row].crosses) << "row " << row;
  }
}

TEST(Text, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(characterCount("añ€🐟"), 4);
  EXPECT_EQ(firstCharacters("añ€🐟", 3), "añ€");
  // The two bytes of an unfinished "€" become one replacement character, not two.
  EXPECT_EQ(toCharacters("a\xe2\x82"), U"a\uFFFD");
  EXPECT_EQ(replaceAll("aaaa", "aaa", "a"), "aa");
}

TEST(Text, NumbersAreShortestAndStrict) {
  EXPECT_EQ(toText(3.43f), "3.43");
  EXPECT_EQ(toText(20.0f), "20");
  EXPECT_EQ(parseFloat(" 3.5\n"), 3.5f);
  for (const char* bad : {"", "nan", "inf", "3,5", "1e99"}) EXPECT_FALSE(parseFloat(bad)) << bad;
  // The last one is a proper number, but too large for 32 bits.
  for (const char* bad : {"5x", "2.0", "99999999999"}) EXPECT_FALSE(parseInt(bad)) << bad;
}

}  // namespace
}  // namespace zul

/*
 * Pins the numbers read from a fixed random table, so that a seed keeps giving the same sequence,
 * and checks how cursors and bounded series behave at their ends.
 */
#include "foundation/utilities/RandomEx.h"

#include <gtest/gtest.h>

namespace fathom {
namespace {

using namespace RandomEx;

TEST(RandomEx, TheSeedChoosesWhereTheTableIsRead) {
  RefreshRandomSeed(kTableSize);
  EXPECT_EQ(RandomInt(100), 75);
  EXPECT_EQ(RandomRangeInt(3, 3), 3);  // consumes nothing
  // Reversed bounds are accepted, and the draw of 52 counts up from the lower one.
  EXPECT_EQ(RandomRangeInt(110, 10), 10 + 52);
  EXPECT_EQ(RandomInt64(), 515138617);
  EXPECT_EQ(RandomX(-5).Next(0), 397191321);
}

TEST(RandomEx, TheTableIsPositiveAndStartsOverAtItsEnd) {
  RandomX cursor;
  int entry = 0;
  for (int i = 0; i < kTableSize; ++i) ASSERT_GT(entry = cursor.Next(0), 0) << i;
  EXPECT_EQ(entry, 1909409258);
  EXPECT_EQ(cursor.Next(0), 465958075);
}

TEST(RandomEx, ASeriesIsNeverReadPastItsEnd) {
  cRandomNumberSeriesInt32 series(0, 4);
  int value = 0;
  EXPECT_TRUE(series.GetRandomNumber(value, -3));
  EXPECT_EQ(value, 515138617);
  EXPECT_FALSE(series.GetRandomNumber(value));
  EXPECT_EQ(value, 0);
  // Index 4 wraps to the number that a cursor reads after a full lap.
  EXPECT_EQ(series.GetPointedIndexRandomNumber(4), 465958075);

  series._resetThis(0, 0);
  EXPECT_EQ(series.GetPointedIndexRandomNumber(0), 0);
}

}  // namespace
}  // namespace fathom

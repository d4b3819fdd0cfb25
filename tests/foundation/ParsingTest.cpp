/*
 * Feeds good and malformed text to the number, list and filter helpers and checks what each makes
 * of it. The helpers differ in how they treat a bad piece: some put 0 or a given value in its
 * place, some drop the entry, and some refuse the whole text, so a caller can't swap one for
 * another.
 */
#include <gtest/gtest.h>

#include "foundation/utilities/ConvertHelper.h"
#include "foundation/utilities/MathFunctionHelper.h"
#include "foundation/utilities/StringSplitHelper.h"

namespace fathom {
namespace {

using namespace ConvertHelper;
using namespace StringSplitHelper;

TEST(ConvertHelper, GivesTheSafeValueForWhatIsNoInteger) {
  // Blanks around the number and a plus sign are accepted. Null gives 0, not the safe value, while
  // an empty text does give it.
  const std::pair<const char*, int> cases[] = {{"12", 12},  {" +7\n", 7}, {"-3", -3}, {nullptr, 0},       {"", -1},
                                               {"1.5", -1}, {"+-2", -1},  {"4x", -1}, {"99999999999", -1}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(Convert2Int32(text, -1), expected) << (text ? text : "null");

  EXPECT_EQ(Convert2Int64("99999999999"), 99'999'999'999);
  EXPECT_EQ(Convert2Int32(99'999'999'999, -1), -1);
  // One more than the largest int.
  EXPECT_EQ(Convert2Int32(2147483648.0f, -1), -1);
  EXPECT_EQ(Convert2Int32(std::nan(""), -1), -1);
  // Halves go to the even neighbour: 2.5 to 2, but 3.5 to 4.
  EXPECT_EQ(Convert2Int32(2.5), 2);
  EXPECT_EQ(Convert2Int32(3.5f), 4);
  EXPECT_EQ(Convert2Int32(true), 1);
}

TEST(StringSplitHelper, OnlyTheStrictListRefusesEmptyPieces) {
  // A piece that is no number reads as 0, whereas an empty piece refuses the whole text.
  EXPECT_EQ(SplitStringIntoIntArray("1|x|3"), (std::vector{1, 0, 3}));
  for (const char* text : {"", "1||3", "1|2|"}) EXPECT_FALSE(SplitStringIntoIntArray(text)) << text;
  // The last argument is the count expected, and two pieces are not three.
  EXPECT_FALSE(SplitStringIntoIntArray("1|2", '|', 3));
  EXPECT_EQ(SplitStringToIntList("1||3"), (std::vector{1, 0, 3}));
}

TEST(StringSplitHelper, EachKindOfEntryHasItsOwnRuleForABadOne) {
  // An empty entry between two separators is skipped. An incomplete one refuses the whole list for
  // pairs and quadruples, but is merely dropped for triples.
  EXPECT_EQ(SplitStringIntoIntPairArray("1|2$$3|4"), (std::vector<Pair<int, int>>{{1, 2}, {3, 4}}));
  EXPECT_FALSE(SplitStringIntoIntPairArray("1|2$3"));
  EXPECT_EQ(SplitStringIntoIntTripleArray("1|2|3$4|5"), (std::vector<Triple<int, int, int>>{{1, 2, 3}}));
  EXPECT_FALSE(SplitStringIntoIntQuadraArray("1|2|3|4$5"));

  EXPECT_EQ(SplitStringToVec3("1|-2|3").ToString(), "(1,-2,3)");
  EXPECT_EQ(SplitStringToVec4("1|2|3"), Vector4Int32::zero);
  EXPECT_EQ(SplitStringToVec2List("1|2$0|4"), (std::vector<Vector2Int32>{{1, 2}, {0, 4}}));
  // 0|4 is a valid entry, yet 0|0 refuses the whole list.
  EXPECT_FALSE(SplitStringToVec2List("1|2$0|0"));

  // An entry may consist of its key alone, and a repeated key stays a separate entry.
  EXPECT_EQ(SplitStringToListPairIntListInt("7$7|8|9"),
            (std::vector<Pair<int, std::vector<int>>>{{7, {}}, {7, {8, 9}}}));
  EXPECT_FALSE(SplitStringToListPairIntListInt("7$"));
}

TEST(StringSplitHelper, FiltersApplyOneAfterTheOther) {
  // The empty filter does nothing, X leaves "abab", and then both "ab" go.
  EXPECT_EQ(FliterString("aXbab", {"", "X", "ab"}), "");
  // One pass only: the "ab" that closes up after the removal stays.
  EXPECT_EQ(FliterString("aabb", {"ab"}), "ab");
  EXPECT_EQ(FliterStringDefault("one\r\ntwo\n"), "onetwo");
}

TEST(MathFunctionHelper, TheToleranceIsRelativeButHasAFloor) {
  // The difference of 104 is more than a tenth of 1000 but less than a tenth of 1104, and it
  // passes.
  EXPECT_TRUE(MathFunctionHelper::CompareNumberValue(1000, 1104, 0.1));
  EXPECT_FALSE(MathFunctionHelper::CompareNumberValue(1000, 1200, 0.1));
  // A difference of 89 passes with a tolerance of 0, so the floor is at least that wide.
  EXPECT_TRUE(MathFunctionHelper::CompareNumberValue(1, 90, 0));
}

}  // namespace
}  // namespace fathom

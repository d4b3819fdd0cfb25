/*
 * Exercises the general helpers on a fresh stage: numerals, parsing, chances, object searches,
 * screen tests and packed times. Each test picks inputs at the edge of a rule, such as a trailing
 * separator, a point on a border or the lowest int, and the parsing tests also count what was
 * logged.
 */
#include <gtest/gtest.h>

#include <climits>

#include "foundation/utilities/TimeSystemHelper.h"
#include "foundation/utilities/UT_Helper.Objects.h"
#include "foundation/utilities/UT_Helper.Platform.h"
#include "foundation/utilities/UT_Helper.Random.h"
#include "foundation/utilities/UT_Helper.Text.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Tags.h"
#include "platform/widgets/Rect.h"
#include "support/Stage.h"

namespace fathom {
namespace {

[[maybe_unused]] const bool kTagged = Tags::Add({"Part"});

using namespace UT_Helper;

class Toolbox : public testing::Test {
 protected:
  Stage stage;
};

TEST_F(Toolbox, WritesChineseNumerals) {
  // Digits go in groups of four, and one zero sign stands for a gap of any length: 20304 is 2 and
  // 0304, so the sign appears both after the ten thousands and before the 4. An empty group loses
  // its unit, as in 100001000. INT_MIN has no positive int counterpart, so it cannot simply be
  // negated.
  const std::pair<int, const char*> cases[] = {
      {0, "零"},
      {10, "一十"},
      {-15, "负一十五"},
      {1010, "一千零一十"},
      {10001, "一万零一"},
      {20304, "二万零三百零四"},
      {101000, "一十万一千"},
      {1000100, "一百万零一百"},
      {100001000, "一亿零一千"},
      {100050000, "一亿零五万"},
      {1002003004, "一十亿零二百万三千零四"},
      {INT_MIN, "负二十一亿四千七百四十八万三千六百四十八"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(NumberToCNString(number), text);
  // Only the low 16 bits count: 0x10041 gives the same letter as 0x41.
  EXPECT_EQ(GetIntASCII2Char(0x10041) + GetIntASCII2Char(0xe9) + GetIntASCII2Char(0x9c7c), "Aé鱼");
}

TEST_F(Toolbox, AFailedParseLeavesZeroAndLogsOnlyABadNumber) {
  const struct {
    const char* text;
    Vec2Int value;
    int errors;
  } cases[] = {{"3:4:5", {3, 4}, 0}, {"3", {0, 0}, 0}, {"3:", {0, 0}, 0}, {"3:x", {0, 0}, 1}};
  for (const auto& c : cases) {
    // Starts at 9 to show that a failure overwrites the old value with zero.
    Vec2Int value(9);
    EXPECT_EQ(SafeParseString2Vector2Int(c.text, value), c.value != Vec2Int(0)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(stage.log.TakeErrors("not a valid number"), c.errors) << c.text;
  }
}

TEST_F(Toolbox, ListsKeepWhatCameBeforeTheFirstBadPiece) {
  std::vector<Vec2Int> vectors = {{9, 9}};
  EXPECT_FALSE(SafeParseString2Vector2IntArray("1:2|", vectors));
  // The new pair is added behind the old one, and the empty piece after the bar fails the call
  // without undoing it. The split below differs: it clears the list first.
  EXPECT_EQ(vectors, (std::vector<Vec2Int>{{9, 9}, {1, 2}}));

  const auto copy = [](std::string_view piece) { return std::string(piece); };
  std::vector<std::string> words;
  EXPECT_EQ(SplitStringIntoList_T(words, "x,y", ',', copy), 2);
  EXPECT_EQ(SplitStringIntoList_T(words, "a,,b", ',', copy), 0);
  EXPECT_EQ(words, std::vector<std::string>{"a"});
  EXPECT_EQ(stage.log.TakeErrors("_strArray中有空字符窜！"), 1);
  EXPECT_EQ(GetStringTop_T<std::string>("a,b", ',', copy), "a");
}

TEST_F(Toolbox, ChancesAreInTenThousandths) {
  int wins = 0;
  for (int i = 0; i < 4000; ++i) wins += IfPerOK(2500);
  // 2500 of 10000 is a quarter, so about 1000 of 4000 tries.
  EXPECT_NEAR(wins, 1000, 100);

  EXPECT_EQ(GetInRangeValAVEByTimes({-3, 0}, 1), -1);
  EXPECT_NEAR(GetInRangeValAVEByTimes({3, 6}, 1000), 4.5, 0.1);
}

TEST_F(Toolbox, SearchesGoDepthFirstAndSeeHiddenObjects) {
  const Ref<Object> fish = stage.Spawn(R"(
    name: Fin
    tag: Part
    children:
      Body: {active: false, children: {Fin: {tag: Part, layer: Enemy}}}
      Fin: {tag: Part})");
  const Ref<Object> deep = fish->FindChild("Body/Fin");

  // The root has the name too but is not its own child, and the hidden Body is searched to the
  // bottom before the direct child Fin.
  EXPECT_EQ(FindFirstRightChildTransByName(fish, "Fin"), deep);

  // The entry already there stays and is not counted, and this search does include the root.
  std::vector<Ref<Object>> found = {nullptr};
  EXPECT_EQ(FindAllTagGBInChildren(fish, "Part", found), 3);
  EXPECT_EQ(found, (std::vector<Ref<Object>>{nullptr, fish, deep, fish->FindChild("Fin")}));

  EXPECT_TRUE(IfGBLayerEqulGiven(deep, "Enemy"));
  EXPECT_TRUE(IfGBLayerEqulGiven(deep, "Enemy"));  // now from the cache
  EXPECT_FALSE(IfGBLayerEqulGiven(fish, "Enemy"));
}

TEST_F(Toolbox, AScreenPointIsTestedInTheRectanglesOwnSpace) {
  const Ref<Rect> rect = stage.Spawn("components: {Rect: {}}")->Find<Rect>();
  rect->SetSize({100, 100});
  rect->GetObject().SetPosition({500, 500, 0});
  rect->GetObject().SetLocalScale(Vec3(2));

  // Scaled by 2, the rectangle spans 400 to 600. Its lower edges belong to it and its upper ones
  // do not.
  EXPECT_TRUE(SCheckIfScreenPosInRectTransformRect({400, 400}, rect, nullptr));
  EXPECT_FALSE(SCheckIfScreenPosInRectTransformRect({600, 500}, rect, nullptr));
}

TEST_F(Toolbox, TouchesCountOnlyOnAPhone) {
  const Area corner{{0, 0}, {100, 100}};
  Input::Push(PointerInput{PointerInput::Kind::kDown, {50, 50}, 0});
  stage.Step();
  EXPECT_FALSE(CheckIfExistTouchOnScreenForMobileSystem(corner));

  Device::SetMobile(true);
  EXPECT_TRUE(CheckIfExistTouchOnScreenForMobileSystem(corner));
  // The touch at x = 50 lies on the right edge, which is outside.
  EXPECT_FALSE(CheckIfExistTouchOnScreenForMobileSystem({{0, 0}, {50, 100}}));
}

TEST_F(Toolbox, ALocalTimeIsPackedAsItsUtcInstant) {
  using namespace TimeSystemHelper;
  const DateTime now = GetCurrentNowDateTime();
  const std::int64_t packed = GetBinaryFromDateTime(now);

  // The sign bit marks a packed local time, and the rest holds its UTC ticks. Plain ticks lack the
  // mark and are read back unconverted.
  EXPECT_EQ(packed, INT64_MIN | stage.clock.UtcTicks());
  EXPECT_EQ(GetDateTimeByBinary(packed), now);
  EXPECT_EQ(GetDateTimeByBinary(now.ticks), now);
}

}  // namespace
}  // namespace fathom

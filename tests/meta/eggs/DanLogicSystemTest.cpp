/*
 * Checks how DanLogicSystem builds its egg kinds from a level table and a quality table, hands
 * eggs out, and opens them for gold and cards. The fixture loads a save with the shipped cards
 * first, and each test then spawns the egg system with the tables it needs. Eggs live in the save,
 * so the tests follow them through AllSaveDans and follow payments through the gold and card
 * counts. Chances are tested by counting many runs against a tolerance, and the last test walks
 * the shipped egg tables.
 */
#include "meta/eggs/DanLogicSystem.h"

#include <gtest/gtest.h>

#include <set>

#include "meta/cards/CardLogicSystem.h"
#include "support/SaveServices.h"

namespace fathom {
namespace {

using enum QUALITY_TYPE;

// The text follows "DanLogicSystem: " directly, so its lines need a deeper indent than that key.
// Level 12 joined with qualities 3 and 4 gives the kinds 123 and 124.
constexpr char kTables[] = R"(
    danLvUnits:
      - danLvID: 12
        CanOpenCardLv: 1
        CardNum: 3
        GoldNum: [10, 12]
        cardAllots: [{CardQualityAllot: 1, CardQualityProbability: 0.7}, {CardQualityAllot: 1, CardQualityProbability: 0.25},
                     {CardQualityAllot: 1, CardQualityProbability: 0.05}, {CardQualityAllot: 1}]
    danQualityUnits:
      - {danQualityID: 3, CardNumMultiplyingPowers: 1.5, GoldNumMultiplyingPowers: 1, cardAllotMultiplyingPowers: [
          {CardQualityAllotMultiplyingPower: 1, CardQualityProbabilityMultiplyingPower: 1},
          {CardQualityAllotMultiplyingPower: 1, CardQualityProbabilityMultiplyingPower: 1},
          {CardQualityAllotMultiplyingPower: 1, CardQualityProbabilityMultiplyingPower: 1}]}
      - {danQualityID: 4, cardAllotMultiplyingPowers: [
          {CardQualityProbabilityMultiplyingPower: 0.5}, {CardQualityProbabilityMultiplyingPower: 1.2},
          {CardQualityProbabilityMultiplyingPower: 2}]}
    kAllDanGetDataUnits: [{qualityType: QUALITY_TYPE_COMMON, danGetPro: 0.5}, {qualityType: QUALITY_TYPE_HIGH, danGetPro: 0.3}]
)";

class EggService : public testing::Test {
 protected:
  EggService() { SpawnSaveServices(stage).LoadGameSaveData(); }

  DanLogicSystem& Spawn(const std::string& fields = kTables) {
    return *stage.Spawn("components:\n  DanLogicSystem: " + fields)->Find<DanLogicSystem>();
  }
  static int Gold() { return SaveLoadData::LiveSave()->PlayerGoldsNum(); }

  Stage stage;
};

std::vector<int> Weights(const DanDataUnit& kind) {
  std::vector<int> weights;
  for (const CardAllotUltimately& allot : kind.cardAllotUltimatelies) weights.push_back(allot.CardQualityWeight);
  return weights;
}

TEST_F(EggService, KindsJoinALevelAndAQuality) {
  const DanLogicSystem& eggs = Spawn();

  EXPECT_EQ(eggs.FindDanDataUnit(123)->DanName, "练气琼光蛋");
  // 3 cards times 1.5 is 4.5, which rounds up to 5.
  EXPECT_EQ(eggs.FindDanDataUnit(123)->CardNum, 5);
  EXPECT_EQ(Weights(*eggs.FindDanDataUnit(123)), (std::vector{700'000, 250'000, 50'000}));
  // The first quality takes what the others leave of one million: 0.25 * 1.2 and 0.05 * 2 give
  // 300000 and 100000, so 600000 remain, not the 350000 that 0.7 * 0.5 would give. The fourth
  // allotment has no multiplier in either quality and yields no weight.
  EXPECT_EQ(Weights(*eggs.FindDanDataUnit(124)), (std::vector{600'000, 300'000, 100'000}));
}

TEST_F(EggService, AnIdThatClashesOrOverflowsIsLeftOut) {
  const DanLogicSystem& eggs =
      Spawn(R"({danLvUnits: [{danLvID: 1, CanOpenCardLv: 1}, {danLvID: 11}, {danLvID: 2000000000}],
                                         danQualityUnits: [{danQualityID: 1}, {danQualityID: 11}]})");

  // An id is the digits of the level followed by those of the quality. Level 1 with quality 11 and
  // level 11 with quality 1 both give 111, and the first one stays. Level 2000000000 overflows an
  // int with both qualities, which makes three errors.
  EXPECT_EQ(stage.log.TakeErrors("蛋的ID"), 3);
  EXPECT_EQ(eggs.FindDanDataUnit(111)->DanLv, 1);
}

TEST_F(EggService, ARunsEggFollowsTheChancesUntilTheNestsAreFull) {
  DanLogicSystem& eggs = Spawn();
  std::map<int, int> counts;
  for (int run = 0; run < 2000; ++run) {
    const DanDataUnit* kind = eggs.GetAnDan(1);
    ++counts[kind ? kind->danIniID : 0];
    // The egg is removed at once so that full nests do not distort the counts. Chances of 0.5 and
    // 0.3 leave 0.2 for no egg, so 2000 runs give about 1000, 600 and 400.
    if (kind) eggs.DeleteDanSaveUnit(eggs.AllSaveDans().at(0)->danSID);
  }
  EXPECT_NEAR(counts[123], 1000, 80);
  EXPECT_NEAR(counts[124], 600, 80);
  EXPECT_NEAR(counts[0], 400, 80);

  for (int run = 0; run < 50; ++run) eggs.GetAnDan(1);
  EXPECT_EQ(eggs.AllSaveDans().size(), 4u);
  // No kind opens at level 2, so nothing is given. At level 1 a chosen egg is added even though
  // the four nests are full.
  EXPECT_FALSE(eggs.GetAnPointDan(2, 0));
  EXPECT_TRUE(eggs.GetAnPointDan(1, 0));
  EXPECT_EQ(eggs.AllSaveDans().size(), 5u);
}

TEST_F(EggService, ANewEggAvoidsTheSIDsOfSavedOnes) {
  DanLogicSystem& eggs = Spawn();
  DanSaveUnit saved;
  // NextId() + 1 is the id that a counter rising by one hands out next, so the new egg has to skip
  // it.
  saved.danSID = NextId() + 1;
  SaveLoadData::LiveSave()->danSaveData->Add(saved);

  const auto egg = eggs.AddDanSaveUnit(123);

  ASSERT_TRUE(egg);
  EXPECT_NE(egg->danSID, saved.danSID);
}

TEST_F(EggService, OpeningsPayByTheRangeAndTheWeights) {
  DanLogicSystem& eggs = Spawn();
  std::set<int> amounts;
  std::map<QUALITY_TYPE, int> cards;
  for (int opening = 0; opening < 200; ++opening) {
    const int before = Gold();
    const DanLogicSystem::Hatch hatch = eggs.GetCardWithDan(123);
    for (const CardDataUnit* card : hatch.value()) ++cards[card->cardQualityType];
    amounts.insert(Gold() - before);
  }

  // The upper end of the range [10, 12] is not paid. 200 openings of 5 cards make 1000 cards, so
  // the weights translate to about 700, 250 and 50.
  EXPECT_EQ(amounts, (std::set{10, 11}));
  EXPECT_NEAR(cards[QUALITY_TYPE_COMMON], 700, 50);
  EXPECT_NEAR(cards[QUALITY_TYPE_HIGH], 250, 50);
  EXPECT_NEAR(cards[QUALITY_TYPE_RARE], 50, 25);
}

TEST_F(EggService, OnlyAStartedEggOfAKnownKindOpensForFree) {
  DanLogicSystem& eggs = Spawn();
  const int waiting = eggs.AddDanSaveUnit(123)->danSID;
  const int unknown = eggs.AddDanSaveUnit(999)->danSID;
  eggs.StartIncubation(unknown);

  // The first egg has not been started and the second has no kind 999 to open as; both must stay
  // in the save. The prompt opening then skips the start and uses the egg up, so the next attempt
  // finds no saved egg.
  EXPECT_FALSE(eggs.OpenDan(waiting));
  EXPECT_FALSE(eggs.OpenDan(unknown));
  EXPECT_EQ(eggs.AllSaveDans().size(), 2u);

  EXPECT_TRUE(eggs.PromptlyOpenDan(waiting));
  EXPECT_FALSE(eggs.OpenDan(waiting));
  EXPECT_EQ(stage.log.TakeErrors("没有此蛋的存档"), 1);
}

TEST_F(EggService, AFixedRewardTakesThePlaceOfTheEggThatItIsFor) {
  DanLogicSystem& eggs = Spawn();
  eggs.AddDanSaveUnit(123);
  const int second = eggs.AddDanSaveUnit(124)->danSID;
  const int before = Gold();

  EXPECT_FALSE(eggs.OpenPointRewardDan(999, {}, 70, second));
  EXPECT_EQ(stage.log.TakeErrors("我那么大一个蛋呢"), 1);
  // The reward is of kind 123 but is given for the saved egg of kind 124. That egg goes by its
  // SID, so the other one, itself of kind 123, is left. The gold is compared with the amount
  // before the refused call, which shows that the refusal paid nothing.
  EXPECT_EQ(eggs.OpenPointRewardDan(123, {{10003, 2}, {5, 1}}, 70, second).value().size(), 2u);

  EXPECT_EQ(Gold(), before + 70);
  EXPECT_EQ(CardLogicSystem::kInstance()->GetCardNum(10003), 2);
  ASSERT_EQ(eggs.AllSaveDans().size(), 1u);
  EXPECT_EQ(eggs.AllSaveDans()[0]->danIniID, 123);
}

TEST_F(EggService, EveryShippedEggCanDrawEachOfItsQualities) {
  const DanLogicSystem& eggs = Spawn("!include tables/eggs");
  for (int rank = 1; rank <= 9; ++rank) {
    for (int quality = 1; quality <= 5; ++quality) {
      const DanDataUnit* kind = eggs.FindDanDataUnit(rank * 10 + quality);
      ASSERT_TRUE(kind);
      SCOPED_TRACE(kind->DanName);
      size_t mostKinds = 0;
      for (int cardQuality = 0; const CardAllotUltimately& allot : kind->cardAllotUltimatelies) {
        // The position of an allotment is its card quality, so the counter moves on with each one.
        const auto pool = CardLogicSystem::kInstance()->GetNotSameCardDatasBy(
            rank, static_cast<QUALITY_TYPE>(cardQuality++), allot.CardQualityAllot);
        EXPECT_GT(allot.CardQualityWeight, 0);
        EXPECT_FALSE(pool.empty());
        mostKinds += pool.size();
      }
      EXPECT_LE(mostKinds, 9u) << "more than the opening screen has tiles";
    }
  }
}

}  // namespace
}  // namespace fathom

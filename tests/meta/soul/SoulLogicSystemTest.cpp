/*
 * Checks how SoulLogicSystem turns soul power into stages and levels, pays stage awards and
 * follows the total of the owned cards. The fixture spawns the save services, a short ladder of
 * three levels and four stages, and listeners for the three soul events, and then loads a new
 * game. Tests raise the value and compare the state with the events heard. The last test climbs
 * the shipped ladder with the shipped cards.
 */
#include "meta/soul/SoulLogicSystem.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/events/SoulEvents.h"
#include "meta/cards/CardLogicSystem.h"
#include "support/Heard.h"
#include "support/SaveServices.h"

namespace fathom {
namespace {

class Soul : public testing::Test {
 protected:
  // Runs after the members are built in the order of their declaration, so the load finds the soul
  // system and the listeners in place. The stage has to stay declared before what is spawned on
  // it.
  Soul() { saves.LoadGameSaveData(); }

  void Take(int number) { soul.ReceiveSoulStageAward(soul.FindSoulPowerStageUnit(number)); }

  Stage stage;
  SaveLoadData& saves = SpawnSaveServices(stage);  // a new game has a soul power of 10
  SoulLogicSystem& soul = *stage
                               .Spawn(R"(
    components:
      SoulLogicSystem:
        kAllSoulPowerLevelUnits:
          - {soulLv: 1, soulPowerValue: 0}
          - {soulLv: 2, soulPowerValue: 100, SoulStageDistributed: [1, 2]}
          - {soulLv: 3, soulPowerValue: 300, SoulStageDistributed: [3, 3]}
        kAllSoulPowerStageUnits:
          - {soulStage: 1, soulPowerValue: 50, attributesUpType: ATTRIBUTES_EXPUP, AttributesUpValue: 0.1,
             soulStageAwardUnits: [{awardNum: 70}, {soulAwardType: AWARD_CARD, awardUID: 10002, awardNum: 3}]}
          - {soulStage: 2, soulPowerValue: 80, attributesUpType: ATTRIBUTES_EXPUP, AttributesUpValue: 0.25,
             unlockFunType: UNLLOCKFUN_ADDCARDBIT}
          - {soulStage: 3, soulPowerValue: 120}
          - {soulStage: 4, soulPowerValue: 500})")
                               ->Find<SoulLogicSystem>();
  Heard<E_SoulLvUp> levels;
  Heard<E_SoulStageUp> stages;
  Heard<E_SoulValueChange> changes;
};

TEST_F(Soul, OneGainPassesSeveralStages) {
  // 10 + 80 = 90 passes the stages at 50 and 80 but not the level at 100. Both stages share one
  // event, and it carries 3, the stage after the one reached.
  EXPECT_EQ(soul.SoulPowerValueUp(80), 90);

  EXPECT_EQ(soul.MySoulStage(), 2);
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0].currentStage, 3);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].AddValue, 80);
  EXPECT_EQ(soul.GetNextLvAllStageUnit(), soul.GetUnclaimedSoulStageAwardList());
}

TEST_F(Soul, OneGainRaisesOneLevelAndTheTopLevelEndsTheClimb) {
  // 350 is beyond level 3 at 300, yet one gain lifts a single level; the next gain, however small,
  // brings the other. A gain that raises the level sends the level event alone.
  soul.SoulPowerValueUp(340);
  EXPECT_EQ(soul.CurrentSoulLv(), 2);
  EXPECT_EQ(soul.MySoulStage(), 3);

  soul.SoulPowerValueUp(10);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1].currentLv, 3);
  EXPECT_TRUE(stages.empty());
  EXPECT_TRUE(changes.empty());

  soul.SoulPowerValueUp(1000);
  // 1360 is far past stage 4 at 500, but at the top level stages are no longer climbed. The gain
  // is still announced as a change of value.
  EXPECT_EQ(soul.MySoulStage(), 3);
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(soul.GetValidNextLevelUnit()->soulLv, 3);
}

TEST_F(Soul, FollowsTheCardsUpButNeverDown) {
  CardLogicSystem::kInstance()->AddCard(10002, 1);
  EXPECT_TRUE(soul.RefrshSoulPowerValue());
  EXPECT_EQ(soul.CurrentSoulPowerValue(), 20);

  soul.SoulPowerValueUp(5);
  // The cards are worth 20 and the value is already 25, so the refresh changes nothing.
  EXPECT_FALSE(soul.RefrshSoulPowerValue());
  EXPECT_EQ(soul.CurrentSoulPowerValue(), 25);
}

TEST_F(Soul, AValueFarBelowZeroRisesToTheCardsTotal) {
  // From the two lowest values the gap to 10 does not fit an int: 10 - (min + 9) is 2147483649.
  // The value must still land on exactly 10.
  for (const int saved : {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 9, -1}) {
    SCOPED_TRACE(saved);
    saves.MyGameSaveData->soulPowerSaveData->soulPowerValue = saved;
    EXPECT_TRUE(soul.RefrshSoulPowerValue());
    EXPECT_EQ(soul.CurrentSoulPowerValue(), 10);
    EXPECT_EQ(changes.back().SoulValue, 10);
  }
}

TEST_F(Soul, AnAwardPaysOnceAndItsBonusReplacesTheLast) {
  const int gold = saves.MyGameSaveData->PlayerGoldsNum();
  soul.SoulPowerValueUp(80);

  Take(1);
  EXPECT_EQ(soul.GetUnclaimedFristSoulStageAward()->soulStage, 2);
  // Stage 2 is taken twice and stage 1 again. The repeats must not pay more gold, cards or slots,
  // nor bring back the bonus of 0.1. The bonus ends at 0.25 and not at the sum, 0.35.
  for (const int number : {2, 2, 1}) Take(number);

  EXPECT_EQ(saves.MyGameSaveData->PlayerGoldsNum(), gold + 70);
  EXPECT_EQ(CardLogicSystem::kInstance()->GetCardNum(10002), 3);
  EXPECT_EQ(CardLogicSystem::kInstance()->UnlockedAssistCardBitNum(), 2);
  EXPECT_EQ(soul.MySourSystemValues()->LvExp, 0.25f);
  EXPECT_EQ(soul.GetUnclaimedSoulStageAwardNum(), 0);
}

TEST_F(Soul, AClearedSaveHasTakenNoAwards) {
  soul.SoulPowerValueUp(100);
  Take(1);

  saves.ClearGameSaveData();

  EXPECT_FALSE(soul.FindSoulPowerStageUnit(1)->SoulStageAwardReceived());
  EXPECT_EQ(soul.NextSoulPowerLevelUnit()->soulLv, 2);
}

TEST(SoulLadder, TheShippedCardsClimbEveryStageAndReachTheNinthRank) {
  Stage stage;
  SaveLoadData& saves = SpawnSaveServices(stage);
  SoulLogicSystem& soul = *stage.Spawn("base: templates/services/soul")->Find<SoulLogicSystem>();
  saves.LoadGameSaveData();

  CardLogicSystem& cards = *CardLogicSystem::kInstance();
  cards.UnlockAllCard();
  const auto owned = cards.GetHaveSavedCardRunningInfo();
  for (const auto& card : *owned) {
    while (!card->CardMaxLv()) {
      card->MyCardSaveData->CardLvUp();
      // Refreshed after each card level, because one gain raises the soul by one level at most and
      // a single refresh at the end would fall short.
      soul.RefrshSoulPowerValue();
    }
  }

  EXPECT_EQ(soul.CurrentSoulPowerLevelUnit()->MySoulPowerLevelUnlockUnit.mainRoleMaxRank, 9);
  EXPECT_TRUE(soul.MaxSoulStage());
  for (const auto& row : soul.kAllSoulPowerStageUnits) EXPECT_TRUE(row.GetFristsoulStageAward()) << row.soulStage;
}

}  // namespace
}  // namespace fathom

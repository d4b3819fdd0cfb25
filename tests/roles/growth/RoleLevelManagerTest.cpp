/*
 * Feeds meals and experience to the level manager and follows the ranks, the meal streak and the
 * alchemy time that result. The fixture builds the services, loads a save and a scene and then
 * reports the fish as loaded; after that, tests act through AddExp and events and listen with
 * Heard. Much of a rank-up happens later on the clock, so the waits decide which phase a check
 * falls into. Ranks from MainRoleRank count from 0, while RankLV in the table counts from 1.
 */
#include "roles/growth/RoleLevelManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "app/GameSceneManager.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "app/save/SaveLoadData.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "roles/stats/ValueLogicSystem.h"
#include "support/Heard.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// A run without a fish, on a table whose third rank is a tribulation. Alchemy time lasts 8 s.
class Growth : public testing::Test {
 protected:
  Growth() {
    stage.Write("scenes/sea", "children: {Water: {base: templates/level/water}}");
    stage.Spawn(R"(
      base: templates/services/service
      tag: AppSection
      components:
        PublicConst: {}
        SaveLoadData: {}
        CardLogicSystem: !include tables/cards
        SoundEffectsManager: {kSrcAudioClip: [sounds/alchemy_start, sounds/music_alchemy]}
        GameSceneManager: {}
        ValueLogicSystem: {MainRoleBaseValueUnit: {BGRT: 8}}
        RoleLevelManager:
          RankUnitList:
            - {RankLV: 1, RankUPExp: 1000}
            - {RankLV: 2, RankUPExp: 1000}
            - {RankLV: 3, RankUPExp: 1000, Catastrophe: true}
            - {RankLV: 4, RankUPExp: 5000}
          EXPGearUnitList:
            - {BatterCount: 0, ExpMultiple: 1, GearDownTimeLen: 2}
            - {BatterCount: 5, ExpMultiple: 1.5, GearDownTimeLen: 1}
            - {BatterCount: 15, ExpMultiple: 2, GearDownTimeLen: 1}
          AlchemyTimeGearUnitList: [{BatterAddCount: 3, ExpMultiple: 4, AlchemyTimeEnterEXP: 100}]
          AlchemyTimeStartSoundEffect: alchemy_start
          AlchemyTimeBGMSoundEffect: music_alchemy)");
    // The order follows a real start: save data first, then the scene, then the event that the
    // fish is there.
    SaveLoadData::kInstance()->LoadGameSaveData();
    Load(3);
    EventManager::Call(E_MainRoleFishLoadFinish{});
  }

  void Load(int scene) {
    GameSceneManager::kInstance()->LoadDstSceneAsync(scene);
    // The load is asynchronous and needs a step to go through.
    stage.Step();
  }
  static RoleLevelManager& Levels() { return *RoleLevelManager::KInstance(); }

  /// Eats that many schools in a row, and gives the experience of the last.
  static int Eat(int meals, int exp = 1) {
    Heard<E_MainRoleGetAnPattarnExp> gains;
    for (int i = 0; i < meals; ++i) EventManager::Call(E_GrenentePattarnEnemiesBeEatenUp{0, exp, "", {}});
    // Counts on one gain for each meal, so the last sits at meals - 1. At least one meal is
    // needed.
    return gains.at(meals - 1).Exp;
  }

  static std::string Loops() {
    std::string names;
    // Names are joined without a separator, so comparing with a single name also fails when two
    // loops play at once.
    for (const auto& source : Scene::FindComponents<SoundSource>()) {
      if (source->IsPlaying() && source->Loops()) names += source->Clip()->Name();
    }
    return names;
  }

  Stage stage;
  Heard<E_MainRoleRankUPFinish> finishes;
  Heard<E_OpenAlchemyTime> openings;
  Heard<E_EndAlchemyTime> endings;
};

TEST_F(Growth, QuickMealsShiftUpAndAGapStartsOver) {
  Heard<E_ExpGearChange> shifts;
  Heard<E_StopBatterCount> stops;
  EXPECT_EQ(Eat(5, 37), 37);
  // The fifth meal reached the count of 5 but was still paid at the old rate. The sixth gets 37 *
  // 1.5 = 55.5, cut to 55.
  EXPECT_EQ(Eat(1, 37), 55);
  Eat(9);
  EXPECT_EQ(Levels().CurrentGearLV(), 2);
  // Stays just inside the 1 s that the top gear allows between meals. The later wait of 1.2 s
  // exceeds it and ends the streak.
  stage.Advance(0.9s);
  EXPECT_EQ(Eat(1, 37), 74);
  ASSERT_EQ(shifts.size(), 2u);
  EXPECT_EQ(shifts[1].CurrentGear, 2);

  stage.Advance(1.2s);
  EXPECT_EQ(stops.size(), 1u);
  EXPECT_EQ(Eat(1, 37), 37);
  EXPECT_EQ(Levels().BatterCount(), 1);
}

TEST_F(Growth, AlchemyTimeCountsFasterAndPaysMore) {
  Levels().AddExp(1000);
  // Alchemy time opens 2.5 s after the rank-up, so it has just begun.
  stage.Advance(2.6s);

  // Each meal is worth 10 * 4. Two of them bring the count to 4 instead of 2, and the third takes
  // it into the gear of 1.5, for 10 * 4 * 1.5 = 60.
  EXPECT_EQ(Eat(2, 10), 40);
  EXPECT_EQ(Levels().BatterCount(), 4);
  EXPECT_EQ(Eat(1, 10), 60);
  EXPECT_EQ(Levels().CurrentLogicRankLV(), 5);
}

TEST_F(Growth, WhatOverflowsTheBarIsLostButCountsAsCultivation) {
  Levels().AddExp(990);
  Levels().AddExp(INT_MAX);

  EXPECT_EQ(Levels().MainRoleRank(), 1);
  EXPECT_EQ(Levels().CurrentExp(), 0);
  // The long literal makes the sum 64 bits wide; as plain ints it would overflow.
  EXPECT_EQ(Levels().MaxRepair(), 990LL + INT_MAX);
}

TEST_F(Growth, NothingPassesATribulation) {
  Levels().ChangeInitLV(1);
  // Leads from rank 1 to rank 2, which is the table's tribulation entry, and the wait lets alchemy
  // time open.
  Levels().AddExp(1000);
  stage.Advance(3s);
  Levels().AddExp(1050);
  EXPECT_TRUE(Levels().LevelUpLimit());
  EXPECT_FALSE(Levels().AlchemyTimeIng());

  Levels().AddExp(500);
  // The 1000 and the 1050 count in full, but the 500 given at the barrier are not added.
  EXPECT_EQ(Levels().MaxRepair(), 2050);
  // Goes past 10.5 s, when the alchemy time cut short by the barrier would have run out, to show
  // that it doesn't end a second time.
  stage.Advance(10s);
  EXPECT_EQ(endings.size(), 1u);
  EXPECT_EQ(Loops(), "");

  EventManager::Call(E_MainRoleFishReLiveOrDeath{true});
  // Coming back to life costs a tenth of the bar: 1000 - 100. That lifts the limit, and the next
  // 100 bring it back without a rank gained.
  EXPECT_EQ(Levels().CurrentExp(), 900);
  EXPECT_FALSE(Levels().LevelUpLimit());
  Levels().AddExp(100);
  EXPECT_TRUE(Levels().LevelUpLimit());
  EXPECT_EQ(Levels().MainRoleRank(), 2);
}

TEST_F(Growth, TheHighestRankCollectsCultivationOnly) {
  // Far beyond the table, so the rank is held at the last entry; -50 below is likewise held at 0.
  Levels().ChangeInitLV(20);
  EXPECT_EQ(Levels().CurrentRankLimitLevel(), 4);
  Heard<E_MainRoleGetExp> bar;

  Levels().AddExp(9000);
  EventManager::Call(E_MainRoleFishReLiveOrDeath{true});

  // At the top rank the loss is taken from cultivation: 9000 less a tenth of 5000.
  EXPECT_EQ(Levels().MaxRepair(), 8500);
  EXPECT_TRUE(bar.empty());
  Levels().ChangeInitLV(-50);
  EXPECT_EQ(Levels().MainRoleRank(), 0);
}

TEST_F(Growth, ARankUpInAlchemyTimeGetsAWholeNewPhase) {
  Levels().AddExp(1000);
  stage.Advance(3s);
  Levels().AddExp(1000);  // opens at 5.5 s, changes its music at 9.5 s and ends at 13.5 s
  stage.Advance(4s);
  EXPECT_EQ(Loops(), "alchemy_start");
  // Now at 13 s. The first phase would have ended at 10.5 s, so its old timer must not close the
  // second.
  stage.Advance(6s);
  EXPECT_TRUE(Levels().AlchemyTimeIng());
  EXPECT_EQ(Loops(), "music_alchemy");

  stage.Advance(1s);
  EXPECT_EQ(openings.size(), 2u);
  EXPECT_EQ(endings.size(), 1u);
  EXPECT_EQ(Loops(), "");
}

TEST_F(Growth, NothingOfARankUpReachesTheNextRun) {
  Levels().AddExp(1000);
  stage.Advance(3s);
  Levels().AddExp(1000);

  // Loads while the second rank-up is still waiting to open its phase. The 12 s that follow would
  // be enough for any leftover timer to go off.
  Load(3);
  stage.Advance(12s);

  EXPECT_EQ(Levels().MainRoleRank(), 0);
  EXPECT_EQ(finishes.size(), 1u);
  EXPECT_EQ(openings.size(), 1u);
  EXPECT_TRUE(endings.empty());
  EXPECT_EQ(Loops(), "");
}

}  // namespace
}  // namespace fathom

/*
 * Queries the player's stats with bonuses applied and checks how hunger grows over time. The
 * queries are not all pure: HPW moves its own stage forward when called, so the number and order
 * of calls matter as much as the time passed in.
 */
#include "roles/stats/ValueLogicSystem.h"

#include <gtest/gtest.h>

#include "app/events/AppEvents.h"
#include "roles/stats/ValueLogicOfEnemy.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class Stats : public testing::Test {
 protected:
  Stage stage;
  ValueLogicSystem& stats = *stage
                                 .Spawn(R"(
    components:
      ValueLogicSystem:
        MainRoleBaseValueUnit:
          BHP: 500
          BHPW: 2
          BHPWIIncrease: 1
          BHPWIUnits: [{BHPWITimer: 30, BHPWI: 0.5}, {BHPWITimer: 60, BHPWI: 1.5}])")
                                 ->Find<ValueLogicSystem>();
};

TEST_F(Stats, HungerTakesOneStageAtACallAndThenFollowsItsCurve) {
  EXPECT_EQ(stats.HPW(29), 2);
  EXPECT_EQ(stats.HPW(89), 2.5f);
  // The same time gives a new value because one call passes one stage at most: first 2 + 0.5, then
  // 2 + 1.5. The growth curve takes over once both are behind.
  EXPECT_EQ(stats.HPW(89), 3.5f);
  EXPECT_NEAR(stats.HPW(89), 2 + 11.9f, 1e-3);

  stats.ChangeUHPWI(0.5f);  // it lessens the growth, not the base
  EXPECT_NEAR(stats.HPW(89), 2 + 5.95f, 1e-3);
}

TEST_F(Stats, BonusesCountUntilTheNextSceneLoad) {
  const auto enemy = stage.Spawn("components: {ValueLogicOfEnemy: {EEXP: 10, EHeal: 8}}")->Find<ValueLogicOfEnemy>();
  stats.ChangeUHP(0.2f);
  stats.ChangeUEXPF(0.35f);
  stats.ChangeUHeal(0.5f);
  stats.ChangeUSPD(0.3f);
  stats.ChangeUSPDM(0.2f);
  // Passes the first hunger stage, so that the value of 2 after the event shows the stages have
  // started over too.
  stats.HPW(40);
  EXPECT_FLOAT_EQ(stats.HP(), 600);
  // 10 * 1.35 is 13.5, and the fraction is dropped.
  EXPECT_EQ(stats.EXPF(enemy), 13);
  EXPECT_EQ(stats.Heal(enemy), 12);
  // The two speed bonuses add up: 0.3 + 0.2.
  EXPECT_FLOAT_EQ(stats.USPDM(), 0.5f);

  EventManager::Call(E_BeforeCallLoadGameLevel{2});

  EXPECT_EQ(stats.HP(), 500);
  EXPECT_EQ(stats.USPDM(), 0);
  EXPECT_EQ(stats.HPW(0), 2);
}

}  // namespace
}  // namespace fathom

/*
 * Checks the HP rules for enemies and the player: which changes are announced, how a new maximum
 * alters the current value, and what locks or invincibility hold back. Each fish starts with 1000
 * HP, so the expected numbers can be worked out from there.
 */
#include <gtest/gtest.h>

#include "app/events/RoleEvents.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "support/Heard.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class HPLogic : public testing::Test {
 protected:
  HPLogic_MainRoleFish& Player() {
    return *stage.Spawn("components: {HPLogic_MainRoleFish: {iIniMaxHP: 1000}}")->Find<HPLogic_MainRoleFish>();
  }
  HPLogicBase& Enemy() {
    return *stage.Spawn("components: {HPLogic_CreatureRoleIMP: {iIniMaxHP: 1000, bBoardcastWhenHPChanged: true}}")
                ->Find<HPLogicBase>();
  }

  Stage stage;
};

TEST_F(HPLogic, OnlyTheCrossingsAreAnnounced) {
  HPLogicBase& hp = Enemy();
  Heard<E_EnterDeath> deaths;
  int ownDeaths = 0;
  // Registered under the fish's own id, this handler must hear the death as well as the general
  // recorder does.
  EventManager::Register<E_EnterDeath>([&](auto&) { ++ownDeaths; }, std::to_string(hp.MyGBSID()));
  Heard<E_Resurrection> revivals;
  Heard<E_HPChanged> changes;

  hp.ChangeCurrentHP(-1015, false, true);
  hp.ChangeCurrentHP(-5, false, true);
  EXPECT_EQ(deaths.size(), 1u);
  EXPECT_EQ(ownDeaths, 1);

  // With true as second argument the number is a share of the maximum: -20 + 0.5 * 1000 = 480. The
  // next change is cut off at 1000, so 520 is announced and not 5000.
  hp.ChangeCurrentHP(0.5f, true, true);
  EXPECT_EQ(hp.CurrentHP_(), 480);
  hp.ChangeCurrentHP(5000, false, true);
  EXPECT_EQ(changes.back().iDltChangedHP, 520);
  EXPECT_EQ(revivals.size(), 1u);

  hp.LockHP = true;
  hp.KillMySelf();
  hp.ResetMyHPInfo(5, 5, true);
  EXPECT_EQ(hp.CurrentHP_(), 1000);
  EXPECT_EQ(hp.iIniMaxHP, 1000);
}

TEST_F(HPLogic, ANewMaximumWithoutARefillNeitherKillsNorRevives) {
  struct Case {
    float hp;
    int max;
    bool adjust;
    float enemyAfter, playerAfter;
  };
  // When the maximum grows to 1200, an enemy gains the extra 200 and the player doesn't; both lose
  // their fraction, so 500.5 becomes 700 or 500. A smaller maximum caps the HP only if adjusting
  // is asked for, zero is refused, and a fish below 1 HP keeps its value.
  const Case cases[] = {
      {500.5f, 1200, true, 700, 500}, {950, 800, true, 800, 800},     {950, 800, false, 950, 950},
      {950, 0, true, 950, 950},       {0.5f, 1200, true, 0.5f, 0.5f}, {-15, 1200, true, -15, -15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hp << " of " << c.max);
    const auto change = [&](HPLogicBase& hp) {
      hp.ChangeCurrentHP(c.hp - 1000, false, false);
      hp.ChangeMyMaxHP(c.max, false, true, c.adjust);
      EXPECT_EQ(hp.iIniMaxHP, c.max > 0 ? c.max : 1000);
      return hp.CurrentHP_();
    };
    Heard<E_MaxHPChanged> announced;
    EXPECT_EQ(change(Enemy()), c.enemyAfter);
    EXPECT_EQ(change(Player()), c.playerAfter);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.back().iDltChangedHP, c.max - 1000);
  }
}

TEST_F(HPLogic, InvincibilityStopsTheDrainButNotBites) {
  HPLogic_MainRoleFish& hp = Player();
  stage.Step();
  hp.OnUpdateBloodLoss(60);
  // A negative loss is ignored and doesn't heal: the first call took 1 HP and the result stays
  // 999.
  hp.OnUpdateBloodLoss(-60);
  EXPECT_NEAR(hp.CurrentHP_(), 999, 1e-3);

  hp.OpenCloseInvincibleMode(true);
  hp.OnUpdateBloodLoss(60);
  hp.ChangeCurrentHP(-9, false, true);
  EXPECT_NEAR(hp.CurrentHP_(), 990, 1e-3);
}

}  // namespace
}  // namespace fathom

/*
 * Posts reward events to a launched game: outside a run one is refused with a single logged error,
 * while in a run it gives experience and healing at once, or later when it carries a delay.
 */
#include <gtest/gtest.h>

#include "app/events/DropEvents.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "support/Game.h"

namespace fathom {
namespace {

TEST(Rewards, APostedRewardGivesExperienceAndHealingButOnlyInARun) {
  Game game;
  game.Launch();
  EventManager::Call(E_GiveRewardInGameNormally{.iExp = 30});
  EXPECT_EQ(game.log.TakeErrors("不是局内游戏"), 1);

  game.StartRun();
  game.Step(2);
  HPLogic_MainRoleFish& hp = *HPLogic_MainRoleFish::kInstance();
  const RoleLevelManager& level = *Scene::FindComponent<RoleLevelManager>();
  hp.SetCurrentHP2(100, false);

  // From 100 HP, the flat 50 and a tenth of the maximum add up.
  EventManager::Call(E_GiveRewardInGameNormally{.iExp = 30, .fHPValue = 50, .fHpPer = 0.1f});
  EXPECT_EQ(level.CurrentExp(), 30);
  EXPECT_FLOAT_EQ(hp.CurrentHP_(), 150 + 0.1f * hp.iIniMaxHP);

  EventManager::Call(E_GiveRewardInGameNormally{.iExp = 5, .fDelayGive = 0.2f});
  EXPECT_EQ(level.CurrentExp(), 30);
  game.Advance(0.3s);
  EXPECT_EQ(level.CurrentExp(), 35);
}

}  // namespace
}  // namespace fathom

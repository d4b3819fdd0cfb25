/*
 * Plays the shipped level with a protected fish and follows what a run yields: buffs, collection
 * goals, treasure boxes, and the gold, crystals and items that drop. The fixture starts the run
 * and offers short ways to the managers; tests move the fish by setting its position and then let
 * time pass, so that triggers, timers and flights can act. Events are counted by listeners that
 * live as long as their scope. The tests near the end follow the drops on to the counters on
 * screen, the save and the tally of alchemy time.
 */
#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/DropEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/save/SaveLoadData.h"
#include "combat/buffs/BuffManageFishGame.h"
#include "combat/drops/DropItemsManager.h"
#include "combat/goals/FishGameLogicHitTriggerSystemTriggerCollectGamePlay.h"
#include "combat/goals/FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateCommon.h"
#include "combat/goals/GameCollectionGamePlayManagerFishGame.h"
#include "combat/treasure/TreasureBoxManager.h"
#include "combat/treasure/TreasureBoxObjectBase.h"
#include "enemies/state/EnemySceneRunningTimeInfo.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/utilities/UT_Helper.Objects.h"
#include "meta/items/ItemLogicSystem.h"
#include "movement/speed/SpeedControllerEnemy.h"
#include "platform/input/Input.h"
#include "platform/physics/Rays.h"
#include "platform/render/Camera.h"
#include "play/RunFixture.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "roles/stats/ValueLogicSystem.h"
#include "support/Heard.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {
namespace {

using Pickup = FishGameLogicHitTriggerSystemTriggerCollectGamePlay;
using Starter = FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateCommon;

/// A run in the shipped level, with a fish that nothing can bite.
class Loot : public RunFixture {
 protected:
  Loot() {
    game.Launch();
    game.StartRun();
    game.Advance(0.2s);
    Fish().MyRoleEatAttackLogic->SetProtection(Protection::kSkill, true);
  }

  static ValueLogicSystem& Stats() { return *ValueLogicSystem::KInstance(); }
  static DropItemsManager& Drops() { return *DropItemsManager::KInstance(); }
  static auto& Boxes() { return TreasureBoxManager::Instance()->AllTreasureBoxList; }

  static auto AddBuff(int id, float seconds) {
    return BuffManageFishGame::kInstance()->MainRoleBuffMono->AddSingleBuff(id, seconds);
  }

  // The stay is part of the visit: a position alone trips no trigger until the game has run for a
  // while.
  void GoTo(Vec3 place, Seconds stay = 0.2s) {
    Fish().GetObject().SetPosition(place);
    game.Advance(stay);
  }

  // Pickups that are inactive are left out unless asked for, so an empty list by default means
  // only that none is showing.
  std::vector<Ref<Pickup>> Pickups(Hidden hidden = Hidden::kSkip) const {
    return game.At("Goals").FindAllBelow<Pickup>(hidden);
  }

  /// The first enemy of the lowest rank that the level spawns.
  Ref<EnemySceneRunningTimeInfo> AwaitPrey() {
    Ref<EnemySceneRunningTimeInfo> prey;
    EXPECT_TRUE(game.AdvanceUntil([&] {
      for (const auto& enemy : Scene::FindComponents<EnemySceneRunningTimeInfo>()) {
        // Testing `prey` first keeps the first match, as the loop runs on over the other enemies.
        if (!prey && enemy->GetObject().IsActive() && enemy->MyRankLv() == 1) prey = enemy;
      }
      return static_cast<bool>(prey);
    }));
    return prey;
  }
};

TEST_F(Loot, EachBonusStacksAndIsTakenBack) {
  const struct {
    int id;
    float share;
    // A reference, so that each reading below sees the live stat and not its value from when the
    // table was built.
    const float& bonus;
  } cases[] = {
      {1002, 0.2f, Stats().UHP},
      {1012, 0.2f, Stats().UHPWI},
      {1022, 0.2f, Stats().UHeal},
      {1042, 0.2f, Stats().fUSPDM},
      {1032, 0.1f, Stats().USPD},
      {1052, 0.2f, Stats().USP},
      {1062, 0.2f, Stats().UReSP},
      {1072, 0.1f, Stats().USPW},
      {1142, 0.2f, Fish().MyRoleAttackedTargetUnitAgent->AttackRangePerBy},
      {2021, -0.5f, Fish().BuffWaterPressureHPWDlt},
  };
  for (const auto& [id, share, bonus] : cases) {
    SCOPED_TRACE(id);
    const float before = bonus;
    AddBuff(id, 0.1f);
    // The same buff is added twice with different lengths, so the two have to stack and to end one
    // by one. For a share of 0.1 the bonus goes to +0.2, is +0.1 after 0.15 s, when only the
    // longer one is left, and is back at its start after 0.25 s.
    AddBuff(id, 0.2f);
    EXPECT_NEAR(bonus, before + 2 * share, 1e-5);
    game.Advance(0.15s);
    EXPECT_NEAR(bonus, before + share, 1e-5);
    game.Advance(0.1s);
    EXPECT_NEAR(bonus, before, 1e-5);
  }
}

TEST_F(Loot, AHigherMaximumFillsTheBarAndItsEndCutsItBack) {
  const int hp = Fish().MyMaxHP();
  const float sp = Fish().MyMaxSP();
  AddBuff(1003, 0.5f);
  AddBuff(1053, 0.5f);
  // The gain is 0.3 of the base value, not of the present maximum, and the current value rises
  // with it at once.
  EXPECT_NEAR(Fish().MyCurrentHP(), hp + 0.3f * Stats().BHP(), 1);
  EXPECT_NEAR(Fish().MyCurrentSP(), sp + 0.3f * Stats().BSP(), 0.01);

  ASSERT_TRUE(game.AdvanceUntil([&] { return Fish().MyMaxSP() < sp + 1; }));
  EXPECT_EQ(Fish().MyMaxHP(), hp);
  // The fish was not hurt in between, so the bar has to end full at the old maximum, and not above
  // it.
  EXPECT_NEAR(Fish().MyCurrentHP(), hp, 1);
  EXPECT_FLOAT_EQ(Fish().MyCurrentSP(), sp);
}

TEST_F(Loot, AChillSlowsWhatIsNearUntilSoonAfterItEnds) {
  // A bare object with nothing but what its speed needs, so that no other behaviour of an enemy
  // touches the factor.
  const auto enemy =
      game.Spawn("components: {RigidBody: {gravity: false}, RolePhyHelper: {}, SpeedControllerEnemy: {}}");
  enemy->SetPosition(Fish().GetObject().Position() + 5.0f * kRight);
  const auto speed = enemy->Find<SpeedControllerEnemy>();

  AddBuff(2011, 1.2f);
  game.Advance(2.8s);
  // The chill lasts 1.2 s, yet at 2.8 s the speed is still halved; it is whole again by 3.3 s. The
  // slowing thus outlasts the buff by somewhere between 1.6 and 2.1 s.
  EXPECT_FLOAT_EQ(speed->FinnalSpeedPerAddjustmentValTotal(), 0.5f);
  game.Advance(0.5s);
  EXPECT_FLOAT_EQ(speed->FinnalSpeedPerAddjustmentValTotal(), 1);
}

TEST_F(Loot, TheDeveloperKeysStunAndWakeTheEnemies) {
  const auto prey = AwaitPrey()->MyRoleEatAttackLogic;
  // The keys are switched on explicitly before they are pressed.
  Input::SetDeveloperKeysLive(true);
  game.TapKey(Key::kQ);
  EXPECT_TRUE(prey->InDizzy());
  game.TapKey(Key::kW);
  EXPECT_FALSE(prey->InDizzy());
}

TEST_F(Loot, EveryGoalScattersIntoOpenWaterAndCanBeMet) {
  for (const Ref<Starter>& starter : game.At("Goals").FindAllBelow<Starter>()) {
    const Vec3 start = starter->GetObject().Position();
    const std::string name = starter->GetObject().Parent()->Name();
    SCOPED_TRACE(name);
    // Made anew for each goal, so that the count of one below is this goal's own end.
    const Heard<E_CollectionEnd> ends;
    // Arriving at the starter is what scatters its pickups; the list is read only after that.
    GoTo(start);
    ASSERT_FALSE(Pickups().empty());

    // The list is gathered once, before the first pickup is met, so taking one does not disturb
    // the loop.
    for (const Ref<Pickup>& pickup : Pickups()) {
      const Vec3 way = pickup->GetObject().Position() - start;
      // The ray runs one unit past the pickup and must hit no obstacle, which shows both a free
      // straight way and some room behind the pickup.
      EXPECT_FALSE(Physics::CastRay(start, Normalized(way), Length(way) + 1, LayerMask::Of({"Obstacles"})));
      // The fish may already have taken this one while it was visiting another.
      if (!pickup->KilledSelf) GoTo(start + way, 0.1s);
    }
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].bSuccessfull);
    EXPECT_TRUE(Pickups().empty());
  }
}

TEST_F(Loot, APauseHoldsBuffsAndGoalsAndATimeOutLeavesNothingBehind) {
  const Heard<E_CollectionEnd> ends;
  GoTo(game.At("Goals/ShallowsGems").Position());
  const auto goal = GameCollectionGamePlayManagerBase::sInstance()->CurrentAllGamePlayForCollection.at(0);
  // Goal and stun both have half a second left, so a pause of 2 s would end them if their clocks
  // kept running.
  goal->LeftTime = 0.5f;
  AddBuff(2001, 0.5f);

  ClientApp::kInstance()->PauseGame();
  game.Advance(2s);
  EXPECT_TRUE(ends.empty());
  EXPECT_TRUE(Fish().MyRoleEatAttackLogic->InDizzy());

  ClientApp::kInstance()->ResumeGame();
  game.Advance(3.2s);
  EXPECT_FALSE(Fish().MyRoleEatAttackLogic->InDizzy());
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_FALSE(ends[0].bSuccessfull);
  // Hidden pickups are included, since one that was merely switched off would also be left behind.
  EXPECT_TRUE(Pickups(Hidden::kInclude).empty());
}

TEST_F(Loot, ATriggerCanWaitUntilTheFishHasSurvivedLongEnough) {
  const Ref<Object> trigger = game.Spawn(R"(
    components:
      BoxCollider: {size: [20, 20, 2], trigger: true}
      FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GEM:
        kMyTriggerCheckBoxCollider: [.]
        bUseMainSurriveTimeLenCondition: true
        kMainSurriveTimeLen: {kSurriveTimeMoreThan: 2})");
  // The box lies over the fish from the start, so only the survival time can hold the trigger
  // back.
  trigger->SetPosition(Fish().GetObject().Position());

  ASSERT_TRUE(game.AdvanceUntil([&] { return !trigger->IsActive(); }, 3s));
  // Going inactive is the sign that the trigger fired, which has to happen between 2.0 and 2.2 s
  // of life: not before the 2 s it asks for, and soon after.
  EXPECT_NEAR(Fish().AliveTimeLen(), 2.1f, 0.1f);
}

TEST_F(Loot, ABoxOpensOnceAndEachPieceFliesHome) {
  const Heard<E_OpenTreasureBoxDropItem> opened;
  const Heard<E_OnGetDropItem> arrived;
  const auto box = Boxes().at(0);
  // The fish stays near the box for all of the 2.5 s, long enough for the pieces to arrive, and
  // the box must still open only once.
  GoTo(box->MyPos() + kUp, 2.5s);

  ASSERT_EQ(opened.size(), 1u);
  int pieces = 0;
  // In each pair y is the number of pieces, so a drop of three adds 3 and not 1.
  for (const Vec2Int drop : opened[0].DropItemID_Num) pieces += drop.y;
  EXPECT_GE(std::ssize(arrived), pieces);  // whatever swam into its mouth may have dropped more
  EXPECT_FALSE(box->GetObject().IsActive());
}

TEST_F(Loot, AnEatenEnemyFillsThePurse) {
  const auto prey = AwaitPrey();
  // The last number of a row is its amount: 5 gold under id 1, 2 crystals under id 2 and one item
  // 109. The checks below ask for at least that much, as other prey may add to it.
  prey->enemyDropItems = {{"", 1, 1, 5}, {"", 2, 1, 2}, {"", 109, 1, 1}};
  EventManager::Call(E_OpenAlchemyTime{1, 10});  // at other times only gold enemies drop gold

  ASSERT_TRUE(game.AdvanceUntil([&] {
    // The prey is put back at the mouth each time the condition is asked, so it cannot swim away
    // before it is swallowed.
    prey->GetObject().SetPosition(Fish().MyRoleEatAttackLogic->kSwallowTarget2MyMousePos->Position());
    return Drops().PlayerGetDropItemDic.Contains(109);
  }));
  EXPECT_GE(Drops().GetGoldDropItem().dropItemNum, 5);
  EXPECT_GE(Drops().DropItem_Get_Longjing_Num(), 2);
}

TEST_F(Loot, EachPieceEndsItsFlightOnItsOwnCounter) {
  const std::pair<const char*, const char*> flights[] = {{"FX_DropGold", "UIHUD/Root/Gold/Icon"},
                                                         {"FX_DropCrystal", "UIHUD/Root/Crystals"}};
  const Camera& camera = *ClientApp::kInstance()->kSceneMainCamera;
  for (const auto& [effect, counter] : flights) {
    const auto piece = EffectsManager::CreateEffectFor_DropPropsItemEffect(effect, Fish().GetObject().Position());
    Vec2 lastSeen{0};
    ASSERT_TRUE(game.AdvanceUntil([&] {
      // A finished piece is moved to the parking position, so the place noted the time before is
      // where its flight ended.
      if (piece->Position() == UT_Helper::kParkingPosition) return true;
      // The place is kept in screen pixels, because the counter is fixed on the screen while the
      // camera may move.
      lastSeen = Vec2(camera.WorldToScreen(piece->Position()));
      return false;
    }));
    EXPECT_LT(distance(lastSeen, game.CenterOf(counter)), 60) << effect;  // pixels: about one frame of the flight
  }
}

TEST_F(Loot, AWaitingCrystalKeepsUpWithTheCamera) {
  const Vec3 start = Fish().GetObject().Position();
  game.Advance(1s);
  const auto crystal = EffectsManager::CreateEffectFor_DropPropsItemEffect("FX_DropCrystal", start);
  game.Advance(0.35s);
  // After 0.35 s the piece has scattered and is waiting; its place now is the mark for what
  // follows.
  const float scatteredTo = crystal->Position().x;

  GoTo(start + 4.0f * kRight, 0.7s);

  // The fish went 4 to the right and the camera after it, so the waiting piece should have shifted
  // by 4 as well, give or take 1.
  EXPECT_NEAR(crystal->Position().x, scatteredTo + 4, 1);
}

TEST_F(Loot, WhatTheBoxesHeldIsBankedForGoodAndForgottenWithTheLevel) {
  for (const auto& box : Boxes()) GoTo(box->MyPos() + kUp, 0.05s);
  const int gold = Drops().GetGoldDropItem().dropItemNum;
  const int crystals = Drops().DropItem_Get_Longjing_Num();
  // Read before the scene changes, since leaving the level clears the run's tallies.
  const auto items = Drops().PlayerGetDropItemDic;
  ASSERT_TRUE(gold > 0 && crystals > 0 && !items.empty());
  // A copy of the save from before banking; the live one is about to change.
  const auto before = cGameSaveData::CreateBySrc(*SaveLoadData::LiveSave());

  Drops().AddDropItemToOutsideBagPack();
  // Banking leaves the run's own tally as it was; only the change of scene drops it.
  EXPECT_EQ(Drops().GetGoldDropItem().dropItemNum, gold);
  GameSceneManager::kInstance()->Load2MiddleScene();
  EXPECT_FALSE(Drops().DropItem_Get_Gold);

  // Starting again makes the numbers below come from what was stored, not from memory.
  game.Relaunch();
  EXPECT_EQ(SaveLoadData::LiveSave()->PlayerGoldsNum(), before->PlayerGoldsNum() + gold);
  EXPECT_EQ(SaveLoadData::LiveSave()->PlayerLongJingNum(), before->PlayerLongJingNum() + crystals);
  for (const auto& [id, tally] : items) {
    // The items have to match exactly, while gold and crystals are compared with what the save
    // held before.
    EXPECT_EQ(ItemLogicSystem::KInstance()->GetItemNum(id), tally.dropItemNum);
    EXPECT_TRUE(UIFunctionManager::kInstance()->GetTexture(tally.dropItemIconName));
  }
}

TEST_F(Loot, AlchemyTimeCountsItsOwnGold) {
  // These 500 gold fall before alchemy time and must not show in its count.
  EventManager::Call(E_EnemyDeathOnDropItem{{{1, 500}}});
  RoleLevelManager& levels = *RoleLevelManager::KInstance();
  // Exactly the experience that the present rank asks for, so the fish ranks up, and alchemy time
  // follows.
  levels.AddExp(levels.CurrentRankUPExp());
  ASSERT_TRUE(game.AdvanceUntil([] { return Drops().AlchemyTimeing(); }));

  EventManager::Call(E_EnemyDeathOnDropItem{{{1, 3}, {2, 1}}});
  // The result is 3, not 503 or 4: neither the earlier gold nor the crystal under id 2 is counted.
  EXPECT_EQ(Drops().AlchemyTimeAccumulateGold, 3);
}

}  // namespace
}  // namespace fathom

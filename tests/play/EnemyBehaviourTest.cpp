/*
 * Watches single enemies and whole schools in the running level and checks how their AI moves
 * between guarding, patrolling, attacking and retreating. The fixture clears the sea, parks the
 * player's fish out of sight and protects its health; a test then spawns its enemies, places the
 * fish as bait or threat and waits for a state with Becomes. Later tests send enemies back to the
 * pool and check that nothing of their former life remains. The last test leaves the fixture aside
 * and plays the level with the stick, from the first meal to the death of the fish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/events/RoleEvents.h"
#include "enemies/ai/AIControllerBridge.h"
#include "enemies/ai/states/AIStateATTACK.h"
#include "enemies/ai/states/AIStateGUARD.h"
#include "enemies/ai/states/AIStatePATROLLING.h"
#include "enemies/ai/states/AIStateRETREAT.h"
#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "enemies/spawning/EnemyGeneratePattarn.h"
#include "enemies/spawning/EnemyManager.h"
#include "enemies/steering/AutoJoyInputSystem.h"
#include "enemies/steering/EnemyJoyControlerBase.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "play/RunFixture.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "support/Enemies.h"
#include "support/Heard.h"
#include "support/Near.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

using enum AI_STATE_TYPE;
using Mind = Ref<AIControllerBridge>;
using School = std::vector<Mind>;

// The distances and time limits in this file are met with this seed. Another one changes where
// enemies drift and when they act, so the limits may need another look.
constexpr uint64_t kLuck = 2;
constexpr Vec3 kOpenSea{1490, 968, 0};
// This is 30 units straight above kOpenSea, beyond the sight of an enemy that keeps near its home
// there.
constexpr Vec3 kOutOfSight{1490, 998, 0};

/// Holds the player's fish before the hunter's nose, wherever that strays, until it attacks.
[[nodiscard]] bool Baits(Game& game, const Mind& hunter) {
  // The check itself moves the fish: AdvanceUntil asks it over and over, and each time the fish is
  // put back in front of the hunter before the state is read.
  const auto attacks = [&] {
    const Vec3 ahead = hunter->MyForward().x < 0 ? -kRight : kRight;
    // The gap grows with the hunter, so that a large one doesn't start with the fish inside its
    // body: at a scale of 2 it is 5 units.
    const float gap = 3 + hunter->GetObject().LocalScale().x;
    MainRoleSceneRunningTimeInfo::MainRoleInfo()->GetObject().SetPosition(hunter->MyLocationPos() + ahead * gap);
    return hunter->CurrentAIState == AI_STATE_ATTACK;
  };
  return game.AdvanceUntil(attacks, 20s);
}

/// A run in the shipped level, with only the enemies that the test puts there.
class EnemyBehaviour : public RunFixture {
 protected:
  EnemyBehaviour() {
    game.Launch();
    game.StartRun();
    EmptyTheSea();
    // With its health locked the fish survives any number of bites, so a test with hunters isn't
    // cut short by the end of the run.
    Fish().MyHPLogic->LockHP = true;
    PutFish(kOutOfSight);
    Random::Seed(kLuck);  // so that what start-up draws doesn't decide where an enemy strays
  }

  static Vec3 FishPlace() { return Fish().GetObject().Position(); }
  static void PutFish(Vec3 place) { Fish().GetObject().SetPosition(place); }
  // Without this collider the fish can't snap at what comes near, so the enemies under test aren't
  // eaten.
  static void ShutFishsMouth() { Fish().MyRoleEatAttackLogic->MyAttackRangeCollider()->SetEnabled(false); }

  static School Spawn(std::string_view kind, int count, Vec3 at = kOpenSea) {
    School school;
    for (const auto& enemy : SpawnSchool(kind, count, at)->AllAliveEnemyRunningInfoList()) {
      school.push_back(enemy->GetObject().Find<AIControllerBridge>());
    }
    return school;
  }

  /// One that belongs to no area or group, with these changes to its AI's states.
  Mind Loner(std::string_view kind, std::string_view states) {
    // Doubled braces come out as single ones and the two plain pairs take the arguments. The kind
    // "tuna" thus gives a base of templates/enemies/tuna, and the text of the states lands inside
    // the Animator's states. Braces within that text are left alone, since only the format string
    // is parsed.
    const auto fish = game.Spawn(
        fmt::format("{{base: templates/enemies/{}, components: {{Animator: {{states: {{{}}}}}}}}}", kind, states));
    const Mind mind = fish->Find<AIControllerBridge>();
    // With no group or area behind it the enemy has to be told where its home is, because it
    // measures its distance from there.
    mind->SetMyBornPosition(kOpenSea);
    return mind;
  }

  // All of them must be in the state at the same moment; having passed through it one after
  // another isn't enough. An empty school meets this at once.
  [[nodiscard]] bool Becomes(const School& school, AI_STATE_TYPE state, Seconds limit = 10s) {
    const auto isThere = [&](const Mind& mind) { return mind->CurrentAIState == state; };
    return game.AdvanceUntil([&] { return std::ranges::all_of(school, isThere); }, limit);
  }

  // This is the direction the enemy wants to go, not how it actually moves, so drift and
  // collisions don't disturb it.
  static Vec3 Stick(const Mind& mind) { return {mind->MyEnemyJoyControlerBase->CurrentJoyInput(), 0}; }
  static float GapToFish(const Mind& mind) { return Distance(mind->MyLocationPos(), FishPlace()); }
};

TEST_F(EnemyBehaviour, AGuardDriftsNearHome) {
  const Mind moray = Spawn("Moray", 1)[0];
  float farthest = 0;
  // The state is checked once a second and the greatest distance kept, so the bounds below apply
  // to the whole 20 seconds: it must leave its place, yet stay near.
  for (int second = 0; second < 20; ++second) {
    game.Advance(1s);
    ASSERT_EQ(moray->CurrentAIState, AI_STATE_GUARD);
    farthest = std::max(farthest, moray->DistanceFromBorn());
  }
  EXPECT_GT(farthest, 1);
  EXPECT_LT(farthest, 11);
}

TEST_F(EnemyBehaviour, ASchoolSwimsOneLapOfItsCurveTogether) {
  struct Lap {
    std::string_view kind;
    float width;
  };
  // Each width is the extent in x of the curve that this kind swims, which the lap must match to
  // within 1.5 units.
  const Lap laps[] = {{"Sardine", 9},   {"Clownfish", 6}, {"Goldfish", 5.1f}, {"Butterflyfish", 7},
                      {"Puffer", 6.2f}, {"Grouper", 9},   {"Turtle", 14}};
  for (const auto& [kind, width] : laps) {
    SCOPED_TRACE(kind);
    const School school = Spawn(kind, 3);
    ASSERT_TRUE(Becomes(school, AI_STATE_PATROLLING));
    // The offset between two members at the start of the lap stands for the formation. It is
    // compared again at the end, so a school that falls apart or bunches up is noticed.
    const Vec3 formation = school[1]->MyLocationPos() - school[0]->MyLocationPos();
    float left = school[0]->MyLocationPos().x, right = left;

    // The condition also does the measuring: each time it is asked it widens the range in x, and
    // it ends the wait when the leader stops patrolling, which marks the end of the lap.
    ASSERT_TRUE(game.AdvanceUntil(
        [&] {
          left = std::min(left, school[0]->MyLocationPos().x);
          right = std::max(right, school[0]->MyLocationPos().x);
          return school[0]->CurrentAIState != AI_STATE_PATROLLING;
        },
        30s));

    EXPECT_EQ(school[0]->CurrentAIState, AI_STATE_GUARD);
    EXPECT_NEAR(right - left, width, 1.5f);
    EXPECT_THAT(school[1]->MyLocationPos() - school[0]->MyLocationPos(), Near(formation, 1.5f));
    EmptyTheSea();
  }
}

TEST_F(EnemyBehaviour, ASchoolAgreesOnOneRandomRound) {
  const School school = Spawn("Tuna", 6);
  ASSERT_TRUE(Becomes(school, AI_STATE_PATROLLING));
  // The path is kept in the group's shared data and not chosen by each fish, so after four seconds
  // all the sticks must still point nearly the same way.
  EXPECT_NE(school[0]->MyGroupGBMonoHosterBase->GetMyGroupInfo<SpawnGroup>()->PathID, 0);
  game.Advance(4s);
  for (const Mind& tuna : school) EXPECT_THAT(Stick(tuna), Near(Stick(school[0]), 0.2f));
}

TEST_F(EnemyBehaviour, ALonerSwimsOutAndBackOnceItHasStayedLongEnough) {
  // Ranges with equal ends take chance out of the test: the stay is exactly one second. The enemy
  // decides without a group and has a single path, to a point 6 units below and back.
  const Mind tuna = Loner("tuna", R"(
    GUARD: {AIStateGUARD: {bEnterProtrallingByUsingGroupAIDesision: false, kAtleastStayInStatusTimeLen: [1, 1]}},
    PATROLLING: {AIStatePATROLLING:
      {kPathRandomSet: {tYPE: E_PATROLLING_PATH_RANDOM_Yoyo, cPathParemeter_Yoyos: [{Pos: [0, -6]}]}}})");
  // The two limits enclose the one second of the stay: still nothing after 0.9 seconds, and
  // patrolling by 1.2.
  EXPECT_FALSE(Becomes({tuna}, AI_STATE_PATROLLING, 0.9s));
  ASSERT_TRUE(Becomes({tuna}, AI_STATE_PATROLLING, 0.3s));

  // The order matters: first the stick must point down for the way out, then up for the way back.
  for (const float y : {-0.5f, 0.5f}) {
    EXPECT_TRUE(game.AdvanceUntil([&] { return Distance(Stick(tuna), Vec3(0, y, 0)) < 0.01f; }));
  }
  EXPECT_TRUE(Becomes({tuna}, AI_STATE_GUARD));
}

TEST_F(EnemyBehaviour, AWarningIsHeededWhenTheThreatIsNearEnoughAndOnlySoOftenInALife) {
  // The factors are fixed at 2, so a threat 30 units away counts as near enough once the sender is
  // at least 15 away. A warning from 13 is therefore ignored and one from 17 heeded.
  const Mind hearer = Loner("sardine", R"(
    GUARD: {AIStateGUARD: {kBelieveRetreatBoardcastedThreatMsgPer: [2, 2], iThreatMsgHearedCounterMax: 0,
                           kGo2RetreatConditionAfterReceivedRetreatMsg: [2, 2], bChargeInGuardingMove: false}})");
  const auto stranger = Spawn("Sardine", 1)[0]->MyRoleAttackedTargetUnitAgent;
  const auto fleesWhenWarnedFrom = [&](float distance) {  // of the fish, which is 30 away
    game.Advance(0.5s);
    stranger->GetObject().SetPosition(kOpenSea + kRight * distance);
    // The threat comes first and the sender second. The fish never moves, so only the sender's
    // place differs between the calls.
    EventManager::Call(E_MsgFromRunningUnitsWhileRetreatting{Fish().MyRoleAttackedTargetUnitAgent, stranger});
    return static_cast<bool>(hearer->LastThreatEnemy);
  };

  EXPECT_FALSE(fleesWhenWarnedFrom(13));
  EXPECT_FALSE(fleesWhenWarnedFrom(17)) << "it has heard enough";
  // Switching the object off and on begins a new life, which clears the count of warnings heard.
  // The same distance that was ignored a moment ago now works.
  hearer->GetObject().SetActive(false);
  hearer->GetObject().SetActive(true);
  EXPECT_TRUE(fleesWhenWarnedFrom(17));
}

TEST_F(EnemyBehaviour, PreyFleesWarnsOnlyItsOwnSchoolAndGoesHome) {
  ShutFishsMouth();
  const School school = Spawn("Sardine", 12);
  // The second school lies 15 units below the first, so it could take up the warning if that
  // weren't limited to the sender's own group.
  const School strangers = Spawn("Sardine", 4, kOpenSea - kUp * 15.0f);
  game.Step(2);
  PutFish(kOpenSea - kRight * 7.0f);  // only the nearest few can see it

  Heard<E_MsgFromRunningUnitsWhileRetreatting> warnings;
  ASSERT_TRUE(game.AdvanceUntil([&] { return !warnings.empty(); }));
  // The time of entry stays set after the state has been left, so a fish that fled and has already
  // calmed down still counts.
  const auto hasFled = [](const Mind& mind) {
    return mind->MyAIAnimator->Behaviours<AIStateRETREAT>()[0]->EnteredTime > 0;
  };
  EXPECT_TRUE(game.AdvanceUntil([&] { return std::ranges::all_of(school, hasFled); }, 1s));
  EXPECT_TRUE(std::ranges::none_of(strangers, hasFled));
  // The empty braces stand for the default comparison and GapToFish is what gets compared, so this
  // picks the member closest to the fish.
  const Mind nearest = std::ranges::min(school, {}, GapToFish);
  const float gap = GapToFish(nearest);
  game.Advance(0.8s);
  EXPECT_GT(GapToFish(nearest), gap + 1);

  // With the threat gone the fish that was nearest has to return, and it must be close to home
  // when it goes back on guard.
  PutFish(kOutOfSight);
  ASSERT_TRUE(Becomes({nearest}, AI_STATE_GUARD));
  EXPECT_LT(nearest->DistanceFromBorn(), 2.6f);
}

TEST_F(EnemyBehaviour, AHunterBitesDodgesRestsAndGivesUpWhenTheFishGetsAway) {
  const Mind piranha = Spawn("Piranha", 1)[0];
  PutFish(kOpenSea + kRight * 5.0f);
  Heard<E_RoleBeAttacked> bites;
  ASSERT_TRUE(Becomes({piranha}, AI_STATE_ATTACK));
  const auto hunt = piranha->MyAIAnimator->Behaviours<AIStateATTACK>()[0];

  // Dodging, resting and biting happen at different moments. Both flags therefore stay true once
  // set, and the wait ends when all three have been seen.
  bool dodged = false, rested = false;
  EXPECT_TRUE(game.AdvanceUntil(
      [&] {
        // A dodge is a strong push on the stick during the attack, at more than 2 units from the
        // fish and within 5 degrees of the direction straight away from it.
        dodged |= hunt->Doing() && Length(Stick(piranha)) > 0.7f && GapToFish(piranha) > 2 &&
                  Angle(Stick(piranha), piranha->DirWouldAttackTarget2Me()) < 5;
        // Resting needs both signs, the pause in the fight and the ban on biting. The last line of
        // the test checks that the ban is lifted once the hunter is back on guard.
        rested |= hunt->InFightCold() && !piranha->MyRoleEatAttackLogic->bIfCouldAttack;
        return dodged && rested && !bites.empty();
      },
      40s));

  ASSERT_TRUE(Becomes({piranha}, AI_STATE_ATTACK, 20s));
  PutFish(kOutOfSight);
  ASSERT_TRUE(Becomes({piranha}, AI_STATE_RETREAT, 0.6s));
  ASSERT_TRUE(Becomes({piranha}, AI_STATE_GUARD));
  EXPECT_TRUE(piranha->MyRoleEatAttackLogic->bIfCouldAttack);
}

TEST_F(EnemyBehaviour, EveryHunterLandsABite) {
  for (const auto kind : {"Barracuda", "Lionfish", "Moray", "Swordfish", "Shark", "Angler", "Orca", "Jiao"}) {
    const Mind hunter = Spawn(kind, 1)[0];
    ASSERT_TRUE(Baits(game, hunter)) << kind;
    // The listener starts only when the hunter is already attacking, and each hunter gets a new
    // one, so a bite by the one before can't count for the next.
    Heard<E_RoleBeAttacked> bites;
    EXPECT_TRUE(game.AdvanceUntil([&] { return !bites.empty(); }, 20s)) << kind;
    EmptyTheSea();
  }
}

TEST_F(EnemyBehaviour, AHunterFleesAFishThatHasOutgrownIt) {
  ShutFishsMouth();
  // Replacing the function makes the fish level 30 without playing up to it. The piranha then sees
  // a threat where it would otherwise see prey.
  Fish().MyRoleEatAttackLogic->GetMySwallowAbilityLevel = [] { return 30; };
  const Mind piranha = Spawn("Piranha", 1)[0];
  PutFish(kOpenSea + kRight * 2.0f);
  ASSERT_TRUE(Becomes({piranha}, AI_STATE_RETREAT));
  EXPECT_EQ(piranha->LastThreatEnemy, Fish().MyRoleAttackedTargetUnitAgent);
}

TEST_F(EnemyBehaviour, AnEnemyTurnsBackFromTheEdgeOfItsRangeAndFromRock) {
  const Mind strayed = Spawn("Moray", 1)[0];
  // This puts it 3 units outside the range it may roam, so it has a reason to turn back although
  // nothing threatens it.
  strayed->GetObject().SetPosition(kOpenSea - kRight * (strayed->kMyMaxRange.x + 3));
  ASSERT_TRUE(Becomes({strayed}, AI_STATE_RETREAT, 2s));
  // A retreat without a threat runs on this timer, which is above zero while the enemy is on its
  // way back.
  EXPECT_GT(strayed->FunctionalRetreatTimeLeft, 0);
  ASSERT_TRUE(Becomes({strayed}, AI_STATE_GUARD));
  EXPECT_LT(strayed->DistanceFromBorn(), 4.5f);
  EmptyTheSea();

  const Mind walled = Spawn("Moray", 1)[0];
  walled->GetObject().SetPosition(kOpenSea + kRight * 8.0f);
  // The wall is 1 unit thick and centred at 10.5, so its near face is at 10, two units in front of
  // the moray at 8.
  game.Spawn("{layer: Obstacles, components: {BoxCollider: {size: [1, 20, 20]}}}")
      ->SetPosition(kOpenSea + kRight * 10.5f);
  // It is turned towards the wall, since otherwise it could swim off without ever having the rock
  // ahead.
  walled->GetObject().FindChild("Model")->SetRotation(LookRotation(kRight));
  EXPECT_TRUE(Becomes({walled}, AI_STATE_RETREAT, 1.6s));
}

TEST_F(EnemyBehaviour, ACrabWalksTheFloorAndADuckRidesTheSurface) {
  const Mind crab = Spawn("Crab", 1, {1080, 984, 0})[0];
  const Mind duck = Spawn("Duck", 1, {1080, 1001, 0})[0];
  ASSERT_TRUE(Becomes({crab, duck}, AI_STATE_PATROLLING));
  const float crabStart = crab->MyLocationPos().x;
  game.Advance(2s);
  // Two seconds of walking should cover about 2.8 units. The wide margin leaves room for the
  // slope, while a crab that slides would exceed it.
  EXPECT_NEAR(crab->MyLocationPos().x - crabStart, 2.8f, 0.7f) << "it walks down the slope, and hardly slides";
  EXPECT_TRUE(AIStateBase::IfExistObstacleColliderInDir(crab->MyLocationPos(), -kUp, 0.7f));

  // The surface keeps setting the duck's height, which must not cost it any of its way out.
  ASSERT_TRUE(Becomes({duck}, AI_STATE_GUARD));
  // Waiting for guard and then for patrolling again catches the duck at the start of a round, so
  // the two seconds measured below lie within its way out.
  ASSERT_TRUE(Becomes({duck}, AI_STATE_PATROLLING));
  game.Advance(1.1s);  // the glide from its last drift is over
  const float duckStart = duck->MyLocationPos().x;
  game.Advance(2s);
  // Four units in two seconds is the full speed. The margin is tight on purpose, because any push
  // lost to the surface would show here.
  EXPECT_NEAR(duck->MyLocationPos().x - duckStart, 4, 0.05f);
  EXPECT_NEAR(duck->MyLocationPos().y, 1000.3f, 0.15f);

  for (const auto& [name, place] : {std::pair{"enemy_crab", crab->MyLocationPos() + Vec3(-2, 5, 0)},
                                    {"enemy_duck", Vec3(duck->MyLocationPos().x, 994, 0)}}) {
    // The fish is moved close to each animal before the picture is taken, above the crab and below
    // the duck.
    PutFish(place);
    game.Advance(1.2s);
    Screenshot(name);
  }
}

TEST_F(EnemyBehaviour, ACrabStillWalksAndADuckStillRidesAfterBeingEaten) {
  const auto reborn = [&](std::string_view kind, Vec3 place) {
    const Mind mind = Spawn(kind, 1, place)[0];
    const int id = mind->GetObject().Find<EnemySceneRunningTimeInfo>()->enemyId;
    for (int i = 1; i < EnemyManager::KInstance()->ObjectStuffNumOf(id); ++i) {  // so that it is the only one to be had
      EnemyManager::KInstance()->GetOneEnemyObjectByID(id);
    }
    game.Advance(1s);
    EXPECT_TRUE(mind->MyRoleEatAttackLogic->BeSwalledByAttacker(*Fish().MyRoleEatAttackLogic, true));
    EXPECT_TRUE(game.AdvanceUntil([&] { return !mind->GetObject().IsActive(); }));
    // The second spawn has to return the very same object, or the checks that follow would say
    // nothing about one that has been eaten before.
    EXPECT_EQ(Spawn(kind, 1, place)[0], mind);
    game.Advance(4s);
    return mind;
  };

  const Mind crab = reborn("Crab", {1080, 984, 0});
  EXPECT_TRUE(AIStateBase::IfExistObstacleColliderInDir(crab->MyLocationPos(), -kUp, 0.7f));
  const Mind duck = reborn("Duck", {1080, 1001, 0});
  EXPECT_NEAR(duck->MyLocationPos().y, 1000.3f, 0.15f);
  for (const Mind& mind : {crab, duck}) {
    // This compares the model's own upward direction with that of the world, so an enemy that kept
    // the tilt from being eaten would be noticed.
    EXPECT_LT(Angle(mind->GetObject().FindChild("Model")->Rotation() * kUp, kUp), 10) << "it is upright";
  }
}

TEST_F(EnemyBehaviour, ACrabLeansTheWayItGoesAndWavesOnlyOnTheGround) {
  // It starts 3 units higher than the crabs in the tests above, so it is still off the ground
  // after half a second and must not wave yet.
  const Mind crab = Spawn("Crab", 1, {1080, 987, 0})[0];
  // With its AI switched off nothing but the test moves the stick, so the animation depends on the
  // given input alone.
  crab->MyAIAnimator->SetEnabled(false);
  const Animator& model = *crab->MyAnimatorHelper->MyAnimator();
  game.Advance(0.5s);
  EXPECT_EQ(model.StateName(), "IDLE");
  EXPECT_TRUE(game.AdvanceUntil([&] { return model.StateName() == "WAVE"; }));

  for (const auto& [x, state] : {std::pair{-1.0f, "MOVE_LEFT"}, {1.0f, "MOVE"}}) {
    crab->MyEnemyJoyControlerBase->SetCurrentJoyInputSingle({x, 0}, 1);
    game.Step(5);
    EXPECT_EQ(model.StateName(), state);
  }
}

TEST_F(EnemyBehaviour, ACurveThatCannotBeBuiltIsReported) {
  // Empty parameters describe no curve. The call must return nothing and log the error once.
  EXPECT_FALSE(AIStatePATROLLING::QueryOrCreatePath_Elliptical({}));
  EXPECT_EQ(game.log.TakeErrors("状态机创建曲线错误~！:"), 1);
}

TEST_F(EnemyBehaviour, ADuckCanBeEatenFromBelow) {
  Fish().MyRoleEatAttackLogic->SwallowEverythingCouldBeEaten = true;
  Fish().MyRoleEatAttackLogic->pFunGetMyAttackValueABS = [] { return 100.0f; };
  const Mind duck = Spawn("Duck", 1, {1080, 1001, 0})[0];
  // The duck's own steering is turned off so that it doesn't swim away while the fish comes up
  // from 4 units below at half stick.
  duck->MyEnemyJoyControlerBase->ActivatedThis = false;
  PutFish({1080, 997, 0});
  game.Steer({0, 0.5f});
  EXPECT_TRUE(game.AdvanceUntil([&] { return duck->MyRoleEatAttackLogic->BeSwallowing(); }, 4s));
}

TEST_F(EnemyBehaviour, ARecycledHunterHasForgottenItsFight) {
  const Mind piranha = Spawn("Piranha", 1)[0];
  PutFish(kOpenSea + kRight * 5.0f);
  // A ban on biting means that the hunter has attacked and now rests, so the object goes back to
  // the pool in the middle of a fight.
  ASSERT_TRUE(game.AdvanceUntil([&] { return !piranha->MyRoleEatAttackLogic->bIfCouldAttack; }, 30s));
  // From here on leftovers are set by hand: a threat, a retreat timer, a queue of steps and a held
  // stick. Without them the checks after EmptyTheSea could pass on values that had never been
  // changed.
  piranha->LastThreatEnemy = piranha->MyWouldAttackTarget;
  piranha->FunctionalRetreatTimeLeft = 2;
  const AutoJoyInputSystem::FixedStep onward[] = {{{1, 0}, 5.0f}};
  piranha->MyAutoJoyInputSystem->InitJoyInputUnits(onward, 0, true);
  piranha->MyEnemyJoyControlerBase->SetCurrentJoyInputSingle({1, 0}, 1);

  EmptyTheSea();

  EXPECT_FALSE(piranha->MyWouldAttackTarget);
  EXPECT_FALSE(piranha->LastThreatEnemy);
  // An idle timer is below zero, not at zero.
  EXPECT_LT(piranha->FunctionalRetreatTimeLeft, 0);
  EXPECT_FALSE(piranha->MyAutoJoyInputSystem->ActivatedSelf);
  EXPECT_EQ(Stick(piranha), Vec3(0));
  EXPECT_TRUE(piranha->MyRoleEatAttackLogic->bIfCouldAttack);
}

TEST_F(EnemyBehaviour, OneObjectEatenAgainAndAgainIsEachTimeAFreshFish) {
  const Mind sardine = Spawn("Sardine", 1)[0];
  std::set<int> groups;
  for (int life = 0; life < 4; ++life) {
    SCOPED_TRACE(life);
    // Starting with the sardine alone makes the loop below run at least once, so it gets a real
    // school and a mate even in its first life.
    School school{sardine};
    // The pool hands out its oldest first.
    while (!sardine->GetObject().IsActive() || school.size() < 2) {
      EmptyTheSea();
      school = Spawn("Sardine", 7);
    }
    // The mate is any member but the sardine itself, which is why the loop above insists on at
    // least two.
    const Mind mate = school[0] == sardine ? school[1] : school[0];
    game.Step(2);
    EXPECT_EQ(sardine->CurrentAIState, AI_STATE_GUARD);
    EXPECT_FALSE(sardine->LastThreatEnemy);
    EXPECT_NEAR(sardine->MyRoleEatAttackLogic->MyHPLogic()->CurrentHPPer(), 1, 1e-3f);
    EXPECT_EQ(sardine->MyRoleEatAttackLogic->kMyShowPartTrans->LocalScale(), Vec3(1));
    const SpawnGroup* group = sardine->MyAIAnimator->Behaviours<AIStateGUARD>()[0]->MyBaseGroup();
    ASSERT_NE(group, nullptr);
    // The group that the guard state holds must be the one its mate belongs to, so a reference
    // kept from an earlier life is caught.
    EXPECT_EQ(group->MySID(), mate->MyGroupGBMonoHosterBase->MyBelong2GroupSID());
    // The insertion succeeds only for an id that isn't in the set yet, so each life must come with
    // a new group.
    EXPECT_TRUE(groups.insert(group->MySID()).second);

    // A threat that is as near as the sender is always near enough.
    const auto sender = mate->MyRoleAttackedTargetUnitAgent;
    EventManager::Call(E_MsgFromRunningUnitsWhileRetreatting{sender, sender});
    game.Step(2);
    EXPECT_EQ(sardine->CurrentAIState, AI_STATE_RETREAT);

    const RoleEatAttackLogic::List meal{sardine->MyRoleEatAttackLogic};
    // The attack is forced on this one target, so the test needs no chase and the meal can't fall
    // to another fish of the school.
    ASSERT_TRUE(Fish().MyRoleEatAttackLogic->ForceExcuteSingleAttack(&meal));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !sardine->GetObject().IsActive(); }, 1s));
  }
}

/// The level as shipped, played with nothing but the stick.
TEST(MainLoop, TheFishEatsRanksUpIsHuntedAndDies) {
  // The test builds its own game and uses no fixture, so the sea keeps its enemies and the fish
  // can lose health and die.
  Game game;
  game.Launch();
  game.StartRun();
  const auto fish = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  const auto chase = [&](auto wanted) {
    const Vec3 here = fish->GetObject().Position();
    // The goal starts 100 units to the right. Any wanted role nearer than that replaces it, and if
    // there is none the fish simply swims on to the right.
    Vec3 goal = here + kRight * 100.0f;
    for (const auto& [sid, agent] : RoleAttackedTargetUnitAgent::GetAllAgents()) {
      const RoleEatAttackLogic& role = *agent->MyAttackLogic();
      // This passes over the fish itself, whatever is out of play or already being swallowed, and
      // whatever the caller doesn't want.
      if (role.bIfMainRoleFish || role.OutOfPlay() || role.BeSwallowing() || !wanted(role)) continue;
      if (Distance(agent->MyPosition(), here) < Distance(goal, here)) goal = agent->MyPosition();
    }
    game.Steer(Normalized(Vec2(goal - here)));
    game.Advance(0.15s);
  };
  const auto level = [&] { return fish->MyRoleEatAttackLogic->SwallowAbilityLevelUse(); };

  // The chase also ends after 120 seconds or with a death, so a run that goes badly stops at the
  // assertion below and doesn't loop forever.
  while (fish->MyRankLv() < 2 && fish->AliveTimeLen() < 120 && !fish->Death()) {
    chase([&](const RoleEatAttackLogic& role) { return role.SwallowAbilityLevelUse() <= level(); });
  }
  ASSERT_EQ(fish->MyRankLv(), 2);
  Screenshot("main_loop_rank_2");

  // The stick keeps its last direction until it is let go, which would carry the fish away from
  // where it is put next.
  game.LetGo();
  EmptyTheSea();
  fish->GetObject().SetPosition({1450, 975, 0});  // open water, wherever the chase has ended
  // With its mouth shut the fish can't eat during the wait or bite the shark, so from here on it
  // is only prey.
  fish->MyRoleEatAttackLogic->MyAttackRangeCollider()->SetEnabled(false);
  game.Advance(3s);  // alchemy time has begun
  // The shark is brought in only once the switch is off again, so the hunt begins under ordinary
  // conditions.
  ASSERT_TRUE(game.AdvanceUntil([&] { return !fish->AlchemySwitch; }, 30s));
  const auto shark = SpawnBesideFish("Shark", {-7, -3})->GetObject().Find<AIControllerBridge>();
  ASSERT_TRUE(Baits(game, shark));
  Heard<E_RoleBeAttacked> bites;
  // Both are required together, a bite that has landed and a shark still on the attack, so that
  // the picture shows the hunt under way.
  ASSERT_TRUE(game.AdvanceUntil([&] { return !bites.empty() && shark->CurrentAIState == AI_STATE_ATTACK; }, 20s));
  Screenshot("main_loop_hunted");
  EXPECT_TRUE(game.AdvanceUntil([&] { return fish->Death(); }, 45s));
}

}  // namespace
}  // namespace fathom

/*
 * Plays real runs of the game in simulated time and checks how shots, mines, torpedoes, blasts and
 * breakable walls act on the player's fish, on enemies and on other targets. The fixture launches
 * the game, starts a new run and puts the fish in open water; a test then grows it, moves it near
 * a weapon or sends a blast event. The game moves on through its Step and Advance calls, so their
 * lengths decide what has happened by the time a check runs. Results are read from the live
 * objects and from recorders that collect events.
 */
#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/events/CombatEvents.h"
#include "app/events/InterfaceEvents.h"
#include "app/events/RoleEvents.h"
#include "combat/bombs/BombLogicManager.h"
#include "combat/bombs/BombObjectTorpedoBase.h"
#include "combat/bombs/BombSources.h"
#include "combat/bombs/BombTargetBase.h"
#include "combat/bullets/BulletsBase.h"
#include "enemies/spawning/EnemyGeneratePattarn.h"
#include "enemies/steering/EnemyJoyControlerBase.h"
#include "meta/soul/SoulLogicSystem.h"
#include "platform/input/Device.h"
#include "platform/widgets/Text.h"
#include "play/RunFixture.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogicBase.h"
#include "support/Enemies.h"
#include "support/Heard.h"
#include "support/Near.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

constexpr int kMineBlast = 1;

/// The shipped level without its enemies, and a fish that may grow to any rank.
class Weapons : public RunFixture {
 protected:
  // The soul level is written after the launch and before NextRun, so that the run the tests play
  // begins with it.
  Weapons() {
    Device::SetMobile(true);
    game.Launch();
    SoulLogicSystem::kInstance()->MySoulPowerSaveData()->soulLv = 6;
    NextRun();
    Body().SetPosition(kOpenWater);
  }

  static Ref<BulletsBase> Shot() { return ClientApp::kInstance()->kFlyingBulletsSection()->FindBelow<BulletsBase>(); }
  // A call without a delay passes -1 and the blast goes off at once; with 0.3f it goes off that
  // many seconds later.
  static void Blast(Vec3 at, float hurt, float delay = -1) {
    EventManager::Call(E_CreateSingleBomb{kMineBlast, at, BombHurtRunningInfo{hurt}, delay});
  }

  // MainRoleRank() counts from zero while the argument counts from one: GrowTo(5) stops once
  // MainRoleRank() is 4. Each filled bar starts an alchemy time in which blasts don't wound the
  // fish, so the last one must be over before a test can measure damage.
  void GrowTo(int rank) {
    while (Levels().MainRoleRank() + 1 < rank) {
      FillTheBar();
      game.Step(25, 0.1s);
    }
    ASSERT_TRUE(game.AdvanceUntil([] { return !Levels().AlchemyTimeIng(); }, 30s));
  }

  /// Waits there until the camera has come and the torpedoes are awake.
  void GoTo(Vec3 place) {
    Body().SetPosition(place);
    game.Advance(1.5s);
  }

  Ref<BulletsBase> AwaitShot() {
    EXPECT_TRUE(game.AdvanceUntil([] { return static_cast<bool>(Shot()); }));
    return Shot();
  }

  // The button gets a pointer of its own, kThumb + 1, so the stick stays held while it is pressed
  // and the two can be released separately.
  void Rush(Vec2 direction) {
    game.Steer(direction);
    game.Press("UIJoyOPButtons/Root/RushButton", Game::kThumb + 1);
  }

  // As members, the recorders exist before the constructor's body runs, so they may already hold
  // events from a test's own setup. Clear them before counting when the setup can wound the fish
  // or shake the camera.
  Heard<E_RoleBeAttacked> wounds;
  Heard<E_CameraShake> shakes;
};

TEST_F(Weapons, AnArcherfishsShotBitesOnceAndAPauseHoldsIt) {
  GoTo(kOpenWater);
  const auto archer = SpawnBesideFish("Archerfish", {5.5f, 2});
  const Ref<BulletsBase> shot = AwaitShot();
  game.Advance(0.2s);
  Screenshot("weapons_shot");

  ClientApp::kInstance()->PauseGame();
  const Vec3 held = shot->MyLogicPos();
  // Three seconds is far more than the one second the shot is later given to land, so a shot that
  // ignored the pause could not still be in place.
  game.Advance(3s);
  EXPECT_THAT(shot->MyLogicPos(), Near(held));
  ClientApp::kInstance()->ResumeGame();

  ASSERT_TRUE(game.AdvanceUntil([&] { return shot->InPool(); }, 1s));
  game.Step(4);
  Screenshot("weapons_shot_lands");
  ASSERT_EQ(wounds.size(), 1);
  // Wounds are reported as negative changes, hence the minus sign before the archerfish's attack
  // value.
  EXPECT_EQ(wounds[0].fHurtVal, -archer->GetObject().Find<RoleEatAttackLogic>()->GetMyAttackHurtValue());
}

TEST_F(Weapons, ALethalShotKillsTheFishButDoesNotSwallowIt) {
  SpawnBesideFish("Archerfish", {5.5f, 0});
  const Ref<BulletsBase> shot = AwaitShot();
  HPLogicBase& health = *Body().Find<HPLogicBase>();
  // The method takes a change, not a new value: at 100 HP this passes -85 and leaves 15, less than
  // the shot takes.
  health.ChangeCurrentHP(15 - health.CurrentHP_(), false, false);
  wounds.clear();

  ASSERT_TRUE(game.AdvanceUntil([&] { return shot->InPool(); }, 1s));
  EXPECT_EQ(wounds.size(), 1);
  EXPECT_TRUE(health.DeadAlready());
  EXPECT_FALSE(Body().Find<RoleEatAttackLogic>()->BeSwallowing());
}

TEST_F(Weapons, AWallStopsAShot) {
  SpawnBesideFish("Archerfish", {7, 0});
  const Ref<BulletsBase> shot = AwaitShot();
  // The stone is put in place when the shot is already on its way, 2 to the right of the fish and
  // so between it and the archerfish at 7.
  game.At("Breakables/Cairn/Stone1").SetPosition(kOpenWater + 2.0f * kRight);
  const Heard<E_BulletHitObstacles> stopped;
  game.Advance(1s);
  EXPECT_TRUE(shot->InPool());
  EXPECT_EQ(stopped.size(), 1);
  EXPECT_TRUE(wounds.empty());
}

TEST_F(Weapons, AMineDriftsExceptInAPauseAndThrowsBackAFishOfItsRank) {
  GrowTo(5);
  Object& mine = game.At("Mines/Mine4");
  EXPECT_FALSE(mine.IsActive()) << "it sleeps while the fish is far away";
  const Vec3 mooring = mine.Position();
  GoTo(mooring + Vec3(-7, 1.5f, 0));
  ASSERT_TRUE(game.AdvanceUntil([&] { return mine.Position().y > mooring.y + 1; }));
  Screenshot("weapons_mines");

  ClientApp::kInstance()->PauseGame();
  const Vec3 held = mine.Position();
  // At 2.5 from the mine the fish is close enough to set it off, but that must wait until the
  // pause ends.
  Body().SetPosition(held - 2.5f * kRight);
  game.Advance(1s);
  EXPECT_THAT(mine.Position(), Near(held));
  EXPECT_TRUE(wounds.empty());
  const float hp = Body().Find<HPLogicBase>()->CurrentHP_();
  shakes.clear();
  ClientApp::kInstance()->ResumeGame();

  game.Advance(0.25s);
  Screenshot("weapons_blast");
  EXPECT_NEAR(Body().Find<HPLogicBase>()->CurrentHP_(), hp - 260, 20);
  game.Advance(2s);
  EXPECT_EQ(wounds.size(), 1);
  EXPECT_EQ(shakes.size(), 1);
  // The fish stood at held.x - 2.5 and is thrown 7.35 further left, so it ends near held.x - 9.85.
  EXPECT_NEAR(Body().Position().x, held.x - 2.5f - 7.35f, 1);
  EXPECT_FALSE(mine.IsActive()) << "it is spent";
}

TEST_F(Weapons, AGreaterFishSwallowsATorpedoThatThenCannotGoOff) {
  GrowTo(7);
  Object& torpedo = game.At("Mines/Torpedo2");
  GoTo(torpedo.Position() - 10.0f * kRight);
  const float mooring = torpedo.Position().x;
  ASSERT_TRUE(game.AdvanceUntil([&] { return torpedo.Position().x > mooring + 0.2f; }));
  Screenshot("weapons_torpedo");
  const Heard<E_BombSwallowed> meals;
  const Heard<E_AnnounceTargetsBeBombed> blasts;
  const int exp = Levels().CurrentExp();
  game.Steer({1, 0});
  ASSERT_TRUE(game.AdvanceUntil([&] { return !meals.empty(); }));
  EXPECT_EQ(Levels().CurrentExp(), exp + 1100);

  // A fresh target right on top of the swallowed torpedo, with a trigger radius of 3, would set
  // off one that was still armed.
  const Ref<Object> passerBy = game.Spawn("components: {BombTargetBase: {TriggerBombR: 3}}");
  passerBy->SetPosition(torpedo.Position());
  game.LetGo();
  game.Advance(0.27s);
  EXPECT_LT(torpedo.LocalScale().x, 0.5f);
  EXPECT_THAT(torpedo.Position(), Near(Body().Find<RoleEatAttackLogic>()->kSwallowTarget2MyMousePos->Position(), 0.3f))
      << "its drift must not pull it out of the mouth";
  game.Advance(1.5s);
  EXPECT_FALSE(torpedo.IsActive());
  EXPECT_TRUE(blasts.empty());
  EXPECT_EQ(meals.size(), 1);

  // The torpedo was shrunk while being swallowed. Waking it again must not record that small scale
  // as its initial one, which has to remain 1.
  torpedo.SetActive(true);
  EXPECT_THAT(torpedo.Find<BombObjectTorpedoBase>()->MyInitLocalScall, Near(Vec3(1)));
}

TEST_F(Weapons, AnEnemyKilledByBlastsIsPooledOnceAndItsAreaSpawnsAgain) {
  const Ref<EnemyGeneratePattarn> area = SpawnSchool("Sardine", 1, kOpenWater + 12.0f * kRight);
  Object& sardine = area->AllAliveEnemyRunningInfoList().at(0)->GetObject();
  RoleEatAttackLogic& logic = *sardine.Find<RoleEatAttackLogic>();
  int recycled = 0;
  // The capture copies the old callback before the assignment replaces it, so the enemy is still
  // recycled as usual and the test merely counts the calls.
  logic.OnRecyleFun = [&recycled, recycle = logic.OnRecyleFun] {
    ++recycled;
    recycle();
  };
  const int exp = Levels().CurrentExp();

  Blast(sardine.Position() - kRight, 500);
  // This second blast arrives at 0.3 s, when the first has already killed the sardine but its body
  // is still there. It must not lead to a second recycling.
  Blast(sardine.Position() - kRight, 500, 0.3f);
  game.Advance(0.6s);
  EXPECT_TRUE(sardine.IsActive()) << "it stays until its knock-back is over";
  game.Advance(0.2s);
  EXPECT_EQ(recycled, 1);
  EXPECT_TRUE(area->CurrentAreaClearUp());
  EXPECT_EQ(Levels().CurrentExp(), exp);

  area->OnRefresh(1);
  game.Advance(1s);
  EXPECT_EQ(recycled, 1);
  EXPECT_EQ(area->AllAliveEnemyRunningInfoList().size(), 1);
}

TEST_F(Weapons, ARemovalThatIsPendingEndsWithTheEnemysLife) {
  Object& sardine = SpawnBesideFish("Sardine", {12, 0})->GetObject();
  Blast(sardine.Position(), 500);
  game.Advance(0.2s);
  // At 0.2 s the sardine is dead but not yet removed; the test above sees that happen between 0.6
  // and 0.8 s. Reviving it now and waiting another second would expose a removal left over from
  // its former life.
  sardine.SetActive(false);
  sardine.Find<HPLogicBase>()->ResetMyHPInfo(0, -1, false);
  sardine.SetActive(true);
  game.Advance(1s);
  EXPECT_TRUE(sardine.IsActive());
}

TEST_F(Weapons, ABlastReachesListedTargetsInItsRadiusButNotAFishInAlchemyTime) {
  // The blast's radius lies between 6 and about 7.07, the distance of the target at {5, 5}. The
  // last three targets are well inside it and are spared for another reason: an id that isn't
  // listed, CanBeBomb off, or a disabled component.
  const struct {
    Vec3 offset;
    const char* fields;
    float scale;  // a plain target doubles with each hit
  } targets[] = {{{6, 0, 0}, "BombTargetId: 2", 4},
                 {{5, 5, 0}, "BombTargetId: 2", 1},
                 {{1, 0, 0}, "BombTargetId: 5", 1},
                 {{1, 0, 0}, "BombTargetId: 2, CanBeBomb: false", 1},
                 {{1, 0, 0}, "BombTargetId: 2, enabled: false", 1}};
  std::vector<Ref<Object>> objects;
  for (const auto& target : targets) {
    objects.push_back(game.Spawn(fmt::format("components: {{BombTargetBase: {{{}}}}}", target.fields)));
    objects.back()->SetPosition(kOpenWater + target.offset);
  }
  FillTheBar();
  ASSERT_TRUE(game.AdvanceUntil([] { return Levels().AlchemyTimeIng(); }));

  Blast(kOpenWater, 50);
  Blast(kOpenWater, 50);
  // Two immediate hits take the first target's scale from 1 to 4. This third blast would make it
  // 8, but it is due at 0.6 s and the clearing event sent next, with 0.3, cancels it.
  Blast(kOpenWater, 50, 0.6f);
  EventManager::Call(E_ClearAllUsingBombing{0.3f});
  game.Advance(1s);
  for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]->LocalScale().x, targets[i].scale) << i;
  EXPECT_TRUE(wounds.empty());
}

TEST_F(Weapons, ARushBreaksAStoneAndSwimmingDoesNot) {
  // Held as a Ref because the broken stone is first switched off and later destroyed; the Ref then
  // tests false, which the last line checks.
  const Ref<Object> stone = &game.At("Breakables/Cairn/Stone3");
  GoTo(stone->Position() - 3.0f * kRight);
  game.Steer({1, 0});
  game.Advance(1.5s);
  Screenshot("weapons_cairn");
  EXPECT_TRUE(stone->IsActive());
  EXPECT_LT(Body().Position().x, stone->Position().x);

  Rush({1, 0});
  game.Advance(0.2s);
  Screenshot("weapons_cairn_breaks");
  EXPECT_FALSE(stone->IsActive());
  EXPECT_EQ(shakes.size(), 1);
  game.Advance(1.2s);
  EXPECT_FALSE(stone);
}

TEST_F(Weapons, AWallTellsAWeakFishTheRankItNeeds) {
  const Object& stone = game.At("Breakables/ChimneyPlug/Stone2");
  const Heard<E_NotEnoughAbility2DestroyBarrier> tips;
  GoTo(stone.Position() + 4.5f * kUp);
  Rush({0, -1});
  game.Advance(1.2s);
  Screenshot("weapons_plug_tip");
  EXPECT_TRUE(stone.IsActive());
  EXPECT_EQ(tips.size(), 2);
  EXPECT_EQ(game.Get<Text>("UITipsMessage/Root/CouldNot/Text").GetText(), "修至「灵虚」方可撞破");
}

TEST_F(Weapons, TheLargestFishRushesThroughEveryWall) {
  GrowTo(9);
  // Each vector is the direction in which the fish passes the wall. It starts 9 before the wall
  // and must get more than 4 beyond it, measured along that direction: for GrottoDoor from 9 to
  // the right to 4 to the left.
  const std::pair<const char*, Vec3> doors[] = {
      {"ChimneyPlug/Stone3", -kUp}, {"GrottoDoor/Stone4", -kRight}, {"WreckVault/Stone4", -kUp}};
  for (const auto& [name, way] : doors) {
    const Vec3 door = game.At(fmt::format("Breakables/{}", name)).Position();
    GoTo(door - 9.0f * way);
    Screenshot(fmt::format("weapons_{}", std::string_view(name).substr(0, 6)));
    Rush(way);
    EXPECT_TRUE(game.AdvanceUntil([&] { return glm::dot(Body().Position() - door, way) > 4; }, 3s)) << name;
    // Both pointers are let go so that the next wall starts without a held button or stick.
    game.Release(Game::kThumb + 1);
    game.LetGo();
  }
}

}  // namespace
}  // namespace fathom

/*
 * Drives the shipped fish through the surface with real stick and key input, or with a push or a
 * forced water status, and checks what follows. The fixture launches a run, puts the fish a little
 * under the surface at y 1000 and collects its crossings as text in one string. Tests wait for
 * that string to reach an exact value, so one that leaps more than once in its body clears it
 * first. The last tests turn to the trench's pressure and to a boat that keeps to the surface.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ClientApp.h"
#include "app/events/ControlEvents.h"
#include "foundation/effects/EffectsManager.h"
#include "meta/soul/SoulLogicSystem.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/vehicles/VehicleBase.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "movement/water/RoleWaterPressureHoster.h"
#include "platform/core/Global.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMatrix.h"
#include "play/RunFixture.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "support/Enemies.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

/// The shipped fish between the surface and the trench, under the real stick.
class Leaping : public RunFixture {
 protected:
  Leaping() {
    game.Launch();
    NextRun();
    Body().SetPosition({1030, 997, 0});
    EventManager::Register<E_EnterExitWaterTriggered>([this](const E_EnterExitWaterTriggered& event) {
      // Comparing addresses keeps the crossings of other bodies, such as a leaping sardine, out of
      // the string.
      if (&event.kHoster->GetObject() == &Body()) heard += event.bEnter ? "in " : "out ";
    });
  }

  // The whole string has to match, so a leftover or an extra crossing makes this return false
  // after 4 s. After "out " has been heard, the next wait is for "out in ", not for "in ".
  bool Hears(std::string_view events) {
    return game.AdvanceUntil([&] { return heard == events; }, 4s);
  }

  std::string heard;
};

TEST_F(Leaping, OnlyARushTakesTheFishOutOfTheWaterAndItDivesBackNoseFirst) {
  game.Steer({0, 1});
  game.Advance(2s);
  EXPECT_EQ(heard, "");
  // Two seconds of plain upward swimming end just below the surface, held there without a
  // crossing.
  EXPECT_NEAR(Body().Position().y, 999.3f, 0.05f);

  game.HoldKey(Key::kLeftShift);
  ASSERT_TRUE(Hears("out "));
  // Key and stick are both let go once the fish is out, so the rest of the flight and the dive owe
  // nothing to input.
  game.ReleaseKey(Key::kLeftShift);
  game.LetGo();
  game.Advance(0.25s);
  Screenshot("leap_out");
  game.Advance(1s);
  EXPECT_GT(Body().Position().y, 1005);

  ASSERT_TRUE(Hears("out in "));
  Screenshot("leap_in");
  // A forward y below -0.9 means a nose within about 26 degrees of straight down.
  EXPECT_LT(Body().FindChild("Model")->Forward().y, -0.9f);

  const float entry = Body().Position().y;
  game.Steer({0, -1});
  game.Advance(1s);
  // One second of steering down takes the fish between 3.7 and 4.3 deeper than its entry, so the
  // fall's speed must not carry over into the swim.
  EXPECT_NEAR(Body().Position().y, entry - 4, 0.3f);
  EXPECT_EQ(heard, "out in ");
}

TEST_F(Leaping, LettingGoUnderTheSurfaceLeavesTheFishInTheWater) {
  // Each round starts from where the last one left the fish, so the ten releases need not happen
  // at the same depth.
  for (int release = 0; release < 10; ++release) {
    SCOPED_TRACE(release);
    game.Steer({0, 1});
    game.Advance(1s);
    game.LetGo();
    game.Advance(1.5s);
    ASSERT_EQ(heard, "");
    EXPECT_LT(Body().Position().y, 999.5f);
  }
}

TEST_F(Leaping, OnlyFromTheSeventhRealmOnDoesAPlainSwimLeap) {
  SoulLogicSystem::kInstance()->MySoulPowerSaveData()->soulLv = 6;  // so that it may grow to any rank
  NextRun();
  // The order matters: both passes share one run, and rank 7 is grown from the rank 6 of the first
  // pass.
  for (const auto [rank, leaps] : {std::pair(6, false), std::pair(7, true)}) {
    SCOPED_TRACE(rank);
    // MainRoleRank() counts one lower than MyRankLv(): the loop stops at 5 for rank 6, which the
    // assertion on MyRankLv() below confirms.
    while (Levels().MainRoleRank() + 1 < rank) {
      FillTheBar();
      game.Step(25, 0.1s);
    }
    ASSERT_TRUE(game.AdvanceUntil([] { return !Levels().AlchemyTimeIng(); }, 30s));
    EmptyTheSea();
    ASSERT_EQ(Fish().MyRankLv(), rank);
    Body().SetPosition({1030, 995, 0});
    heard.clear();

    game.Steer({0, 1});
    game.Advance(2s);
    // Within the two seconds a leaping fish may already be back in, so "out " and "out in " both
    // count as a leap.
    EXPECT_EQ(heard.starts_with("out "), leaps) << "held";
    game.LetGo();
    game.Advance(1s);
    EXPECT_EQ(heard.starts_with("out "), leaps) << "let go";
    // The next pass has to start with a swimming fish, so a leap still under way is waited out.
    ASSERT_TRUE(game.AdvanceUntil([] { return Body().Find<RoleJumpWaterBaseLogic>()->InWaterStatus(); }, 4s));
  }
}

TEST_F(Leaping, AnEnemyThatLeapsComesBackToSwim) {
  const Object& enemy = SpawnBesideFish("Sardine", {12, 0})->GetObject();
  const RoleJumpWaterBaseLogic& water = *enemy.Find<RoleJumpWaterBaseLogic>();
  RolePhyHelper& mixer = *enemy.Find<RolePhyHelper>();
  game.Step(2);

  int lunge = 0;
  mixer.AddSinglePSF(
      &mixer, [] { return kUp * 12.0f; }, lunge, "lunge");
  ASSERT_TRUE(game.AdvanceUntil([&] { return !water.InWaterStatus(); }, 1s));
  // The upward push of 12 ends as soon as the enemy is out. If it stayed, it would go on lifting
  // the enemy, and the return below would not be the enemy's own fall.
  mixer.RemoveSinglePSFBySID(lunge);

  EXPECT_TRUE(game.AdvanceUntil([&] { return water.InWaterStatus(); }, 5s));
  // Being back in the water is not enough: gravity has to be off again too, or the enemy would
  // sink instead of swimming.
  EXPECT_FALSE(mixer.CurrentUsingGravity());
}

TEST_F(Leaping, AnEnemySwallowedInTheAirIsBornAgainSwimming) {
  const Ref<EnemySceneRunningTimeInfo> enemy = SpawnBesideFish("Sardine", {12, 0});
  Object& body = enemy->GetObject();
  RoleJumpWaterBaseLogic& water = *body.Find<RoleJumpWaterBaseLogic>();
  game.Step(2);
  // The status is flipped by hand, and both bodies are then set 8 above the surface, one unit
  // apart, within reach of a bite.
  water.Change2NotInWaterStatusWhenInWater(false);
  body.SetPosition({1031, 1008, 0});
  Body().SetPosition({1030, 1008, 0});
  ASSERT_TRUE(game.AdvanceUntil([&] { return !body.IsActive(); }, 3s));
  // The enemy has to be put away still marked as out of the water, since that leftover is what its
  // next birth must clear.
  ASSERT_FALSE(water.InWaterStatus());

  // The pool hands out its other sardines first.
  Body().SetPosition({1030, 997, 0});
  // The loop waits for this very object to be active again, as the checks below read its own
  // components. The limit of 500 turns a body that never returns into a failure instead of an
  // endless loop.
  for (int births = 0; !body.IsActive(); ++births) {
    ASSERT_LT(births, 500);
    SpawnBesideFish("Sardine", {12, 1.5f});
  }
  game.Advance(0.3s);

  EXPECT_TRUE(water.InWaterStatus());
  EXPECT_FALSE(body.Find<RolePhyHelper>()->CurrentUsingGravity());
}

TEST_F(Leaping, AFlatLeapArcsOnward) {
  // The direction is about 44 degrees above the horizontal, so the rush carries sideways speed
  // into the air.
  game.Steer({0.72f, 0.69f});
  game.HoldKey(Key::kLeftShift);
  ASSERT_TRUE(Hears("out "));
  const float takeOff = Body().Position().x;
  game.Steer({1, -0.3f});
  game.Advance(0.9s);
  Screenshot("leap_arc");

  ASSERT_TRUE(Hears("out in "));
  EXPECT_GT(Body().Position().x, takeOff + 8);
}

TEST_F(Leaping, OnlyAFastCrossingSplashesAndEveryLeapEndsInOne) {
  // Counts the splashes alive at this moment, not all that were ever shown, by the start of their
  // object's name.
  const auto splashes = [](std::string_view name) {
    return std::ranges::count_if(Scene::FindComponents<EffectsManager::Bridge>(),
                                 [&](const auto& effect) { return effect->GetObject().Name().starts_with(name); });
  };
  float rise = 0;
  int sid = 0;
  // The push reads `rise` at each call, so assigning the variable is enough to start, change or
  // stop the lift.
  Body().Find<RolePhyHelper>()->AddSinglePSF(
      &Body(), [&] { return kUp * rise; }, sid, "lift");

  // Forcing the status records the "out "; the drop of 2 that follows is too slow for a splash on
  // entry.
  Body().Find<RoleJumpWaterBaseLogic>()->Change2NotInWaterStatusWhenInWater(false);
  Body().SetPosition({1030, 1002, 0});
  ASSERT_TRUE(Hears("out in "));
  EXPECT_EQ(splashes("FX_Splash_In"), 0) << "a short drop";

  const struct {
    float rise;
    // The two speeds bracket the limit for a splash on the way out: 10 shows none, 10.5 shows one.
    // Both leaps splash on the way in.
    int out;
  } cases[] = {{10, 0}, {10.5f, 1}};
  for (const auto& leap : cases) {
    SCOPED_TRACE(leap.rise);
    heard.clear();
    rise = leap.rise;
    // A splash from an earlier leap may still be alive, so only the difference is checked.
    const auto before = splashes("FX_Splash_Out");
    ASSERT_TRUE(Hears("out "));
    EXPECT_EQ(splashes("FX_Splash_Out") - before, leap.out);
    rise = 0;
    ASSERT_TRUE(Hears("out in "));
    EXPECT_EQ(splashes("FX_Splash_In"), 1);
    // Waiting until the splash is gone lets the next round expect exactly 1 on entry.
    ASSERT_TRUE(game.AdvanceUntil([&] { return splashes("FX_Splash_In") == 0; }));
  }
}

TEST_F(Leaping, TheTrenchPressesHarderTheDeeperTheFishGoes) {
  // No step runs between the move and the reading, so the pressure has to follow from the position
  // at the time of asking.
  const auto pressureAt = [&](float y) {
    Body().SetPosition({1560, y, 0});
    const auto& pressure = *Body().Find<RoleWaterPressureHosterMain>();
    return Vec2(pressure.WaterPressureByAddedPer(), pressure.WaterPressureByAddedValue());
  };
  // The pressure sets in between y 812, where both parts are 0, and y 808, where both are
  // positive.
  EXPECT_EQ(pressureAt(812), Vec2(0));
  const Vec2 above = pressureAt(808);
  const Vec2 below = pressureAt(765);
  EXPECT_TRUE(above.x > 0 && above.y > 0);
  EXPECT_TRUE(below.x > above.x && below.y > above.y);
}

TEST_F(Leaping, ABoatCruisesAndRestsOnTheSurface) {
  const VehicleBase& boat = game.Get<VehicleBase>("Boats/Junk");
  const Object& hull = boat.GetObject();
  // The second job shows that the boat sets off again after a rest.
  for (int job = 0; job < 2; ++job) {
    ASSERT_TRUE(game.AdvanceUntil([&] { return boat.InCruise(); }));
    const Vec3 from = hull.Position();
    ASSERT_TRUE(game.AdvanceUntil([&] { return boat.InIDLE(); }));
    EXPECT_GT(Distance(from, hull.Position()), 5);
    EXPECT_EQ(hull.Position().y, 1000);

    game.Step(2);
    const Vec3 anchored = hull.Position();
    game.Advance(1.5s);
    // At rest the position has to stay exactly equal, without drift or bobbing; the two steps
    // before let the boat settle first.
    EXPECT_EQ(hull.Position(), anchored);
  }
}

TEST_F(Leaping, ABoatsHullMeetsRockButNoFishsMouth) {
  for (const std::string_view kind : {"Sardine", "Crab", "Jellyfish"}) SpawnBesideFish(kind);
  const Object& hull = game.Get<VehicleBase>("Boats/Junk").GetObject();
  const LayerMask met = Global<LayerMatrix>().MetBy(hull.Layer());
  EXPECT_TRUE(met.Has(Layers::Index("Obstacles")));

  // Whatever a hull meets, it looks at in each physics step, and a school moves all the time.
  const auto fish = Scene::FindComponents<RoleEatAttackLogic>();
  // Three spawned enemies and the player make four; another count would mean that a mouth goes
  // unchecked or that strangers are in the level.
  ASSERT_EQ(fish.size(), 4u);
  for (const Ref<RoleEatAttackLogic>& eater : fish) {
    const Object& mouth = eater->MyAttackRangeCollider()->GetObject();
    EXPECT_FALSE(met.Has(mouth.Layer())) << mouth.Path();
  }
}

}  // namespace
}  // namespace fathom

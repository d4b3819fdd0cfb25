/*
 * Steers the player's fish through a real run with the simulated stick, keys and fingers, and
 * checks how its body, model and animator respond. The Swimming constructor launches the game and
 * places the fish at kOpenWater, so those tests share one starting point; the last test builds its
 * own Game because it has to write a template first. Most tests send an input through game and
 * then call Velocity(), which lets the input arrive and measures half a second of travel.
 * Distances to rock come from rays cast at the Obstacles layer.
 */
#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/ControlEvents.h"
#include "app/events/MainRoleEvents.h"
#include "movement/input/MainRoleJoyControlerBaseLogic.h"
#include "movement/input/SPLogicBase.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "platform/animation/Animator.h"
#include "platform/input/Device.h"
#include "platform/physics/Rays.h"
#include "play/RunFixture.h"
#include "support/Enemies.h"
#include "support/Near.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

constexpr int kSecondFinger = Game::kThumb + 1;

/// The shipped fish in the shallows, under the real stick.
class Swimming : public RunFixture {
 protected:
  Swimming() {
    game.Launch();
    BeginRun();
  }

  void BeginRun() {
    NextRun();
    Body().SetPosition(kOpenWater);
  }

  // Looks the component up anew on each call, so nothing is kept from the fish of an earlier run.
  // The result is dereferenced unchecked: T has to exist below the body.
  template <class T>
  static T& Part() {
    return *Body().FindBelow<T>();
  }
  static Object& Model() { return *Body().FindChild("Model"); }
  static bool Rushing() { return Part<MainRoleJoyControlerBaseLogic>().CurrentInRushOP(); }
  // Needs rock within 50 units in that direction, because value() is called on the result without
  // a check.
  static auto RockTowards(Vec3 direction) {
    return Physics::CastRay(Body().Position(), direction, 50, LayerMask::Of("Obstacles")).value();
  }

  /// How far the fish gets in the next half second, doubled, once the last input has reached its body.
  Vec3 Velocity() {
    game.Step(4);
    const Vec3 from = Body().Position();
    game.Advance(0.5s);
    // Half a second of travel times 2 gives units per second: 2 units covered read as a speed of
    // 4. A changing speed is averaged.
    return (Body().Position() - from) * 2.0f;
  }
};

TEST_F(Swimming, TheStickSetsTheDirectionAndItsBandTheSpeed) {
  EXPECT_THAT(Velocity(), Near({0, 0, 0})) << "the stick's warm-up must be over";
  Screenshot("swim_at_rest");

  // The length of the push picks the speed: 1 and 3 give 4, 0.5 gives 3, 0.2 gives 2, and {0.07,
  // 0.07}, about 0.1 long, gives none. {0.6, -0.8} has length 1, so the velocity is 4 times it,
  // {2.4, -3.2}.
  const std::pair<Vec2, Vec3> cases[] = {
      {{1, 0}, {4, 0, 0}},    {{-3, 0}, {-4, 0, 0}},    {{0.6f, -0.8f}, {2.4f, -3.2f, 0}},
      {{0, 0.5f}, {0, 3, 0}}, {{-0.2f, 0}, {-2, 0, 0}}, {{0.07f, 0.07f}, {0, 0, 0}}};
  for (const auto& [push, velocity] : cases) {
    game.Steer(push);
    EXPECT_THAT(Velocity(), Near(velocity, 0.05f)) << "pushed to " << push.x << ", " << push.y;
  }
}

TEST_F(Swimming, TheFishTurnsSmoothlyThroughEveryDirection) {
  EXPECT_THAT(Model().Forward(), Near(kRight));
  for (int degrees = 0; degrees <= 360; degrees += 3) {
    const Vec3 push = AboutAxis(degrees, kForward) * kRight;
    const Quat before = Model().Rotation();
    game.Steer(push);
    // The push turns by 3 degrees a pass. The model may turn by less than 8 and trail by less than
    // 35, which permits smoothing but neither a snap nor a growing lag.
    ASSERT_LT(Angle(before, Model().Rotation()), 8) << "at " << degrees;
    ASSERT_LT(Angle(push, Model().Forward()), 35) << "at " << degrees;
    // A model that only pitched would hang upside down at 180 degrees, with an up vector of {0,
    // -1, 0}.
    ASSERT_GT(Model().Up().y, -0.2f) << "belly up at " << degrees;
    if (degrees == 60 || degrees == 240) Screenshot(fmt::format("swim_turning_{}", degrees));
  }

  // The loop ended at 360 degrees, facing right, so this asks for a complete reversal, which must
  // be over after 0.8 s.
  game.Steer({-1, 0});
  game.Advance(0.1s);
  Screenshot("swim_turning_about");
  game.Advance(0.7s);
  EXPECT_THAT(Model().Forward(), Near(-kRight, 0.02f));
  EXPECT_THAT(Model().Up(), Near(kUp, 0.02f));
}

TEST_F(Swimming, TheFishSlidesAlongTheFloorAndNeverEntersIt) {
  Body().SetPosition(RockTowards(-kUp).point + kUp);
  game.Steer({0.7f, -0.7f});
  for (int frame = 0; frame < 240; ++frame) {
    game.Step();
    ASSERT_GT(RockTowards(-kUp).distance, 0.4f);
  }
  // The upper bound catches a fish that drifts away from the floor, and the distance in x one that
  // sticks to it.
  EXPECT_LT(RockTowards(-kUp).distance, 1);
  EXPECT_GT(Body().Position().x, kOpenWater.x + 5);
}

TEST_F(Swimming, ARushAtACliffStopsShortOfItEvenInLongFrames) {
  Body().SetPosition({1015, 995, 0});
  game.Steer({-1, 0});
  game.HoldKey(Key::kLeftShift);
  // A rush covers 12 units a second, so a frame of 0.25 s is worth 3 units, far more than the half
  // unit at which the fish must stop.
  game.Step(12, 0.25s);
  ASSERT_TRUE(Rushing());
  EXPECT_NEAR(RockTowards(-kRight).distance, 0.5f, 0.1f);
}

TEST_F(Swimming, AReleasedFishGlidesToAStopUnlessItIsSteeredOrStunned) {
  game.Steer({1, 0});
  game.Advance(0.5s);
  game.LetGo();
  const Vec3 released = Body().Position();
  game.Advance(1.125s);
  EXPECT_THAT(Body().Position() - released, Near({1.7f, 0, 0}, 0.2f));
  EXPECT_THAT(Velocity(), Near({0, 0, 0}));
  EXPECT_EQ(Part<Animator>().StateName(), "IDLE");

  game.Steer({1, 0});
  game.Advance(0.2s);
  game.LetGo();
  // Steering during the glide replaces it at once: no sideways speed may be left in the
  // measurement.
  game.Steer({0, -1});
  EXPECT_THAT(Velocity(), Near({0, -4, 0}, 0.05f));

  Part<MainRoleJoyControlerBaseLogic>().Set2NormalInvalidStop();
  game.LetGo();
  EXPECT_THAT(Velocity(), Near({0, 0, 0}));
}

TEST_F(Swimming, ShiftRushesWhileSPLastsAndThenNeedsAFreshPress) {
  std::vector<bool> announced;
  const EventID listener = EventManager::Register<E_ManiPlayerEnterOrLeaveRush>(
      [&](const E_ManiPlayerEnterOrLeaveRush& event) { announced.push_back(event.bEnter); });
  SPLogicBase& sp = Part<SPLogicBase>();
  game.Steer({1, 0});
  game.HoldKey(Key::kLeftShift);
  EXPECT_THAT(Velocity(), Near({12, 0, 0}, 0.1f));
  EXPECT_FLOAT_EQ(Part<Animator>().Speed(), 1.4f);
  EXPECT_LT(sp.CurrentSP(), sp.MaxSP());

  // ChangeCurrentSP() takes a difference, so this leaves exactly 0.5, which the rush must use up
  // within the second allowed below.
  sp.ChangeCurrentSP(0.5f - sp.CurrentSP());
  ASSERT_TRUE(game.AdvanceUntil([] { return !Rushing(); }, 1s));
  game.Advance(1.5s);
  ASSERT_GT(sp.CurrentSP(), 0);
  // SP has come back and the key is still down, yet the speed is the ordinary 4: holding on does
  // not start another rush.
  EXPECT_THAT(Velocity(), Near({4, 0, 0}, 0.05f));
  EXPECT_FLOAT_EQ(Part<Animator>().Speed(), 1);

  game.ReleaseKey(Key::kLeftShift);
  game.HoldKey(Key::kLeftShift);
  game.Step();
  EXPECT_EQ(announced, std::vector({true, false, true}));
  // The listener writes to a local vector, so it must be removed before that goes out of scope.
  EventManager::Remove(listener);
}

TEST_F(Swimming, OnAPhoneASecondFingerOnTheButtonRushes) {
  Device::SetMobile(true);
  game.Steer({1, 0});
  game.HoldKey(Key::kLeftShift);
  // In mobile mode the held shift key has no effect; the speed stays at 4 until the button is
  // pressed.
  EXPECT_THAT(Velocity(), Near({4, 0, 0}, 0.05f));

  game.Press("UIJoyOPButtons/Root/RushButton", kSecondFinger);
  EXPECT_THAT(Velocity(), Near({12, 0, 0}, 0.1f));
  Screenshot("swim_rushing");

  game.Release(kSecondFinger);
  EXPECT_THAT(Velocity(), Near({4, 0, 0}, 0.05f));
}

TEST_F(Swimming, ADeadFishSinksAndOneRevivedInTheAirStopsSinking) {
  Part<Animator>().SetTrigger("tDIE");
  EXPECT_THAT(Velocity(), Near({0, -1, 0}, 0.05f));

  ASSERT_TRUE(Part<RoleJumpWaterBaseLogic>().Change2NotInWaterStatusWhenInWater(false));
  Body().SetPosition({kOpenWater.x, 1003, 0});
  Part<Animator>().SetTrigger("tResurrection");
  game.Step();
  ASSERT_FALSE(Part<RoleJumpWaterBaseLogic>().InWaterStatus());

  // Long enough to fall back in and settle. Sinking that outlived the revival would still read -1
  // here.
  game.Advance(4s);
  EXPECT_THAT(Velocity(), Near({0, 0, 0}));
}

TEST_F(Swimming, AFishThatFallsInUnsteeredKeepsTheHeadingThatItHadInTheAir) {
  game.Steer({1, 0});
  game.Advance(0.2s);
  game.LetGo();
  game.Advance(1.2s);
  ASSERT_TRUE(Part<RoleJumpWaterBaseLogic>().Change2NotInWaterStatusWhenInWater(false));
  Body().SetPosition({kOpenWater.x, 1002, 0});
  // The swim left the fish heading right. Turning the model straight down in the air makes the two
  // headings distinguishable: right would give a forward y of 0 at the end.
  Model().SetRotation(LookRotation(-kUp));

  game.Advance(4s);
  EXPECT_LT(Model().Forward().y, -0.3f);
}

TEST_F(Swimming, TheStickForgetsTheFishOfTheLastRun) {
  game.Steer({1, 0});
  // The run is left with the stick still pushed, and the release comes only afterwards, so a stick
  // holding on to the old fish would show in the next run.
  GameSceneManager::kInstance()->Load2MiddleScene();
  game.Advance(0.1s);
  game.LetGo();

  BeginRun();
  game.Steer({-1, 0});
  EXPECT_THAT(Velocity(), Near({-4, 0, 0}, 0.05f));
  game.LetGo();
  EXPECT_LT(Velocity().x, -1) << "the new fish glides";
}

TEST(WhiskeredFish, NeitherTurnsNorSwimsTowardsRockThatItFeels) {
  Game game;
  game.Write("templates/fish/kun", R"(
    base: [templates/fish/player, templates/fish/skills/suction]
    components:
      MainRoleSceneRunningTimeInfo: {MyRoleID: 10001}
      MainRoleJoyControlerBaseLogic: {bIfNeedCheck2ForbideRotation: true, bIfNeedCheck2ForbideMove: true}
      RolePhyHelper: {bChargeHandleFunGetIfInvalidOfSetMySpeed: true}
    children:
      CenterCollider:
        components:
          SphereRayCollideSupport: {bFunctionOpen: true, kCenterBaseTrans: ., fCheckRayDefaultLength_: 2})");
  game.Launch();
  game.StartRun();
  EmptyTheSea();
  game.Advance(0.3s);
  Object& fish = *ClientApp::kInstance()->MainRoleFish();
  // Two units above the floor, the same as the ray length set in the template, so the floor is
  // within reach of its feelers from the start.
  const Vec3 overFloor = Physics::CastRay(kOpenWater, -kUp, 50, LayerMask::Of("Obstacles")).value().point + 2.0f * kUp;
  fish.SetPosition(overFloor);

  game.Steer({0, -1});
  game.Advance(0.5s);
  EXPECT_THAT(fish.Position(), Near(overFloor));
  EXPECT_THAT(fish.FindChild("Model")->Forward(), Near(kRight));

  game.Steer({0, 1});
  game.Advance(0.5s);
  EXPECT_GT(fish.Position().y, overFloor.y + 1.5f);
}

}  // namespace
}  // namespace fathom

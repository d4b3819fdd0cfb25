/*
 * Drives an enemy's virtual stick and checks what it hands on to movement. Input reaches the stick
 * directly, as a gradual change towards a goal, or from a script of timed steps. The stick keeps a
 * direction and a length apart, and from them come the push, the speed factor and the glide after
 * letting go. The tests set the stick, step the stage and read those results from the fish's other
 * components.
 */
#include <gtest/gtest.h>

#include "enemies/steering/AutoJoyInputSystem.h"
#include "enemies/steering/EnemyJoyControlerBase.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/speed/SpeedControllerBase.h"
#include "movement/speed/SpeedInertiaControllerBase.h"
#include "platform/core/Time.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class EnemyStick : public testing::Test {
 protected:
  // The members below are initialised first, so this frame already includes the fish and lets its
  // components start.
  EnemyStick() { stage.Step(); }

  Vec3 Pushed() const { return {stick.CurrentJoyInput(), 0}; }

  Stage stage;
  Object& fish = *stage.Spawn(R"(
    components:
      RigidBody: {gravity: false}
      RolePhyHelper: {}
      SpeedControllerBase: {}
      SpeedInertiaControllerBase: {}
      AutoJoyInputSystemEnemyIMP: {}
      EnemyJoyControlerBase:
        kJoyDifferentSpeedAddjustment: [{kRange: [0, 0.5], fAddPerBy: -0.5}, {kRange: [0.5, 1], fAddPerBy: 0.25}])");
  EnemyJoyControlerBase& stick = *fish.Find<EnemyJoyControlerBase>();
  AutoJoyInputSystem& script = *fish.Find<AutoJoyInputSystem>();
};

TEST_F(EnemyStick, IsAlwaysPushedAsFarAsTheLevelSays) {
  // The direction is scaled to length 1 and the sign of the level is dropped: (0.6, 0.8) times
  // 0.5.
  stick.SetCurrentJoyInputSingle({30, 40}, -0.5f);
  EXPECT_THAT(Pushed(), Near({0.3f, 0.4f, 0}));
  // A blend of 0 keeps the old direction, and the length of 7 is held to 1.
  stick.SetCurrentJoyInputBy({-1, 0}, 0, 7);
  EXPECT_THAT(Pushed(), Near({0.6f, 0.8f, 0}));

  stick.SetCurrentJoyInputSingle({1, 0}, 1);
  stick.ForbiddenXInput = true;
  EXPECT_FALSE(stick.IfCouldUseJoySticksCurrentData());
}

TEST_F(EnemyStick, ItsLengthPicksOneSpeedBand) {
  for (const auto [length, factor] :
       {std::pair{0.2f, 0.5f}, {0.5f, 1.25f}, {1.0f, 1.0f}, {0.7f, 1.25f}, {0.0f, 1.0f}}) {
    stick.SetCurrentJoyInputSingle({1, 0}, length);
    stage.Step(2);
    EXPECT_EQ(fish.Find<SpeedControllerBase>()->FinnalSpeedPerAddjustmentValTotal(), factor) << length;
  }
}

TEST_F(EnemyStick, LettingGoStartsOneGlideThatEndsWithTheLife) {
  const auto inertia = fish.Find<SpeedInertiaControllerBase>();
  stick.SetCurrentJoyInputSingle({1, 0}, 1);
  fish.Find<RolePhyHelper>()->SetSpeed({4, 0, 0});
  stick.ClearCurrentJoyInput();
  fish.Find<RolePhyHelper>()->SetSpeed({0, 9, 0});
  // The stick is already released, so this second call must not add a glide with the new speed of
  // 9.
  stick.ClearCurrentJoyInput();
  EXPECT_THAT(inertia->AllInertiaUnitsSpeedSum(), Near({4, 0, 0}));

  fish.SetActive(false);
  EXPECT_THAT(inertia->AllInertiaUnitsSpeedSum(), Near({0, 0, 0}));
}

TEST_F(EnemyStick, MovesGraduallyToAGoal) {
  stick.SetCurrentJoyInputSingle({1, 0}, 1);
  stick.SetContinousInput({{.input = {0, 2}, .lerp = 0.5f, .length = 0.5f}}, 0.5f);
  stage.Step();
  // One frame with a blend of 0.5 goes halfway in both parts: the direction between right and up,
  // and the length between 1 and 0.5, which is 0.75.
  EXPECT_THAT(Pushed(), Near(Normalized(Vec3(1, 1, 0)) * 0.75f));
  stage.Advance(0.6s);
  EXPECT_THAT(Pushed(), Near({0, 0.5f, 0}));
  EXPECT_FALSE(stick.CurrentInContinousInputStatus());
}

TEST_F(EnemyStick, ASequenceHoldsEachInputAtHalfLengthAndThenLetsGo) {
  const AutoJoyInputSystem::FixedStep steps[] = {{{3, 4}, 0.2f}, {{0, -1}, 0.001f}, {{-1, 0}, 0.2f}};
  script.InitJoyInputUnits(steps, Time::Real(), true);

  // The second input's window falls between two frames, and it is still sent.
  for (const Vec3 expected : {Vec3(0.3f, 0.4f, 0), Vec3(0, -0.5f, 0), Vec3(-0.5f, 0, 0), Vec3(0)}) {
    stage.Step(1, 0.11s);
    EXPECT_THAT(Pushed(), Near(expected));
  }
  EXPECT_FALSE(script.ActivatedSelf);
}

TEST_F(EnemyStick, AnAimedStepIsWorkedOutWhenItsTurnComes) {
  Vec2 aim{1, 0};
  // The lambda holds aim by reference, so both copies in the vector see later changes. The first
  // step keeps the aim it read at its start, even after the change; the second reads the new one
  // after 0.25 seconds.
  const AutoJoyInputSystem::AimedStep step{[&] { return std::pair(aim, 0.8f); }, 0.25f};
  script.InitJoyInputUnits(fish, std::vector{step, step}, Time::Real(), true);
  stage.Step();
  aim = {0, 1};
  stage.Advance(0.2s);
  EXPECT_THAT(Pushed(), Near({0.8f, 0, 0}));
  stage.Advance(0.1s);
  EXPECT_THAT(Pushed(), Near({0, 0.8f, 0}));
}

}  // namespace
}  // namespace fathom

/*
 * Plays tweens on a Stage whose clock moves only when a test advances it, then compares values and
 * the order of callbacks with worked-out results. The fixture offers one box to move, SlideTo for
 * linear slides along x, and Note, which makes callbacks that append a letter to trace. The
 * expected string therefore shows both which callbacks ran and in what order. Other tests cover
 * eases, sequences, ownership and tweens authored as components.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/TweenRunner.h"
#include "support/Stage.h"

namespace fathom {
namespace {

constexpr float kClose = 1e-3f;

class Tweens : public testing::Test {
 protected:
  // Members are initialised before this body runs, so the box already exists during this first
  // step.
  Tweens() { stage.Step(); }

  // Linear, so that the expected x follows directly from the share of time that has passed.
  TweenHandle SlideTo(float x, float seconds) { return Tween::MoveLocal(*box, {x, 0, 0}, seconds).Eased(Ease::Linear); }
  float X() const { return box->LocalPosition().x; }
  std::function<void()> Note(char mark) {
    return [this, mark] { trace += mark; };
  }

  Stage stage;
  Ref<Object> box = Object::Create("Box");
  std::string trace;
};

TEST(Eases, FollowTheirCurves) {
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Linear, 0.25f},     {Ease::InSine, 0.0761f},    {Ease::OutSine, 0.3827f},    {Ease::InOutSine, 0.1464f},
      {Ease::OutQuad, 0.4375f},  {Ease::InCubic, 0.0156f},   {Ease::InOutCubic, 0.0625f}, {Ease::OutExpo, 0.824f},
      {Ease::InOutExpo, 0.015f}, {Ease::InOutFlash, 0.0156f}};
  for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), expected, kClose) << ToText(ease);
  // Past the middle an in-out curve uses its mirrored half: 1 - 4 * 0.25^3 = 0.9375.
  EXPECT_NEAR(Eased(Ease::InOutCubic, 0.75f), 0.9375f, kClose);
}

TEST_F(Tweens, ReadTheStartValueAfterTheDelayAndLandExactly) {
  const TweenHandle move = Tween::MoveLocal(*box, {0.3f, 0, 0}, 1).Delay(0.5f).OnStart(box, Note('s'));
  move.OnComplete(box, Note('c')).OnKill(box, Note('k'));
  stage.Advance(0.25s);
  EXPECT_EQ(trace, "");
  // Moved during the delay, so the tween must start from 4.3. Half a second into its run out-quad
  // stands at 0.75, which gives 4.3 - 4 * 0.75 = 1.3.
  box->SetLocalPosition({4.3f, 0, 0});

  stage.Advance(0.75s);
  EXPECT_NEAR(X(), 1.3f, kClose);  // out-quad
  stage.Advance(0.5s);
  EXPECT_EQ(X(), 0.3f);
  EXPECT_EQ(trace, "sck");
  EXPECT_FALSE(move.IsAlive());
  EXPECT_EQ(Global<TweenRunner>().Count(), 0u);
}

TEST_F(Tweens, FirstAdvanceInTheFrameAfterTheyAreMade) {
  struct Starter : Component {
    void OnStarted() override {
      // Even a delay of 0 waits for the next frame, so the name is still the old one after the
      // first step.
      After(0, [this] { GetObject().SetName("Called"); });
    }
  };
  box->Add<Starter>();
  stage.Step();
  EXPECT_EQ(box->Name(), "Box");
  stage.Step();
  EXPECT_EQ(box->Name(), "Called");
}

TEST_F(Tweens, LoopAndGoBackAndForthEvenAcrossLongFrames) {
  box->SetLocalPosition({1, 0, 0});
  // Four passes of 0.1 s between 1 and 11. At 0.125 s the second pass is a quarter of the way
  // back, 11 - 2.5 = 8.5; at 0.325 s the fourth is at the same place. An even number of passes
  // ends at the start.
  SlideTo(10, 0.1f).Relative().Yoyo(4).OnComplete(box, Note('c'));
  stage.Step(1, 0.125s);
  EXPECT_NEAR(X(), 8.5f, kClose);
  stage.Step(1, 0.2s);
  EXPECT_NEAR(X(), 8.5f, kClose);
  stage.Step(1, 0.2s);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(trace, "c");

  const TweenHandle endless = SlideTo(11, 1).Loops();
  Tween::Sequence(box).Loops();  // passes of no length must not hang the frame
  stage.Advance(5.5s);
  // An endless tween has no end to jump to, so this leaves it running at 6, halfway from 1 to 11.
  endless.Complete();
  EXPECT_NEAR(X(), 6, kClose);
  EXPECT_TRUE(endless.IsRunning());
}

TEST_F(Tweens, RunWhileHiddenAndStopWithTheTimeScaleUnlessOnRealTime) {
  box->SetActive(false);
  SlideTo(10, 1);
  Tween::Scale(*box, 3, 1).RealTime();
  stage.Advance(0.5s);
  Time::SetScale(0);
  stage.Advance(1s);
  EXPECT_NEAR(X(), 5, kClose);
  EXPECT_EQ(box->LocalScale(), Vec3(3));
}

TEST_F(Tweens, TheNewestOnAValueWritesLast) {
  SlideTo(10, 2);
  stage.Advance(0.5s);
  SlideTo(-1, 0.5f);
  stage.Advance(0.5s);
  // Both tweens run here, and the older alone would give 5. Once the newer has ended, the older
  // writes again and reaches its own target.
  EXPECT_EQ(X(), -1);
  stage.Advance(1s);
  EXPECT_EQ(X(), 10);
}

TEST_F(Tweens, PauseCompleteAndRestart) {
  // Keep lets the handle outlive completion; without it there would be nothing left to restart.
  const TweenHandle move = SlideTo(10, 1).Keep().OnComplete(box, Note('c'));
  stage.Advance(0.2s);
  move.Pause();
  stage.Advance(1s);
  move.Resume();
  stage.Advance(0.2s);
  EXPECT_NEAR(X(), 4, kClose);

  move.Complete();
  // The second call finds the tween already complete and doesn't run the callback again.
  move.Complete();
  EXPECT_EQ(X(), 10);
  stage.Step();
  move.Restart();
  // Restart writes the recorded start value at once, before a step is taken.
  EXPECT_EQ(X(), 0);
  stage.Advance(1s);
  EXPECT_EQ(trace, "cc");
}

TEST_F(Tweens, DieWithTheirTargetOrTheOwnerOfACallback) {
  const Ref<Object> other = Object::Create("Other");
  // The box is the target, but the callback belongs to the other object, whose death ends the
  // whole tween. The second tween is the reverse: its target dies, and its kill callback, owned by
  // the box, still runs although it was paused.
  const TweenHandle watched = SlideTo(10, 1).OnComplete(other, Note('c'));
  const TweenHandle paused = Tween::Scale(*other, 2, 1).OnKill(box, Note('k'));
  paused.Pause();
  Tween::After(other, 0.5f, Note('a'));
  other->Destroy();
  stage.Step();
  EXPECT_FALSE(watched.IsRunning());
  paused.Complete();

  stage.Advance(2s);
  EXPECT_LT(X(), 1);
  EXPECT_EQ(trace, "k");
  EXPECT_EQ(Global<TweenRunner>().Count(), 0u);
}

TEST_F(Tweens, KillingByTargetSparesDelayedCalls) {
  const TweenHandle move = SlideTo(10, 1);
  const TweenHandle call = Tween::After(box, 1, Note('a'));
  Tween::KillTargeting(*box);
  EXPECT_FALSE(move.IsAlive());
  EXPECT_TRUE(call.IsAlive());
  Tween::KillOwnedBy(*box);
  EXPECT_FALSE(call.IsAlive());
}

TEST_F(Tweens, ADelayedCallHasFinishedWhenItRunsAndMayRestartItself) {
  TweenHandle call;
  // call is captured by reference because the handle is assigned only after the lambda has been
  // made. Two restarts from within make three runs, and in each the call counts as finished.
  call = Tween::After(box, 0.1f, [&] {
    trace += call.IsRunning() ? 'r' : 'f';
    if (trace.size() < 3) call.Restart();
  });
  stage.Advance(1s);
  EXPECT_EQ(trace, "fff");
}

TEST_F(Tweens, AFailingCallbackIsLoggedAndAFailingSetterOnlyOnce) {
  const Ref<Object> none;
  Tween::Sequence(box).Call([&] { none->Destroy(); }).Call(Note('a'));
  // The setter fails in more than one of the five frames but adds a single error; the other one
  // comes from the sequence, whose next step still runs.
  Tween::Number(box, 0, 1, 1, [&](float) { none->Destroy(); });
  stage.Step(5);
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(stage.log.TakeErrors("Box"), 2);
}

TEST_F(Tweens, ASequencePlaysItsStepsInOrder) {
  // The scale runs beside the slide and is longer, so "b" waits until 1.5 s. The wait lasts to 2 s
  // and the delay to 2.5 s, so at 3 s the last slide is halfway, and "c" comes at 3.5 s.
  Tween::Sequence(box)
      .Call(Note('a'))
      .Then(SlideTo(10, 1))
      .With(Tween::Scale(*box, 2, 1.5f))
      .Call(Note('b'))
      .Wait(0.5f)
      .Then(SlideTo(0, 1).Delay(0.5f))
      .OnComplete(box, Note('c'));
  stage.Advance(1.4s);
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(X(), 10);
  stage.Advance(0.1s);
  EXPECT_EQ(trace, "ab");
  stage.Advance(1.5s);
  EXPECT_NEAR(X(), 5, kClose);
  stage.Advance(0.5s);
  EXPECT_EQ(trace, "abc");
  EXPECT_EQ(Global<TweenRunner>().Count(), 0u);
}

TEST_F(Tweens, ASequenceKilledByItsOwnStepGoesNoFurther) {
  const SequenceHandle sequence = Tween::Sequence(box);
  // The remaining slide takes no time, so it would show in X() at once if the sequence went on
  // after the kill.
  sequence.Call([&] { sequence.Kill(); }).Call(Note('a')).Then(SlideTo(10, 0)).OnComplete(box, Note('c'));
  stage.Step(2);
  EXPECT_EQ(trace, "");
  EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, ASequenceGoesBackWithoutCallsAndThenForwardAgain) {
  // One pass lasts 2 s. At 2.5 s it is on its way back from 30 to 10, at 3.5 s from 10 to 0,
  // passing the call silently. The third pass starts at 4 s and makes the call again at 5 s.
  Tween::Sequence(box).Then(SlideTo(10, 1)).Call(Note('a')).Then(SlideTo(30, 1)).Yoyo(3);
  stage.Advance(2.5s);
  EXPECT_NEAR(X(), 20, kClose);
  stage.Advance(1s);
  EXPECT_NEAR(X(), 5, kClose);
  EXPECT_EQ(trace, "a");
  stage.Advance(2s);
  EXPECT_NEAR(X(), 20, kClose);
  EXPECT_EQ(trace, "aa");
}

TEST_F(Tweens, TurnsTakeTheShortWayUnlessRelative) {
  box->SetLocalRotation(FromEuler({0, 0, -20}));
  Tween::RotateLocal(*box, {0, 0, 20}, 1).Eased(Ease::Linear);
  stage.Advance(0.5s);
  // Halfway from -20 to 20 the short way is at 0 degrees; the long way would be at 180 and give
  // -1.
  EXPECT_NEAR(box->Right().x, 1, kClose);
  stage.Advance(0.5s);

  Tween::RotateLocal(*box, {0, 0, 320}, 1).Relative().Eased(Ease::Linear);
  stage.Advance(0.5s);
  // Relative turns keep their full size: 20 + 160 = 180 degrees at the half, where the short way
  // of -40 would stay near 0.
  EXPECT_NEAR(box->Right().x, -1, kClose);
}

TEST_F(Tweens, PunchesAndShakesSwingBothWaysWithinReachAndComeHome) {
  const Vec3 home{5, 6, 7};
  box->SetLocalPosition(home);
  for (const bool punch : {true, false}) {
    const TweenHandle swing = punch ? Tween::PunchPosition(*box, {.reach = {2, 0, 0}}, 1)
                                    : Tween::ShakePosition(*box, {.strength = {2, 2, 0}}, 1);
    float least = 0, most = 0;
    for (; swing.IsRunning(); stage.Step()) {
      least = std::min(least, X() - home.x);
      most = std::max(most, X() - home.x);
      // Neither swing has any reach along z, so that value must not change at all.
      ASSERT_EQ(box->LocalPosition().z, home.z);
    }
    EXPECT_TRUE(least >= -2 && least < -0.2f && most > 0.2f && most <= 2) << least << " " << most;
    EXPECT_EQ(box->LocalPosition(), home);
  }
}

TEST_F(Tweens, ChangeAnyProperty) {
  struct Lamp : Component {
    const Color& Tint() const { return tint; }
    void SetTint(const Color& value) { tint = value; }
    Color tint;
  };
  Lamp& lamp = *box->Add<Lamp>();
  Tween::Property(lamp, &Lamp::Tint, &Lamp::SetTint, {1, 0, 0, 0}, 1);
  Tween::MoveY(*box, 4, 1);
  box->SetPosition({2, 0, 0});
  stage.Advance(0.5s);
  // The default ease stands at 0.75 halfway, so alpha has gone from 1 to 0.25 and y from 0 to 3.
  // MoveY leaves the x that was set after it was made.
  EXPECT_NEAR(lamp.tint.a, 0.25f, kClose);
  EXPECT_LT(Distance(box->Position(), {2, 3, 0}), kClose);
}

TEST_F(Tweens, AnAuthoredTweenPlaysPausesAndStartsOver) {
  const char* yaml = "components: {TweenPlayer: {kind: Move, to: [10, 0, 0], ease: Linear}}";
  const Ref<Object> free = stage.Spawn(yaml);
  // X() reads whatever box refers to, so from here on it follows the authored object.
  box = stage.Spawn(yaml);
  TweenPlayer& player = *box->Find<TweenPlayer>();
  player.Pause();
  stage.Advance(2s);
  EXPECT_EQ(free->LocalPosition().x, 10);
  EXPECT_EQ(X(), 0);

  player.Play();
  stage.Advance(0.5s);
  player.Pause();
  stage.Advance(1s);
  EXPECT_NEAR(X(), 5, kClose);
  player.Play();
  stage.Advance(0.5s);
  EXPECT_EQ(X(), 10);
  // Resumes a paused player, but starts a finished one over, writing the start value at once.
  player.Play();
  EXPECT_EQ(X(), 0);
}

}  // namespace
}  // namespace fathom

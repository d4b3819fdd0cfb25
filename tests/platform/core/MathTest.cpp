/*
 * Pins down conventions and edge cases of the math, random and time helpers. The math and random
 * tests feed them fixed inputs, while the time test moves the clock by stepping a Stage.
 */
#include <climits>

#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace fathom {
namespace {

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndComeBack) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, Near(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, Near(-kUp));
  // Z takes right to up, X takes up to forward and Y takes forward back to right; another order
  // would end elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, Near(kRight));
  // At a pitch of 90 yaw and roll turn about the same axis, so the last case also fixes that the
  // roll comes back as 0.
  for (const Vec3 angles : {Vec3(0, 0, 0), Vec3(30, 200, 10), Vec3(330, 90, 350), Vec3(90, 40, 0)}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), Near(angles, 0.01f));
  }
}

TEST(Math, DirectionsSurviveZeroVerticalAndOpposite) {
  EXPECT_THAT(Normalized(Vec3()), Near({}));
  EXPECT_THAT(LookRotation({}) * kForward, Near(kForward));
  for (const Vec3 direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
    EXPECT_THAT(LookRotation(direction) * kForward, Near(direction));
  }
  // Direction and length blend separately: halfway between lengths 2 and 4 is 3.
  EXPECT_THAT(Slerp(kRight * 2.0f, kUp * 4.0f, 0.5f), Near(Normalized(Vec3(1, 1, 0)) * 3.0f));
  EXPECT_THAT(Slerp(Vec3(), kUp, 0.25f), Near(kUp * 0.25f));
  // Between opposite directions the path may pass any side, so only the angle is checked.
  EXPECT_NEAR(Angle(Slerp(kUp, -kUp, 0.5f), kUp), 90, 1e-3);
  EXPECT_NEAR(SignedAngle({1, 0}, {0, -1}), -90, 1e-4);
}

TEST(Math, SmoothDampArrivesWithoutOvershootAndSurvivesAStepOfZero) {
  float position = 0, velocity = 0;
  EXPECT_EQ(SmoothDamp(position, 10, velocity, 0.2f, 0), 0);
  // 120 steps of 1/60 are two seconds, ten times the smoothing time; the velocity must be carried
  // from call to call.
  for (int i = 0; i < 120; ++i) {
    position = SmoothDamp(position, 10, velocity, 0.2f, 1 / 60.0f);
    ASSERT_LE(position, 10);
  }
  EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Math, CastsSaturateAndNumbersPrintShortest) {
  EXPECT_EQ(ToInt(3e9f), INT_MAX);
  EXPECT_EQ(ToInt(-3e9f), INT_MIN);
  EXPECT_EQ(ToInt(std::nanf("")), 0);
  EXPECT_EQ(ToText(2.0f) + " " + ToText(0.1f) + " " + ToText(true), "2 0.1 True");
}

TEST(Random, DrawsStayInRangeAndFollowTheSeed) {
  RandomStream a(7), b(7);
  int seen[3] = {};
  for (int i = 0; i < 300; ++i) {
    const int draw = a.Int(-1, 2);
    ASSERT_EQ(draw, b.Int(-1, 2));
    ASSERT_TRUE(draw >= -1 && draw < 2);
    ++seen[draw + 1];
  }
  // About 100 of the 300 draws should fall on each of the three values.
  EXPECT_THAT(seen, testing::Each(testing::Gt(70)));
  EXPECT_EQ(a.Int(5, 5), 5);
  EXPECT_EQ(a.Int(5, 2), 5);
}

TEST(Time, AStallIsClampedAndTheScaleSparesRealTime) {
  Stage stage;
  EXPECT_GT(Time::Real(), 0);
  stage.Step(1, 5s);
  EXPECT_EQ(Time::Delta(), Time::kLongestFrame);

  Time::SetScale(0);
  stage.Step(1, 1s);
  EXPECT_EQ(Time::Delta(), 0);
  EXPECT_EQ(Time::SmoothDelta(), 0);
  // Real time counts both stalls in full, 5 + 1 seconds, despite the clamp and the scale of 0.
  EXPECT_NEAR(Time::Real(), 6, 0.01);
}

}  // namespace
}  // namespace fathom

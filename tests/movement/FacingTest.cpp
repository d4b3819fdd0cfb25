/*
 * Checks how a stick input becomes the direction a model faces. Some tests look up poses and body
 * rolls in the rotation tables directly, two of them in tables they build themselves. The others
 * give a spawned model an input, mostly advance the stage, and read back the adjusted input, the
 * world direction or the body's rotation. The fixture plays the scene with the shared tables
 * before a test body runs, and the tests that use `kInstance` depend on that.
 */
#include <gtest/gtest.h>

#include "movement/PreCaculateLogic.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class Facing : public testing::Test {
 protected:
  Facing() { stage.Play("Tables: {base: templates/services/precalculation}"); }

  /// A model that faces right, and turns by its input.
  RoleFace2ControllerBase& Model(std::string_view settings = "") {
    // The settings come last in the map, because an empty string then leaves just a trailing
    // comma, which YAML accepts in a flow map.
    const std::string fields =
        fmt::format("bActivateSelfWhenOnEnable: true, kQuCurrentTarget: [0, 90, 0], {}", settings);
    return *stage.Spawn("{rotation: [0, 90, 0], components: {RoleFace2ControllerBase: {" + fields + "}}}")
                ->Find<RoleFace2ControllerBase>();
  }

  Stage stage;
};

TEST_F(Facing, EveryDirectionHasAPoseThatPointsThatWay) {
  const PreCaculateLogic& tables = *PreCaculateLogic::kInstance();
  for (int tenths = 0; tenths < 3600; ++tenths) {
    // The length of 0.37 shows that the lookup goes by direction and needs no unit vector.
    const Vec3 input = AboutAxis(tenths / 10.0f, kForward) * kRight * 0.37f;
    const std::optional<Quat> pose = tables.GetRotationByInputXY(input.x, input.y);
    ASSERT_TRUE(pose) << tenths;
    ASSERT_LT(Angle(*pose * kForward, input), 1.01f) << tenths;
  }
  // Two components of 0.09 make a length of about 0.127, which is still too small to pick a pose.
  EXPECT_FALSE(tables.GetRotationByInputXY(0.09f, -0.09f));
}

TEST_F(Facing, TheBodyRollsOnTheDiagonals) {
  // An expected up vector has length 1 and stands at right angles to its input: for (-1, 1), -0.5
  // + 0.5 = 0. Its z takes the sign of the input's y.
  const std::pair<Vec2, Vec3> cases[] = {{{-1, 1}, {0.5f, 0.5f, 0.7071f}},
                                         {{1, 1}, {-0.5f, 0.5f, 0.7071f}},
                                         {{-1, -1}, {-0.5f, 0.5f, -0.7071f}},
                                         {{1, -1}, {0.5f, 0.5f, -0.7071f}}};
  for (const auto& [input, up] : cases) {
    EXPECT_THAT(PreCaculateLogic::kInstance()->GetUpRotation(input.x, input.y) * kUp, Near(up));
  }
}

TEST(RotationTables, AnAngleTakesItsOwnTenthOrTheNextEntryUp) {
  // 45.05 shares its tenth with 45 and takes that entry, while 45.3 moves up to 46. With a step of
  // 7 the entry after 86 would be 91, past the quarter turn, so 84 serves. A step of -2 gives 2
  // for 0.5, so its sign does not count.
  const struct {
    float step, angle, entry;
  } cases[] = {{1, 45.05f, 45}, {1, 45.3f, 46}, {0, 89.5f, 90}, {7, 86, 84}, {-2, 0.5f, 2}};
  for (const auto& [step, angle, entry] : cases) {
    cCycleRoleBodyRotationPreCaculation tables;
    tables.InitAll4(step);
    EXPECT_EQ(tables.LeftUp.FindCycleRoleBodyCaculationUnit(angle)->fEureAngle, entry) << angle;
  }
}

TEST(RotationTables, ADirectionThatRoundsPastLengthOneStillHasAPose) {
  cCycleRoleBodyRotationPreCaculation tables;
  tables.InitAll4(1);
  for (const Vec3 axis : {kRight, kUp, -kUp}) {
    // `nextafter` gives the smallest float above 1, for which an arc sine or arc cosine would be
    // NaN.
    EXPECT_THAT(tables.PoseTowards(axis * std::nextafter(1.0f, 2.0f)).value() * kForward, Near(axis));
  }
}

TEST_F(Facing, TheInputIsBiasedLimitedAndNormalised) {
  const auto adjusted = [](RoleFace2ControllerBase& model, Vec2 input) {
    model.SetMyRotateXYInputFromJoy(input);
    return Vec3(model.MyRotateXYInputFromJoy(), 0);
  };
  EXPECT_THAT(adjusted(Model(), {0.03f, 0.04f}), Near({0.6f, 0.8f, 0}));
  // With y locked nothing is left to normalise, and the result has to be zero rather than a
  // division by zero.
  EXPECT_THAT(adjusted(Model("bLockYRotationInput2Zero: true"), {0, 1}), Near({0, 0, 0}));
  // The weaker y is lifted to 0.75 of x and keeps its sign: (1, -0.75) has length 1.25, which
  // gives (0.8, -0.6). With `bUseLimitY` off, the next case lifts x in the same way.
  EXPECT_THAT(adjusted(Model("bUseLimitXYPer: true, fPerLimit: 0.75"), {1, -0.1f}), Near({0.8f, -0.6f, 0}));
  EXPECT_THAT(adjusted(Model("bUseLimitXYPer: true, bUseLimitY: false, fPerLimit: 0.75"), {0, 1}),
              Near({0.6f, 0.8f, 0}));

  RoleFace2ControllerBase& grounded = Model();
  grounded.DefaultXInputAddjustment = -0.16f;
  grounded.SetYInputLimit(true, {-0.12f, 0.12f});
  // The bias makes x -0.16 and the limit cuts y to 0.12. Dividing by their length of 0.2 comes
  // last, or the result would not have length 1.
  EXPECT_THAT(adjusted(grounded, {0, 1}), Near({-0.8f, 0.6f, 0}));
}

TEST_F(Facing, ATurnGoesOnForHalfASecondOnceTurningIsOff) {
  RoleFace2ControllerBase& model = Model();
  model.ChangeFace2RoteteLerpSpeed = 0.03f;
  model.SetMyRotateXYInputFromJoy({0, -1});
  stage.Advance(0.1s);
  model.bFace2DstActivated = false;
  const Vec3 switchedOff = model.CurrentFaceWorldDir();

  // This is just past the half second, so the turn has to be over here, and a further second must
  // change nothing at all.
  stage.Advance(0.55s);
  const Vec3 stopped = model.CurrentFaceWorldDir();
  EXPECT_GT(Angle(switchedOff, stopped), 20);
  stage.Advance(1s);
  EXPECT_EQ(model.CurrentFaceWorldDir(), stopped);
}

TEST_F(Facing, AVetoOrAPauseHoldsTheModelStill) {
  RoleFace2ControllerBase& vetoed = Model();
  RoleFace2ControllerBase& paused = Model();
  vetoed.FunGetIfInvalidOfSetMyRotation = [](Vec3 direction) { return direction.x < 0; };
  paused.TempPauseFlag = true;
  // The first input points left and is vetoed. The second shows that the veto judges the direction
  // of the moment and leaves no lasting block, while the pause holds through both.
  for (const auto& [input, faced] : {std::pair{Vec2(-1, 0), kRight}, {Vec2(0, 1), kUp}}) {
    vetoed.SetMyRotateXYInputFromJoy(input);
    paused.SetMyRotateXYInputFromJoy(input);
    stage.Advance(1s);
    EXPECT_THAT(vetoed.CurrentFaceWorldDir(), Near(faced));
    EXPECT_THAT(paused.CurrentFaceWorldDir(), Near(kRight));
  }
}

TEST_F(Facing, AThrashingFishIgnoresTheStickUntilItsTimeIsUp) {
  RoleFace2ControllerBase& model = Model();
  model.SetMyRotateXYInputFromJoy({1, 0});
  model.Change2Struggle(1);
  // Four looks of 0.24 s take 0.96 s and so stay inside the struggle of 1 s. The stick still
  // points right from before, which is where the model must end.
  for (int look = 0; look < 4; ++look) {
    const Quat before = model.MyTargetBody().Rotation();
    stage.Advance(0.24s);
    EXPECT_GT(Angle(before, model.MyTargetBody().Rotation()), 10);
  }
  stage.Advance(1s);
  EXPECT_THAT(model.CurrentFaceWorldDir(), Near(kRight));
}

}  // namespace
}  // namespace fathom

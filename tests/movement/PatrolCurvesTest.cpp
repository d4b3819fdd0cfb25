/*
 * Checks the precalculated patrol curves: their shape, the inputs that retrace them, the keys they
 * are kept under and the settings that are refused. `Start` plays a scene whose presets build the
 * first curves, and the tests then generate more on the same instance. A point carries a position,
 * a unit input and an arc length, so input times length, summed along a path, should redraw the
 * curve.
 */
#include <gtest/gtest.h>

#include "movement/PreCaculateLogic.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace fathom {
namespace {

using Path = cPathWraaperUnits;

class PatrolCurves : public testing::Test {
 protected:
  // The default preset is an ellipse with half axes of 4 and 2. `kInstance` belongs to the scene
  // just played, so call this before asking for any curve.
  PreCaculateLogic& Start(const std::string& presets = "kEllipticalPreSetInfo: [[4, 2, 0.25]]") {
    stage.Play("Curves: {components: {PreCaculateLogic: {" + presets + "}}}");
    return *PreCaculateLogic::kInstance();
  }

  Stage stage;
};

TEST_F(PatrolCurves, AnEllipseRunsFromTheBottomByTheLeft) {
  // The key packs the half axes: 4 x 1000000 + 2 x 1000. The preset's step of 0.25 is not part of
  // it.
  const auto& points = Start().GetPointedElelliptical(4002000)->Elelliptical;
  // A fatal check, because the cases below index up to 15.
  ASSERT_EQ(points.size(), 16u);
  const struct {
    int index;
    Vec2 point, input;
  } cases[] = {{0, {0, -2}, {-1, 0}},
               {1, {-2.648f, -1.499f}, {-0.853f, 0.522f}},
               {3, {-3.875f, -0.497f}, {0, 1}},
               {6, {-2.648f, 1.499f}, {0.853f, 0.522f}},
               {8, {0, 2}, {1, 0}},
               {9, {2.648f, 1.499f}, {0.853f, -0.522f}},
               {14, {2.648f, -1.499f}, {-0.853f, -0.522f}}};
  for (const auto& [index, point, input] : cases) {
    EXPECT_THAT(Vec3(points[index].Point, 0), Near({point, 0})) << index;
    EXPECT_THAT(Vec3(points[index].StandardValueForJoyInput, 0), Near({input, 0})) << index;
  }
  // Point 3 has an input straight up, and 0.994 is twice 0.497, so it leads from y = -0.497 to the
  // mirrored height above the axis.
  EXPECT_NEAR(points[3].Arclength, 0.994f, 1e-3f);
  EXPECT_EQ(points[15].Arclength, 0);
}

TEST_F(PatrolCurves, ReplayingALapTracesTheCurveAndComesHome) {
  PreCaculateLogic& curves = Start();
  // The expected points are the curves' formulas at 1 radian. The figure eight has x = 3 cos 1 /
  // (1 + sin² 1) = 0.949 and y = x sin 1 = 0.7985. The flower has a radius of 2 sin 4 = -1.514,
  // which the minus sign puts on the opposite side.
  const struct {
    Path::Path lap;
    Vec2 atOneRadian;
  } cases[] = {
      {Path::CreateSinglecPathWraaperUnitsBycSing8Line(curves.GenerateSingle8Line(3, 0.1f)), {0.949f, 0.7985f}},
      {Path::CreateSinglecPathWraaperUnitsBycSingCardioidLine(curves.GenerateSingleCardioidLine(0.5f, 0.1f)),
       {4.7666f, 5.8691f}},
      {Path::CreateSinglecPathWraaperUnitsBySingDescartesCardioidLine(
           curves.GenerateSingleDescartesCardioidLine(2, 0.1f)),
       {1.5473f, 2.9935f}},
      {Path::CreateSinglecPathWraaperUnitsBycFlowerLineSingle(curves.GenerateSingleFlowerLineSingle(2, 4, 0.1f)),
       {-0.8178f, -1.2737f}},
  };
  for (const auto& [lap, atOneRadian] : cases) {
    const auto& points = lap.value().MyInputDuringPath;
    // Steps of 0.1 from 0 up to 6.2 make 63 points, since 6.3 would pass the full turn of 6.283.
    ASSERT_EQ(points.size(), 63u);
    Vec3 fish(points[0]->Point, 0);
    for (size_t i = 0; i < points.size(); ++i) {
      // Ten steps of 0.1 radian have been added by now. The check has to come before the eleventh.
      if (i == 10) {
        EXPECT_THAT(fish, Near({atOneRadian, 0}));
      }
      fish += Vec3(points[i]->StandardValueForJoyInput * points[i]->Arclength, 0);
    }
    EXPECT_THAT(fish, Near({points[0]->Point, 0}));
  }
}

TEST_F(PatrolCurves, CurvesAreKeptUnderTheirKeys) {
  PreCaculateLogic& curves = Start("kEllipticalPreSetInfo: [[4, 2, 0.25]], kFlowerLinesIniSets: [[-2, 4, 5]]");
  const auto eight = curves.GenerateSingle8Line(3, 0.1f);
  const auto heart = curves.GenerateSingleCardioidLine(3, 0.1f);
  const auto cardioid = curves.GenerateSingleDescartesCardioidLine(3, 0.1f);
  EXPECT_EQ(curves.GetSingle8Line(26759), eight);
  EXPECT_EQ(curves.GetSingleCardioidLine(26762), heart);
  EXPECT_EQ(curves.GetSingleDescartesCardioidLine(11460), cardioid);
  // A preset with size -2 shares its key with size 2, and the entry already there wins over the
  // new request. Its 5 degrees give 360 / 5 + 1 = 73 points, where a step of 0.1 would have given
  // 63.
  EXPECT_EQ(curves.GetSinglecFlowerLineSingle(42679), curves.GenerateSingleFlowerLineSingle(2, 4, 0.1f));
  EXPECT_EQ(curves.GetSinglecFlowerLineSingle(42679)->AllPoints.size(), 73u) << "the preset, with its 5 degrees";

  // With `false` the curve is handed out but not kept, so its key 1001000 finds nothing.
  EXPECT_TRUE(curves.GenerateSingleElelliptical({1, 1}, 0.9f, false));
  EXPECT_FALSE(curves.GetPointedElelliptical(1001000));

  curves.GenerateSingleCustom({{3, 0}, {0, 4}}, 2, 7);
  // 14 is 2 x (3 + 4): the entries count by their own lengths and not by the distance of 5 between
  // them.
  EXPECT_EQ(Path::CreateSinglecPathWraaperUnitsBycSingCustom(curves.GetPointedCustom(7))->TotalArcLength(), 14);
  // An unknown key needs no check in between, since its empty result passes through the conversion
  // as empty.
  EXPECT_FALSE(Path::CreateSinglecPathWraaperUnitsBycSingCustom(curves.GetPointedCustom(8)));
}

TEST_F(PatrolCurves, ImpossibleCurvesAreRefused) {
  PreCaculateLogic& curves = Start("kEllipticalPreSetInfo: [[1, 1, 1], [1, 1, 0.999]]");
  // Both presets are refused, so there is nothing to draw from.
  EXPECT_FALSE(curves.GetRandomElelliptical());
  EXPECT_EQ(stage.log.TakeErrors("InitAllElelliptical 2:"), 2);
  EXPECT_EQ(stage.log.TakeErrors("<2!!"), 1);

  // A step of 0 or less would never carry the angle round to a full turn.
  EXPECT_FALSE(curves.GenerateSingle8Line(3, 0));
  EXPECT_FALSE(curves.GenerateSingleFlowerLineSingle(2, 4, -0.1f));
  EXPECT_EQ(stage.log.TakeErrors("needs a step above 0"), 2);
}

}  // namespace
}  // namespace fathom

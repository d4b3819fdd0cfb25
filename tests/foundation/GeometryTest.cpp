/*
 * Checks the geometry helpers on small hand-computed cases, above all at their edges: reversed
 * bounds, points on a face and ranges below zero.
 */
#include <gtest/gtest.h>

#include "foundation/utilities/UT_Helper.Geometry.h"

namespace fathom {
namespace {

using namespace UT_Helper;

TEST(Geometry, SolvesQuadraticAndLinearEquations) {
  // The larger root comes first. A linear equation gives its one root twice, and one without a
  // real root gives NaN.
  EXPECT_EQ(GetEquationResult(1, -3, 2), std::pair(2.0f, 1.0f));
  EXPECT_EQ(GetEquationResult(0, 2, 4), std::pair(-2.0f, -2.0f));
  EXPECT_TRUE(std::isnan(GetEquationResult(1, 0, 1).first));
}

TEST(Geometry, ClampsSurviveBoundsInTheWrongOrder) {
  EXPECT_EQ(SafeReturnInRangeFloat(5, 3, 1), 3);
  EXPECT_EQ(SafeReturnInRangeInt(0, 3, 1), 1);
  // The last argument is a margin, used by its size: 2 narrows 0 to 10 down to 2 to 8. A margin of
  // 7 makes the bounds cross, 7 and 3, and the lower one wins.
  EXPECT_EQ(GetInRangeInt(9, 0, 10, -2), 8);
  EXPECT_EQ(GetInRangeFloat(5, 0, 10, 7), 7);
  EXPECT_EQ(LimitSrcInRange({0, 9}, {5, 2, -1, 1}), Vec2(2, 1));
}

TEST(Geometry, ABoxHoldsItsFacesButADistanceExcludesItsEnd) {
  // The second argument is the centre and the third the half sizes, whose sign does not matter: x
  // runs from -1 to 3, y is exactly 1, z runs from 0 to 2.
  EXPECT_TRUE(IfVector3InRange({3, 1, 0}, {1, 1, 1}, {-2, 0, 1}));
  EXPECT_FALSE(IfVector3InRange({3, 1, -0.1f}, {1, 1, 1}, {-2, 0, 1}));
  EXPECT_FALSE(IfDstVector3InRangedFromSrc({0, 0, 0}, {2, 0, 0}, 2));
  // Each axis is below 2, but the length is sqrt(4.5) = 2.12.
  EXPECT_FALSE(IfDstVector3InRangedFromSrc({0, 0, 0}, {1.5f, 1.5f, 0}, 2));
  EXPECT_FALSE(IfDstVector3InRangedFromSrc({0, 0, 0}, {1, 0, 0}, -2));
  EXPECT_TRUE(IfDstVector3InRangedFromSrc({0, 0, 0}, {1, -1, 1}, 2));

  const Bounds box = Bounds::Around({10, 0, 0}, Vec3(2));
  EXPECT_TRUE(IfVector3InBound({12, 0, 0}, box, 2));
  EXPECT_FALSE(IfVector3InBound({12.1f, 0, 0}, box, 2));
  EXPECT_TRUE(IfVector3InBound({11, 0, 0}, box, 0));  // no scale at all, not an empty box
}

TEST(Geometry, PlanarFormsLeaveHeightOut) {
  EXPECT_EQ(ComputeDistance({0, 9, 0}, {3, 0, 4}, false), 5);
  EXPECT_EQ(ComputePlaneDirOmitY({0, 9, 0}, {0, 0, 4}), Vec3(0, 0, 1));
  // The direction is normalised with its height, 3 / 5 * 10 = 6, and 1 + 6 = 7. Flattening it
  // first would give 11.
  EXPECT_NEAR(ComputeDstPostionByDirAndDistanceAndPointedY({1, 1, 1}, {3, 4, 0}, 10, 2).x, 7, 1e-5);
}

}  // namespace
}  // namespace fathom

/*
 * Casts rays through a small fixed scene and checks hits by layer and tag, lines of sight and
 * slope angles. The expected numbers follow from the collider faces: centre minus half the size,
 * so a crate of size 2 at x = 5 is hit at 4.
 */
#include <gtest/gtest.h>

#include "foundation/utilities/UT_Helper.Rays.h"
#include "support/Stage.h"

namespace fathom {
namespace {

using namespace UT_Helper;

/// Seen from the origin: a floor 1 below, a wall 1 to the right, then a crate at 4 and a fish at 8.
class NamedRays : public testing::Test {
 protected:
  NamedRays() {
    stage.Play(R"(
      Floor: {layer: Obstacles, position: [0, -2, 0], components: {BoxCollider: {size: [40, 2, 2]}}}
      Wall: {layer: Obstacles, position: [2, 0, 0], components: {BoxCollider: {size: [2, 2, 2]}}}
      Crate: {layer: Obstacles, tag: DestructibleOBS, position: [5, 0, 0], components: {BoxCollider: {size: [2, 2, 2]}}}
      Fish: {layer: Enemy, position: [9, 0, 0], components: {SphereCollider: {radius: 1}}})");
  }

  Stage stage;
  const Vec3 origin;
};

TEST_F(NamedRays, SeeOnlyTheLayersAndTheTagAskedFor) {
  Vec3 point;
  EXPECT_TRUE(GetTheFirstHitByGivenSrcPointDirAndLayer(origin, {3, 0, 0}, "Enemy", point));
  EXPECT_NEAR(point.x, 8, 1e-4);
  EXPECT_FALSE(GetTheFirstHitByGivenSrcPointDirAndLayer(origin, kRight, "NoSuchLayer", point));
  // A miss resets the point, which still held the hit at 8.
  EXPECT_EQ(point, Vec3());
  EXPECT_EQ(GetAllHitByGivenSrcPointDirAndLayers(origin, kRight, {"Enemy", "Obstacles"}, 20).size(), 3u);

  // The untagged wall is nearer, yet the ray looks past it to the crate.
  EXPECT_EQ(GetFirstHitByGivenSrcPointDirAndLayerTag(origin, kRight, "Obstacles", "DestructibleOBS", 20, point),
            &stage.At("Crate"));
  EXPECT_NEAR(point.x, 4, 1e-4);
  EXPECT_FALSE(GetFirstHitByGivenSrcPointDirAndLayerTag(origin, kRight, "Obstacles", "", 20, point));
}

TEST_F(NamedRays, ALineOfSightRunsLevelAndEndsAtItsDestination) {
  const Vec3 above(0, 20, 0), behindWall(3.5f, 0, 0);
  // Run level, the line is at the height of its destination and meets the wall. The slanted one is
  // still at about y = 2.9 above the wall's far edge, clear of its top at 1.
  EXPECT_TRUE(IfWouldCollid(above, behindWall, "Obstacles"));
  EXPECT_FALSE(IfWouldCollid(above, behindWall, "Obstacles", -1, false));
  EXPECT_FALSE(IfWouldCollid(origin, {0.5f, 0, 0}, "Obstacles"));
  // An explicit length replaces the distance to the destination, so the wall at 1 is reached.
  EXPECT_TRUE(IfWouldCollid(origin, {0.5f, 0, 0}, "Obstacles", 2));
}

TEST_F(NamedRays, ASlopeNeedsBothAWallAndGround) {
  float angle = 0;
  EXPECT_TRUE(GetCurrentSlopeEure(false, angle, origin));
  // Ground 1 below and wall 1 ahead give nearly atan(1/1) = 45 degrees; one step back it is nearly
  // atan(1/2).
  EXPECT_NEAR(angle, 44.997, 0.001);
  EXPECT_TRUE(GetCurrentSlopeEure(false, angle, {-1, 0, 0}));
  EXPECT_NEAR(angle, 26.564, 0.001);
  EXPECT_FALSE(GetCurrentSlopeEure(true, angle, origin));
  EXPECT_EQ(angle, 0);
}

}  // namespace
}  // namespace fathom

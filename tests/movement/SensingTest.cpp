/*
 * Checks the components that sense a role's surroundings and motion: rays that feel for rock, a
 * roll that follows the slope, and a meter that averages speed. The ray and slope tests put an
 * object near a `SeaFloor` built from a line of points, let the stage run and ask for the result.
 * The meter test moves its object by hand, one position per frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "movement/sensing/RTSpeedCaculater.h"
#include "movement/sensing/SphereRayCollideSupport.h"
#include "platform/content/Node.h"
#include "support/Near.h"
#include "support/SeaFloor.h"
#include "support/Stage.h"

namespace fathom {
namespace {

Object& SpawnWhiskers(Stage& stage, std::string_view fields) {
  const Ref<Object> head =
      stage.Spawn(fmt::format("{{rotation: [0, 90, 0], components: {{SphereCollider: {{}}, "
                              "SphereRayCollideSupport: {{bFunctionOpen: true, kCenterBaseTrans: ., {}}}}}}}",
                              fields));
  // The step comes before the return so that callers find the rays built. The reference outlives
  // the local `Ref`, so it counts on the stage to keep the object.
  stage.Step();
  return *head;
}

TEST(Whiskers, FeelRockOnlyNearTheDirectionAndWithinReach) {
  Stage stage;
  // The rock lies 0.9 below the head, which sits at the origin.
  const SeaFloor floor({{-9, -0.9f}, {9, -0.9f}}, -5, 10);
  auto& whiskers = *SpawnWhiskers(stage, "").Find<SphereRayCollideSupport>();

  EXPECT_TRUE(whiskers.IfWouldCollide(-kUp));
  // The last argument shortens the reach to less than the 0.9 down to the rock.
  EXPECT_FALSE(whiskers.IfWouldCollide(-kUp, 30, 0.35f));
  EXPECT_FALSE(whiskers.IfWouldCollide(kRight));
  // A cone of 80 degrees around the right takes in rays that point almost straight down, and those
  // do reach it.
  EXPECT_TRUE(whiskers.IfWouldCollide(kRight, 80));
  // A zero vector names no direction, so it must answer no.
  EXPECT_FALSE(whiskers.IfWouldCollide(Vec3(0)));
}

TEST(Whiskers, AreBuiltInRingsUnlessTheFieldsMakeNoSense) {
  Stage stage;
  // 360 / 25 is 14.4, which leaves 14 whole rays in a single ring. A precision of 0 or a negative
  // ring count builds nothing and is logged once.
  const std::pair<const char*, int> cases[] = {{"", 72},
                                               {"fEureAnglePrecision: 25, iGenerateCycleNumBase: 0", 14},
                                               {"fEureAnglePrecision: 0", 0},
                                               {"iGenerateCycleNumBase: -1", 0}};
  for (const auto& [fields, rays] : cases) EXPECT_EQ(SpawnWhiskers(stage, fields).ChildCount(), rays) << fields;
  EXPECT_EQ(stage.log.Count("fEureAnglePrecision "), 1);
  EXPECT_EQ(stage.log.Count("iGenerateCycleNumBase"), 1);

  // Each ray is an object, so a step that would make too many is a mistake where it is written.
  EXPECT_THAT([&] { SpawnWhiskers(stage, "fEureAnglePrecision: 0.001"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                  "SphereRayCollideSupport.fEureAnglePrecision is 0.001, which makes more than 10000 rays")));
}

TEST(SlopeRoll, LeansWithTheGroundOnEitherSide) {
  Stage stage;
  // Both sides rise at 45 degrees, so the ground's normals are (1, 1) and (-1, 1), scaled to
  // length 1. At x = 5 or -5 the ground is at 5, just 0.2 below the objects.
  const SeaFloor valley({{-9, 9}, {0, 0}, {9, 9}}, -5, 10);
  const Ref<Object> left = stage.Spawn("{position: [-5, 5.2, 0], components: {RoleAutoRotateBySlope: {}}}");
  const Ref<Object> right = stage.Spawn("{position: [5, 5.2, 0], components: {RoleAutoRotateBySlope: {}}}");
  stage.Advance(3s);

  EXPECT_THAT(left->Up(), Near(Normalized(Vec3(1, 1, 0)), 0.01f));
  EXPECT_THAT(right->Up(), Near(Normalized(Vec3(-1, 1, 0)), 0.01f));
  // On the right-hand slope the object is also turned round, so its forward points the opposite
  // way.
  EXPECT_THAT(right->Forward(), Near(-kForward, 0.01f));
}

TEST(SpeedMeter, AveragesOverMotionAndRest) {
  Stage stage;
  const Ref<Object> object = stage.Spawn("components: {RTSpeedCaculater: {}}");
  const auto& meter = *object->Find<RTSpeedCaculater>();
  for (int frame = 1; frame <= 60; ++frame) {
    // 0.05 a frame is 3 a second at 60 frames. Counting from 1 makes the very first frame a move
    // too, as the object already starts at 0.
    object->SetPosition({0.05f * frame, 0, 0});
    stage.Step();
  }
  EXPECT_THAT(meter.SpeedLastFrame(), Near({3, 0, 0}));

  stage.Advance(1s);
  // One second at 3 and one at rest average to 1.5, so the rest has to count.
  EXPECT_THAT(meter.SpeedAvag(), Near({1.5f, 0, 0}));
}

}  // namespace
}  // namespace fathom

/*
 * Checks what happens to fish at the water's surface: leaping out, falling back, climbing ashore,
 * riding the surface and feeling pressure. The fixture spawns the sea and writes the enter and
 * exit events into `heard`, in order. Tests place a bare fish, give it a speed through `Swim` or
 * `push`, and wait for the events or for time to pass. Positions are absolute, with the surface
 * near y = 1000, and tests with several fish or pools tell them apart by their x.
 */
#include <gtest/gtest.h>

#include "app/events/ControlEvents.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/speed/SpeedControllerBase.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "movement/water/RoleWaterPressureHoster.h"
#include "movement/water/WaterHorizontalPlaneManager.h"
#include "movement/water/WaterHorizontalPlaneYHeight.h"
#include "support/BareFish.h"
#include "support/Near.h"
#include "support/SeaFloor.h"

namespace fathom {
namespace {

constexpr float kAgainstSurface = 999.29f;  // where the barrier holds a bare fish

/// The shipped sea, whose slab lies from y = 999.5 to 1000.
class Water : public testing::Test {
 protected:
  Water() {
    stage.Spawn("base: templates/level/water");
    EventManager::Register<E_EnterExitWaterTriggered>(
        [this](const auto& event) { heard += event.bEnter ? "in " : "out "; });
  }

  static bool InWater(const BareFish& fish) { return fish.Get<RoleJumpWaterBaseLogic>().InWaterStatus(); }
  static std::string With(std::string_view fields) {
    // The inner pair of braces takes the fields and the doubled ones are literal.
    return fmt::format("components: {{RoleJumpWaterBaseLogic: {{{}}}}}", fields);
  }

  // The controller takes speed and direction separately, so the velocity is split here. The flag
  // has to be on for the fish to move by itself.
  static void Swim(const BareFish& fish, Vec2 velocity) {
    auto& speed = fish.Get<SpeedControllerBase>();
    speed.SetActiveFlag(true);
    speed.SetMySpeedUse(Length(velocity));
    speed.SetMyDirdUse(Vec3(velocity, 0));
  }

  bool Hears(std::string_view events, Seconds within = 5s) {
    // The whole record has to match, not just its end. An extra event fails the wait, and a test
    // that loops must clear `heard` first.
    return stage.AdvanceUntil([&] { return heard == events; }, within);
  }

  Ref<Object> AddPool(float y, float width, float depth) {
    return stage.Spawn(
        fmt::format("{{layer: WaterSurface, position: [1300, {}, 0], components: {{BoxCollider: {{size: [{}, 1, 9]}}, "
                    "WaterHorizontalPlaneYHeight: {{fMyRangeInHeight: {}}}}}}}",
                    y, width, depth));
  }

  Stage stage;
  std::string heard;
};

TEST_F(Water, AFishLeapsFromRestAtSevenAndSwimsOnAfterwards) {
  BareFish fish(stage, {1300, 997});
  // 6.99 is just under the speed a leap needs and 7 just meets it.
  Swim(fish, {0, 6.99f});
  stage.Advance(2s);
  EXPECT_EQ(heard, "");
  EXPECT_NEAR(fish.Place().y, kAgainstSurface, 0.02f);

  Swim(fish, {0, 7});
  ASSERT_TRUE(Hears("out ", 0.1s));
  Swim(fish, {4, 0});
  stage.Advance(1s);
  // A leap of 10 under a gravity of 9.81 has risen 10 - 4.9 = 5.1 after a second.
  EXPECT_NEAR(fish.Place().y, kAgainstSurface + 5, 0.2f);
  // In the air the stick counts for a tenth: 4 x 0.1.
  EXPECT_NEAR(fish.Get<RolePhyHelper>().CurrentSpeed().x, 0.4f, 0.01f);

  ASSERT_TRUE(Hears("out in "));
  // Entering is reported about 2 below the resting height and not at the first touch.
  EXPECT_NEAR(fish.Place().y, kAgainstSurface - 2, 0.4f);
  Swim(fish, {3, -4});
  stage.Advance(3s);
  EXPECT_THAT(fish.Get<RolePhyHelper>().CurrentSpeed(), Near({3, -4, 0}));
  EXPECT_EQ(heard, "out in ");
}

TEST_F(Water, TheKickLiesBetweenTenAndTwentyFour) {
  // The kick is the rising speed held between 10 and 24, so 8 is raised, 13 passes and 30 is cut.
  for (const auto [rise, kick] : {std::pair(8.0f, 10.0f), {13, 13}, {30, 24}}) {
    heard.clear();
    BareFish fish(stage, {1300, 995});
    fish.push.y = rise;
    ASSERT_TRUE(Hears("out "));
    EXPECT_FLOAT_EQ(fish.Get<RolePhyHelper>().GetSpeedY_F(), kick);
  }
}

TEST_F(Water, ASteepLeapTipsTheNoseDownAndAFlatOneKeepsItsWay) {
  stage.log.Allow("InitAllElelliptical 1");  // no patrol curves are needed here
  stage.Spawn("components: {PreCaculateLogic: {kEllipticalPreSetInfo: [[4, 2, 0.15]]}}");
  const auto pitched = [](float degrees) {
    return fmt::format("children: {{Model: {{rotation: [{}, 90, 0], components: {{RoleFace2ControllerBase: {{}}}}}}}}",
                       -degrees);
  };
  BareFish steep(stage, {1300, kAgainstSurface}, pitched(60));
  BareFish flat(stage, {1400, kAgainstSurface}, pitched(40));
  Swim(steep, {9, 9});
  Swim(flat, {9, 9});
  ASSERT_TRUE(Hears("out out "));

  stage.Advance(1s);
  // The steep leaper is left with a tenth of its stick, 9 x 0.1. The flat one still carries 9 x
  // 0.465 on top of that after a second.
  EXPECT_NEAR(steep.Get<RolePhyHelper>().LastSpeed().x, 0.9f, 0.01f);
  EXPECT_NEAR(flat.Get<RolePhyHelper>().LastSpeed().x, 0.9f + 9 * 0.465f, 0.05f);
  // The sine of 60 degrees is 0.87, so after one second the nose has not tipped yet. The flat fish
  // starts at 0.64 and must still be above 0.6 at the end.
  EXPECT_GT(steep.Get<RoleFace2ControllerBase>().CurrentFaceWorldDir().y, 0.8f);

  stage.Advance(1s);
  EXPECT_LT(steep.Get<RoleFace2ControllerBase>().CurrentFaceWorldDir().y, -0.9f);
  EXPECT_GT(flat.Get<RoleFace2ControllerBase>().CurrentFaceWorldDir().y, 0.6f);
}

TEST_F(Water, AFastDiveJustUnderTheSurfaceIsNoLeap) {
  BareFish fish(stage, {1300, kAgainstSurface});
  // The push is faster than 7 but points down, so a test on the bare amount of speed would be
  // wrong here.
  fish.push.y = -8;
  stage.Advance(1s);
  EXPECT_EQ(heard, "");
  EXPECT_LT(fish.Place().y, 992);
}

TEST_F(Water, NoLeapUnderRockOrWhileLocked) {
  // The rock spans y from 1001 to 1002 and is 9 wide, so it covers the fish at 1300 but not the
  // locked one at 1400. Both push at 9, enough for a leap.
  stage.Spawn("{layer: Obstacles, position: [1300, 1001.5, 0], components: {BoxCollider: {size: [9, 1, 9]}}}");
  BareFish covered(stage, {1300, 997});
  BareFish locked(stage, {1400, 997}, With("kLockInOutWaterStatus: [1, 1]"));
  covered.push.y = locked.push.y = 9;
  stage.Advance(2s);
  EXPECT_EQ(heard, "");
}

TEST_F(Water, AFishPushedThroughTheSurfaceFallsBack) {
  BareFish fish(stage, {1300, 995});
  stage.Step();
  // Setting the position skips the leap itself, so leaving the water has to be noticed from where
  // the fish is.
  fish.root->SetPosition({1300, 1003, 0});
  EXPECT_TRUE(Hears("out ", 0.55s));
  EXPECT_TRUE(Hears("out in "));
}

TEST_F(Water, ALeapIntoARaisedPoolEndsInIt) {
  // The pool's water reaches from about 1020 down to 1002, low enough for a leap from the sea to
  // enter it from below.
  AddPool(1020, 10, 18);
  BareFish fish(stage, {1300, 995});
  fish.push.y = 12;
  ASSERT_TRUE(Hears("out in "));
  EXPECT_NEAR(fish.Place().y, 1002.5f, 0.3f);
  // The fish must float in the pool, so gravity has to be off again.
  EXPECT_FALSE(fish.Get<RolePhyHelper>().CurrentUsingGravity());
}

TEST_F(Water, TheWaterThatCountsIsTheOneAroundElseInLineElseTheWidest) {
  const Ref<Object> pool = AddPool(1020, 10, 5);
  const Ref<Object> sea = &stage.At("Surface");
  // The pool covers x from 1295 to 1305 and about y from 1015 to 1020. A point above it still
  // belongs to it, but one below it, at 1010, goes to the sea, and so does one at x = 1306, just
  // past its side.
  const std::pair<Vec2, Ref<Object>> cases[] = {{{1305, 1018}, pool}, {{1300, 1025}, pool}, {{1300, 1010}, sea},
                                                {{1306, 1025}, sea},  {{1300, 990}, sea},   {{0, 1018}, sea}};
  for (const auto& [point, expected] : cases) {
    const auto water = WaterHorizontalPlaneManager::SGetCurrentShouldUseWaterHorizontalPlaneYHeight(Vec3(point, 0));
    EXPECT_EQ(water->MYGBSID(), expected->Id()) << point.x << ", " << point.y;
  }
}

TEST_F(Water, PressureStartsAtItsDepthAndThenCountsAllOfIt) {
  // The three numbers are the factors of depth squared, depth and 1: at 6, 0.01 x 36 = 0.36 and 2
  // x 6 + 1 = 13. Nothing counts before 5, but from there the full depth does, not just the part
  // beyond 5.
  const std::pair<float, Vec2> cases[] = {{-3, {0, 0}}, {4.9f, {0, 0}}, {6, {0.36f, 13}}, {10, {1, 21}}};
  for (const auto& [depth, expected] : cases) {
    const BareFish fish(
        stage, {1300, 1000.2f - depth},
        "components: {RoleWaterPressureHosterMain: {fDepth2Start: 5, kPer: [0.01, 0, 0], kValue: [0, 2, 1]}}");
    stage.Step();
    EXPECT_NEAR(fish.Get<RoleWaterPressureHosterMain>().WaterPressureByAddedPer(), expected.x, 0.01f) << depth;
    EXPECT_NEAR(fish.Get<RoleWaterPressureHosterMain>().WaterPressureByAddedValue(), expected.y, 0.01f) << depth;
  }
}

TEST_F(Water, AStrandedFishSlidesAwayFromAHill) {
  const SeaFloor land({{1280, 1002}, {1303, 1002}, {1303.1f, 1010}, {1310, 1010}}, 990, 10);
  BareFish fish(stage, {1300, 1002.5f});
  stage.Advance(0.1s);
  // The hill begins 3 to the right of the fish, so it slides left.
  EXPECT_NEAR(fish.Get<RolePhyHelper>().LastSpeed().x, -3, 0.01f);

  stage.Advance(1s);
  // At 3 a second it would get 3.3 away in this time, so ending 1 away shows that the slide stops
  // by itself.
  EXPECT_NEAR(fish.Place().x, 1299, 0.15f);
}

TEST_F(Water, AClimberGetsAshoreOnlyFastEnoughUpAGentleSlope) {
  struct Case {
    float degrees, speed;
    bool ashore;
  };
  for (const Case c : {Case{20, 5, true}, Case{20, 3.4f, false}, Case{35, 8, false}}) {
    heard.clear();
    // The beach runs 20 to either side of x = 1300 and crosses the water's height of 1000 there,
    // whatever the angle.
    const float rise = 20 * std::tan(c.degrees * kRadiansPerDegree);
    const SeaFloor beach({{1280, 1000 - rise}, {1320, 1000 + rise}}, 970, 10);
    BareFish fish(stage, {1290, 998.5f}, With("bSupportClimb: true"));
    Swim(fish, {c.speed, 0});
    EXPECT_EQ(Hears("out "), c.ashore) << c.degrees << " degrees at " << c.speed;
    // The old beach is switched off so that the next slope is not built on top of it.
    beach.GetObject().SetActive(false);
  }
}

TEST_F(Water, AWalkerSinksOnlyNearTheFloor) {
  const SeaFloor floor({{1280, 950}, {1320, 950}}, 940, 10);
  // The two start 11.9 and 12.1 above the floor, on either side of the limit of 12. The low one
  // sinks by 3 in a second, while the high one stays even though it swims down.
  BareFish low(stage, {1290, 961.9f}, With("bShoulodWalkOntheSufuraceUnderWater: true"));
  BareFish high(stage, {1310, 962.1f}, With("bShoulodWalkOntheSufuraceUnderWater: true"));
  Swim(high, {0, -4});
  stage.Advance(1s);
  EXPECT_NEAR(low.Place().y, 958.9f, 0.15f);
  EXPECT_NEAR(high.Place().y, 962.1f, 0.1f);
}

TEST_F(Water, ARiderKeepsBeingPulledToTheSurfaceEvenWhenItsTimersLandOnZero) {
  BareFish rider(stage, {1300, 1020},
                 With("bUseOnWaterSurfaceMovement: true, fPreSetDoWaterSurfaceMovementTimeLen: 1, "
                      "fPreSetUnDoWaterSurfaceMovementTimeLen: 0.5"));
  // Frames of 0.125 s add up to 0.5 and 1 exactly, so both timers reach 0 itself. After 50 s of
  // such turns the rider is lifted again to show that the pull still comes.
  stage.Step(400, 0.125s);
  rider.root->SetPosition({1300, 1020, 0});
  stage.Step(400, 0.125s);

  // 999.75 is the middle of the sea's slab. The rider hovers 5.2 above it and still counts as
  // being in the water.
  EXPECT_NEAR(rider.Place().y, 999.75f + 5.2f, 0.2f);
  EXPECT_TRUE(InWater(rider));
}

}  // namespace
}  // namespace fathom

/*
 * Pushes bare fish through the water, terrain, zones and boats of the shipped level, to show that
 * its shapes leave room, keep a leaping fish in and carry a drifting one. Each test sets a fish's
 * push, or leaves it without one, and then lets the stage run until the fish's place or water
 * status answers.
 */
#include <gtest/gtest.h>

#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "support/BareFish.h"

namespace fathom {
namespace {

constexpr float kLargest = 5.5f;  // the last rank's size, in first ranks

/// The shipped level without its inhabitants, and a bare fish that is pushed about in it.
class Level : public testing::Test {
 protected:
  Level() {
    stage.Play(R"(
      Water: {base: templates/level/water}
      Terrain: {base: templates/level/terrain}
      Zones: {base: templates/level/zones}
      Boats: {base: templates/level/boats})");
  }

  Stage stage;
};

std::string Sized(float size) { return fmt::format("scale: {}", size); }

TEST_F(Level, TheLargestFishCanSwimRoundThroughEveryRegion) {
  const Vec2 route[] = {{1260, 990}, {1281, 950}, {1281, 880}, {1186, 875}, {1330, 865}, {1440, 852}, {1520, 850},
                        {1520, 785}, {1355, 780}, {1560, 785}, {1560, 935}, {1420, 930}, {1380, 960}, {1150, 990}};
  BareFish fish(stage, {1080, 992}, Sized(kLargest));
  for (const Vec2 goal : route) {
    const auto steer = [&] {
      // The condition also steers: each time it is asked, the push of 20 is aimed afresh from
      // where the fish is now, so rock or a current only diverts it.
      fish.push = Normalized(goal - fish.Place()) * 20.0f;
      return Distance(goal, fish.Place()) < 1;
    };
    ASSERT_TRUE(stage.AdvanceUntil(steer, 30s)) << "on the way to " << goal.x << ", " << goal.y;
  }
}

TEST_F(Level, AFishThatLeapsAtACliffFallsBackIntoTheSea) {
  for (const float size : {1.0f, kLargest}) {
    for (const float side : {-1.0f, 1.0f}) {
      SCOPED_TRACE(fmt::format("size {}, side {}", size, side));
      // The fish starts at x 1010 or 1590, ten short of the limits of 1000 and 1600 that the last
      // check sets.
      BareFish fish(stage, {1300 + 290 * side, 992}, Sized(size));
      const auto& water = fish.Get<RoleJumpWaterBaseLogic>();
      fish.push = {20 * side, 12};
      stage.Step();
      ASSERT_TRUE(stage.AdvanceUntil([&] { return !water.InWaterStatus(); }));

      // Only the upward part stops; the sideways 20 goes on pressing the fish against the cliff
      // during the whole fall.
      fish.push.y = 0;
      stage.Advance(1s);
      EXPECT_GT(fish.Place().y, 1001);
      EXPECT_TRUE(stage.AdvanceUntil([&] { return water.InWaterStatus(); }, 5s));
      EXPECT_LT(std::abs(fish.Place().x - 1300), 300);
    }
  }
}

TEST_F(Level, CurrentsAndSpringsCarryAFish) {
  const BareFish drifter(stage, {1465, 868});
  stage.Advance(2s);
  // With no push of its own the fish is carried 9 to the left in 2 s.
  EXPECT_NEAR(drifter.Place().x, 1456, 0.5f);

  const BareFish rider(stage, {1280, 849});
  EXPECT_TRUE(stage.AdvanceUntil([&] { return rider.Place().y > 875; }));
}

}  // namespace
}  // namespace fathom

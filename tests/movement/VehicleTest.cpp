/*
 * Steps a vehicle through its alternating rests and cruises, and checks which way a job heads for
 * a given start time.
 */
#include <gtest/gtest.h>

#include "movement/speed/RolePhyHelper.h"
#include "movement/vehicles/VehicleBase.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace fathom {
namespace {

TEST(Vehicle, RestsAndCruisesInTurnEvenWhenItsTimersLandOnZero) {
  Stage stage;
  // A draw reaches 0.0001 past the range's end, so these rests are exactly four frames long.
  const Ref<Object> boat = stage.Spawn(R"(
    components:
      RigidBody: {gravity: false}
      RolePhyHelper: {}
      VehicleBase: {kIDLEInterval: [0.5, 0.4999], kMyCruiseLists: [{fSpeed: -3, fExcuteTimeLen: 0.5}]})");

  std::string seen;
  for (int frame = 0; frame < 16; ++frame) {
    // Floats hold 0.125 exactly, so four frames bring a timer of 0.5 to exactly 0, the edge this
    // test is about.
    stage.Step(1, 0.125s);
    // `Length` drops the direction, so a speed of -3 shows as 3 and a frame is one digit.
    seen += fmt::format("{}", Length(boat->Find<RolePhyHelper>()->LastSpeed()));
  }

  EXPECT_EQ(seen, "0000333000033330");
}

TEST(Vehicle, AJobGoesByTheHundredthsOfItsStart) {
  Stage stage;
  cVehicleCruiseParemetersBase job;
  // 12.345 has 34 whole hundredths and goes left, while 12.355 has 35 and goes right.
  job.StartMyJob(12.345, nullptr);
  EXPECT_THAT(job.CaculateMySpeed({}), Near({-4, 0, 0}));
  job.StartMyJob(12.355, nullptr);
  EXPECT_THAT(job.CaculateMySpeed({}), Near({4, 0, 0}));
}

}  // namespace
}  // namespace fathom

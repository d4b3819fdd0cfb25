/*
 * Lets the autopilot play one launched game from the lobby into a run, through a pause and on
 * again.
 */
#include "support/Autopilot.h"

#include "RunFixture.h"

namespace fathom {
namespace {

using Autopiloting = RunFixture;

TEST_F(Autopiloting, ItWaitsOutTheLobbyAndAPauseAndEatsWhatItSees) {
  game.Launch();
  Autopilot pilot(game);
  pilot.PlayFrame();
  NextRun();
  SpawnSchool("Sardine", 4, Fish().GetObject().Position() + Vec3(0, -4, 0));
  pilot.Play(0.3s);

  game.Tap("UIHUD/Root/Pause");
  // A second of play must leave the game paused.
  pilot.Play(1s);
  ASSERT_TRUE(Paused());
  game.Tap("UIOnPause/Root/Panel/Resume");

  ASSERT_TRUE(pilot.Play(10s));
  EXPECT_GT(Levels().MaxRepair(), 0);
}

}  // namespace
}  // namespace fathom

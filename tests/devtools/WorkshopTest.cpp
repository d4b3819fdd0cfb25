/*
 * Launches the developer scenes the way a developer would and checks that each one does what it is
 * there to show. Open turns on developer keys, launches a workshop scene and steps one frame so
 * that its objects can be looked up by path. The tests then press, tap and hold through the same
 * input the game reads, let time pass, and compare positions, labels or log lines. The fan and
 * gizmo tests call their helpers directly, without a scene.
 */
#include <filesystem>

#include "devtools/GizmosTools.h"
#include "devtools/LaunchInto.h"
#include "devtools/pathfinding/PathFinderClient.h"
#include "devtools/probes/Gauges.h"
#include "meta/story/UISpecialStartShow.h"
#include "movement/input/MainRoleJoyControlerBaseLogic.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "platform/input/Input.h"
#include "platform/render/Mesh.h"
#include "platform/widgets/Text.h"
#include "support/Game.h"
#include "support/Near.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

class Workshop : public testing::Test {
 protected:
  void Open(const std::string& scene) {
    Input::SetDeveloperKeysLive(true);
    LaunchInto("workshop/" + scene);
    game.Step();
  }

  Game game;
};

TEST_F(Workshop, TheWalkerWaitsAndThenRoundsTheWallToItsGoal) {
  Open("pathfinding");
  const Object& walker = game.At("Walker(Clone)");
  const Vec3 start = walker.Position();
  // The walker sets off after about 3 seconds, so at 2.9 it must still be where it started.
  game.Advance(2.9s);
  EXPECT_THAT(walker.Position(), Near(start));
  Screenshot("workshop_pathfinding");

  EXPECT_TRUE(game.AdvanceUntil([&] { return Distance(walker.Position(), game.At("Goal").Position()) < 0.3f; }, 15s));
}

TEST_F(Workshop, AFanKeepsItsFreeRaysAndTheEdgesOfAnObstacle) {
  game.Spawn("{base: templates/workshop/wall, position: [-1, 0, 10], scale: [6, 1, 1]}");  // spans -20 to 10 degrees
  PathFinderClient::Fan raw, thin;
  // A step of 0 degrees gives no rays. With a step of 10, 60 degrees to either side makes 120 / 10
  // + 1 = 13.
  EXPECT_EQ(PathFinderClient::GetRangedEureColliders("Obstacles", raw, {}, kForward, 60, 0, 15), 0);
  EXPECT_EQ(PathFinderClient::GetRangedEureColliders("Obstacles", raw, {}, kForward, 60, 10, 15), 13);

  // Rays run from -60 upwards, so indexes 4 to 7 are -20 to 10 degrees and hit the wall. Thinning
  // drops 5 and 6 and keeps the edges 4 and 7 with the nine free rays: 11 in all. Ray 7 thus moves
  // up to place 5.
  ASSERT_EQ(PathFinderClient::FliterCollidersCollection2ThinFan(raw, thin), 11);
  EXPECT_EQ(thin[4].kPos, raw[4].kPos);
  EXPECT_EQ(thin[5].kPos, raw[7].kPos);
  EXPECT_EQ(PathFinderClient::FindNearestUnitFromTarget(thin[0].kPos, thin, thin[0].kPos), &thin[0]);
  EXPECT_EQ(PathFinderClient::FindNearestUnitFromTarget(thin[10].kPos, thin, thin[10].kPos), &thin[9]);
}

TEST_F(Workshop, TheMotionTrialsMove) {
  Open("motion");
  // Copied by value, because the moon itself moves during the four seconds.
  const Vec3 moon = game.At("Moon").Position();
  game.HoldKey(Key::kD);
  game.Advance(4s);
  Screenshot("workshop_motion");

  EXPECT_THAT(game.At("Ball").Position(), Near({6, -12, 0}, 0.05f)) << "against the wall";
  // The second argument of Near is a tolerance: the third fish may be up to 7.1 units from its
  // school.
  EXPECT_THAT(game.At("School/Third").Position(), Near(game.At("School").Position(), 7.1f));
  EXPECT_GT(Distance(game.At("Moon").Position(), moon), 0.5f);
  EXPECT_NEAR(Angle(game.At("Roller").Forward(), kRight), 40, 1);
  EXPECT_GT(game.At("Coin").Position().y, 8);
}

TEST_F(Workshop, TheStickTurnsTheModel) {
  Open("rotation");
  game.PressAt({540, 400});
  // A drag of 200 pixels straight left, which must leave the model facing left.
  game.MoveTo({340, 400});
  game.Advance(1.5s);

  EXPECT_THAT(game.At("Shark").Forward(), Near(-kRight, 0.05f));
}

TEST_F(Workshop, ThePanelEntersTheLevelAndSwitchesTheRushAndTheWater) {
  // Must come before Open, since the flag decides what the lobby shows when it starts.
  UISpecialStartShow::SetUsedFlag();  // so the lobby is open, with the tutorial over it
  Open("panel");
  game.Advance(3s);
  EXPECT_FALSE(game.CanTap("Panel/Speed"));
  game.Tap("Panel/TestEnterButton");
  game.Advance(1s);
  const Ref<Object> fish = Scene::FindByTag("MainPlayerRoot");
  Screenshot("workshop_panel");
  EXPECT_TRUE(game.CanTap("UIHUD/Root/Pause")) << "nothing hides the level";
  const Text& riseDown = game.Get<Text>("Panel/RiseDown/Label");

  game.Tap("Panel/Speed");
  EXPECT_TRUE(fish->FindBelow<MainRoleJoyControlerBaseLogic>()->ClickedDownRush());
  game.Tap("Panel/Speed");
  EXPECT_FALSE(fish->FindBelow<MainRoleJoyControlerBaseLogic>()->ClickedDownRush());

  game.Tap("Panel/RiseDown");
  EXPECT_EQ(riseDown.GetText(), "升天") << "it is in the water already";
  // Height and water status are both set by hand, since the test does not wait for the fish to
  // leave the water. The next tap then has to choose the opposite label.
  fish->SetPosition({fish->Position().x, 1010, 0});
  fish->FindBelow<RoleJumpWaterBaseLogic>()->Change2NotInWaterStatusWhenInWater(false);
  game.Tap("Panel/RiseDown");
  EXPECT_EQ(riseDown.GetText(), "坠入");
}

TEST_F(Workshop, ANewPlayerCanBeLaunchedStraightIntoTheLevel) {
  // Skips Open and the used flag, so this is a first start with neither developer keys nor a
  // finished tutorial.
  LaunchInto("sea");
  EXPECT_TRUE(game.AdvanceUntil([] { return Scene::FindByTag("MainPlayerRoot") != nullptr; }, 5s));
  game.Advance(0.5s);
  EXPECT_TRUE(game.CanTap("UIHUD/Root/Pause"));
}

TEST_F(Workshop, SpaceWritesNumberedScreenshotsFromTwoOnAcrossLaunches) {
  // If the number did not outlast a restart, the second pass would write shot2.png again and
  // shot3.png would be missing.
  for (const char* file : {"shot2.png", "shot3.png"}) {
    game.Restart();
    Open("pathfinding");
    game.TapKey(Key::kSpace);
    // The file is looked for only after a frame has been drawn, as a picture needs one.
    DrawFrame(54, 96);
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() + "/screenshots/" + file)) << file;
  }
}

TEST_F(Workshop, TheProbesReport) {
  Open("probes");
  game.TapKey(Key::kI);
  // These are matched against the log as they stand, odd spellings included, so a changed message
  // in a probe must be changed here too.
  for (const char* line : {"没有", "c1223", "Hey~", "Now set my position:0", "Hoster:1", "StateTEstt"}) {
    EXPECT_EQ(game.log.TakeErrors(line), 1) << line;
  }
  EXPECT_EQ(game.log.Count("list remove time:"), 2);

  EXPECT_TRUE(game.Get<PB>("Box").key);
  game.At("Fish").SetPosition({1, 1, 50});
  game.Step();
  EXPECT_FALSE(game.Get<PB>("Box").key);
}

TEST(Gizmos, ASectorHasOneTriangleForEachStep) {
  const auto sector = GizmosTools::SemicircleMesh(2, 90, kUp, kForward, 30);
  // 90 degrees in steps of 30 make 3 triangles of 3 indices each. The sector lies half to each
  // side of forward, so its last vertex points 45 degrees to the right.
  EXPECT_EQ(sector->Triangles().size(), 9u);
  EXPECT_THAT(sector->Positions().back(), Near(Normalized(Vec3(1, 0, 1)) * 3.0f));
}

}  // namespace
}  // namespace fathom

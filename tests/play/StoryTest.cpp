/*
 * Checks the opening story: when its lines appear, when it counts as told, and that it yields to
 * the tutorial if it cannot be told. Most tests run the full start-up with a Game, while the last
 * puts just the story and the tutorial on a Stage. A line counts as shown once its object exists
 * in the scene, so the timings rest on when Scene::Find first finds it.
 */
#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "meta/story/UISpecialStartShow.h"
#include "meta/tutorial/FreshGuidingSystemFishGame.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Text.h"
#include "support/Game.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

// The mark is kept in the preferences, so it outlasts a relaunch; it must be set only when the
// story has reached its end.
bool Told() { return Global<Preferences>().GetInt(UISpecialStartShow::cStrPlayedStartShow) == 1; }

TEST(Story, IsToldLineByLineAndOnlyOnce) {
  Game game;
  game.LaunchAsNewPlayer();
  EXPECT_FALSE(game.CanTap("Lobby/Root/Main/Start"));

  game.Advance(3s);
  EXPECT_EQ(game.Get<Text>("Story/Root/Line1").Alpha(), 1);
  EXPECT_FALSE(Scene::Find("Story/Root/Line3"));

  // After 11.5 s the eighth line is nearly faded in, yet the story does not count as told.
  game.Advance(8.5s);
  EXPECT_GT(game.Get<Text>("Story/Root/Line8").Alpha(), 0.8f);
  EXPECT_FALSE(Told());
  Screenshot("story");

  ASSERT_TRUE(game.AdvanceUntil([] { return !UISpecialStartShow::Instance(); }, 4s));
  EXPECT_TRUE(Told());
  game.Step(4, 2s);  // the background's fade would still be running

  game.Relaunch();
  EXPECT_FALSE(UISpecialStartShow::Instance());
}

TEST(Story, KeepsItsPaceThroughLongFrames) {
  Game game;
  Scene::Load(0);
  // Start-up's first frame takes long, before the story wakes: the lines must not make up for that time later,
  // nor for a stall while they are being told.
  game.Step(1, 5s);
  std::vector<double> shownAt;  // on the clock
  while (shownAt.size() < 8 && game.clock.Seconds() < 60) {
    // True only within 0.1 s of the first line. The 3 s step carries the clock past that, so there
    // is a single stall.
    const bool stall = shownAt.size() == 1 && game.clock.Seconds() - shownAt.back() < 0.1;
    game.Step(1, stall ? 3s : Seconds(Stage::kFrame));  // the stall comes just after the first line
    // Lines that appear in the same frame all get the same time, so lines caught up in a burst
    // show as gaps of 0 and fail below.
    for (size_t next = shownAt.size(); next < 8 && Scene::Find(fmt::format("Story/Root/Line{}", next + 1)); ++next) {
      shownAt.push_back(game.clock.Seconds());
    }
  }

  ASSERT_EQ(shownAt.size(), 8);
  for (size_t line = 1; line < shownAt.size(); ++line) {
    EXPECT_GT(shownAt[line] - shownAt[line - 1], 1.2) << "line " << line + 1;
  }
}

TEST(Story, WaitsUntilTheStartUpScreensAreGone) {
  Game game;
  Scene::Load(0);
  game.Advance(0.1s);
  ClientApp& app = *ClientApp::kInstance();
  app.ChangeCertificationStage(false);  // a real-name check that takes the player long

  // Longer than the 11.5 s that bring the story to its eighth line, so a story running unseen
  // would be noticed.
  game.Advance(12s);
  ASSERT_TRUE(UISpecialStartShow::Instance());
  EXPECT_FALSE(Scene::Find("Story/Root/Line1")) << "told under the title screen";

  app.ChangeCertificationStage(true);
  ASSERT_TRUE(game.AdvanceUntil([&] { return app.InGaming(); }, 2s));
  // The first line is due between 1.4 s and 1.8 s after the game state begins.
  game.Advance(1.4s);
  EXPECT_FALSE(Scene::Find("Story/Root/Line1"));
  game.Advance(0.4s);
  EXPECT_TRUE(Scene::Find("Story/Root/Line1"));
  EXPECT_FALSE(Scene::Find("Story/Root/Line2"));
}

TEST(Story, IsToldAgainAfterQuittingInTheMiddle) {
  Game game;
  game.LaunchAsNewPlayer();
  game.Advance(3s);

  game.Relaunch();
  game.Advance(2s);

  EXPECT_TRUE(Scene::Find("Story/Root/Line1"));
}

TEST(Story, ThatCannotBeToldGetsOutOfTheWay) {
  const std::pair<const char*, const char*> cases[] = {{"kAllTextContents: []", "kAllTextContents.Length 0"},
                                                       {"fSIngleTxtShowLength: 0", "fSIngleTxtShowLength 1"},
                                                       {"fAllTxtShowOffLength: 0", "fAllTxtShowOffLength 1"}};
  for (const auto& [fault, error] : cases) {
    Stage stage;
    // The error is expected here, so it is allowed before the scene is played.
    stage.log.Allow(error);
    // The fault becomes the only field given to UISpecialStartShow; doubled braces come out as
    // single ones.
    stage.Play(
        fmt::format("Root: {{children: {{Tutorial: {{components: {{FreshGuidingSystemFishGame: {{}}}}}}, "
                    "Story: {{base: templates/ui/story, active: true, "
                    "components: {{UISpecialStartShow: {{{}}}}}}}}}}}",
                    fault));
    stage.Advance(1s);

    EXPECT_EQ(stage.log.Count(error), 1);
    EXPECT_FALSE(UISpecialStartShow::Instance());
    // A story that failed is not marked as told, and the tutorial must be on all the same.
    EXPECT_FALSE(Told());
    EXPECT_TRUE(FreshGuidingSystemFishGame::kInstance()->IsOn());
  }
}

}  // namespace
}  // namespace fathom

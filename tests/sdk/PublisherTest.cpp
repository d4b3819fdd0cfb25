#include <gmock/gmock.h>

#include "app/ClientApp.h"
#include "platform/core/Time.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"
#include "sdk/VarunelSDKContents.h"
#include "support/Game.h"
#include "support/Screenshot.h"
#include "support/ScriptedSDK.h"

namespace fathom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Publisher : public testing::Test {
 protected:
  void LaunchScripted() {
    ScriptedSDK::Install(game);
    game.Launch();
  }

  /// Starts the game with an SDK that hasn't said a word, and waits longer than start-up takes.
  ScriptedSDK& LaunchSilent() {
    ScriptedSDK::Install(game, false);
    // Loads the first scene directly and then makes sure the gate is still shut, so that a test's
    // later success comes from its own callbacks.
    Scene::Load(0);
    EXPECT_FALSE(StartUpEnds());
    return ScriptedSDK::Installed();
  }

  bool StartUpEnds() {
    // Asking also lets 3 s pass, so each call moves the game on.
    game.Advance(3s);
    return ClientApp::kInstance()->InGaming();
  }

  void Ask() {
    VarunelSDKContents::AskForRewardAD(Owner::TheEngine(), [this](bool rewarded) { answers.push_back(rewarded); });
  }

  std::string Console() const { return game.Get<Text>("Console/Root/Lines").GetText(); }

  Game game;
  std::vector<bool> answers;
};

TEST_F(Publisher, TheGateHoldsAnUnverifiedDeviceThroughAFailedAttemptAndOpensOnSuccess) {
  ScriptedSDK& sdk = LaunchSilent();
  sdk.start({.DeviceID = "d1"});
  EXPECT_EQ(sdk.user, "d1");
  EXPECT_EQ(sdk.logins, 1);

  sdk.answerRealName(false, false);
  // A mistyped attempt must leave the gate closed without blocking the success that follows.
  sdk.GlobalRealNameFailCallback(7, "mistyped");
  EXPECT_FALSE(StartUpEnds());

  sdk.GlobalRealNameSuccessCallback(true);
  EXPECT_TRUE(StartUpEnds());
  EXPECT_THAT(Console(), HasSubstr("<color=#ff0000>1</color>:DataSubmit: Game_init 0 游戲啓動 0  wifi\n"));
}

TEST_F(Publisher, AnAdvertIsRefusedBeforeTheStartAndACheckThatItselfFailsOpensTheGate) {
  ScriptedSDK& sdk = LaunchSilent();
  Ask();
  // No step lies between the request and this check: the refusal comes at once.
  EXPECT_THAT(answers, ElementsAre(false));

  sdk.start({});
  sdk.failRealName(500, "down");
  EXPECT_TRUE(StartUpEnds());
}

TEST_F(Publisher, WithTheSDKOffTheGateIsOpenAndAnAdvertSucceedsAtOnce) {
  game.Write("templates/services/publisher", "{base: templates/services/service, components: {VarunelSDKContents: }}");
  game.Launch();
  Ask();
  game.Advance(1s);

  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Console(), "");
}

TEST_F(Publisher, OnlyAVerifiedAdvertPaysAndEveryCallerIsAnsweredOnce) {
  using Advert = ScriptedSDK::Advert;
  const auto verify = [](Advert& advert) { advert.OnRewardAdVerify_Interaction(true, 1, ""); };
  const struct {
    const char* name;
    std::function<void(Advert&)> ending;
    bool pays;
  } cases[] = {
      {"verified", verify, true},
      {"closed, then verified at once", [&](Advert& ad) { ad.OnAdClose_Interaction(), verify(ad); }, true},
      {"refused", [](Advert& ad) { ad.OnRewardAdVerify_Interaction(false, 0, ""); }, false},
      {"only completed", [](Advert& ad) { ad.Android_OnVideoComplete_Interaction(); }, false},
      {"skipped", [](Advert& ad) { ad.Android_OnSkippedVideo_Interaction(); }, false},
      {"broken", [](Advert& ad) { ad.OnVideoError_Interaction(); }, false},
      {"not loaded", [](Advert& ad) { ad.OnLoadError(404, ""); }, false},
      {"stalled for 192 s", [&](Advert&) { game.clock.Advance(192.1); }, false},
  };
  LaunchScripted();
  for (const auto& [name, ending, pays] : cases) {
    SCOPED_TRACE(name);
    answers.clear();
    Ask();
    Advert& advert = *ScriptedSDK::Installed().adverts.back();
    advert.OnRewardAdLoaded();
    advert.OnRewardAdCached();
    // Longer than the 8 s allowed for loading, which must not apply once the advert has loaded.
    game.Step(1, 10s);
    ending(advert);
    EXPECT_THAT(answers, IsEmpty()) << "never from inside the SDK's callback";

    game.Step();
    // Late callbacks after the answer must neither turn a failure into a reward nor produce a
    // second answer.
    verify(advert);
    advert.Android_OnVideoComplete_Interaction();
    game.Step();

    EXPECT_THAT(answers, ElementsAre(pays));
    EXPECT_EQ(advert.request.userID, "device");
    EXPECT_EQ(advert.shown, 1);
    // Shown and disposed once each, however the advert ended.
    EXPECT_EQ(advert.disposed, 1);
  }
  EXPECT_THAT(Console(), HasSubstr("SIfADSValid OnRewardAdVerify_Interaction"));
}

TEST_F(Publisher, LoadingTimesOutAtEightSecondsAndAnAnswerMayAskAgain) {
  LaunchScripted();
  // The first request's answer isn't recorded; it asks again from inside the callback. The second
  // advert at 8.1 s thus proves both the time-out and that a new request is accepted there.
  VarunelSDKContents::AskForRewardAD(Owner::TheEngine(), [&](bool) { Ask(); });
  game.Step(1, 7.9s);
  EXPECT_EQ(ScriptedSDK::Installed().adverts.size(), 1u);
  game.Step(1, 0.2s);
  EXPECT_EQ(ScriptedSDK::Installed().adverts.size(), 2u);
  EXPECT_THAT(answers, IsEmpty());

  ScriptedSDK::Installed().outOfAdverts = true;
  // With no advert to be had, the refusal comes without a step.
  Ask();
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Publisher, TheStandInsPlaceholderPaysWhenWatchedAndNotWhenSkippedEvenWhilePaused) {
  game.Launch();
  // The placeholder has to run on although the game is paused, or neither request below would ever
  // be answered.
  ClientApp::kInstance()->PauseGame();

  Ask();
  game.Advance(1.5s);
  Screenshot("advert");
  game.Tap("Advert/Skip");
  Ask();
  game.Advance(2.5s);
  // After 2.5 s the second advert still isn't paid, and the one answer is from the skipped first.
  // Another second completes it.
  EXPECT_THAT(answers, ElementsAre(false));
  game.Advance(1s);

  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_FALSE(game.At("Publisher/Advert").IsActive());
}

TEST_F(Publisher, LaunchesAndDaysAreCountedAcrossRelaunches) {
  constexpr double kDay = 86'400;
  // Each entry gives the absence in seconds, then total launches, days played and launches that
  // day. The 29 days away raise the days by one, from 1 to 2, and start the daily count over.
  const std::pair<double, std::vector<int>> launches[] = {{0, {1, 1, 1}}, {0, {2, 1, 2}}, {29 * kDay, {3, 2, 1}}};
  for (const auto& [absence, expected] : launches) {
    game.Restart();
    // The wall clock moves between restart and launch, so the new launch already sees the later
    // date.
    game.clock.ShiftWallClock(absence);
    LaunchScripted();
    EXPECT_EQ(ScriptedSDK::Installed().header.Values(), expected);
  }
  EXPECT_EQ(game.log.Count("onlinetime  2"), 2);
}

TEST_F(Publisher, TheConsoleIsHiddenUntilSwitchedOnAndThenShowsAllItsLines) {
  game.Launch();
  EXPECT_FALSE(game.CanTap("Console/Open"));

  game.At("Console").SetActive(true);
  game.Step();
  game.Tap("Console/Open");
  Screenshot("console");
  EXPECT_THAT(Console(), testing::StartsWith("<color=#ff0000>0</color>:SDK Init Successfull:[DeviceID:"));

  const Rect& page = game.Get<Rect>("Console/Root/Lines");
  game.Tap("Console/Root/Older");
  EXPECT_EQ(page.AnchoredPosition().y, -1820);
  game.Tap("Console/Root/Newer");
  // The second tap has no newer page to go to, and the position must stop at 0.
  game.Tap("Console/Root/Newer");
  EXPECT_EQ(page.AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace fathom

/*
 * Plays the publisher's SDK by storing the callbacks and adverts that the game hands over or asks
 * for, so that a test can answer them when it likes. Install writes the service template that
 * names this component; Installed finds it once the scene holds it. AskInVain then drives one
 * button through the failures, and checks after each that the button comes back.
 */
#include "support/ScriptedSDK.h"

#include <gtest/gtest.h>

#include "platform/content/Schema.h"
#include "platform/tween/TweenHandle.h"
#include "support/Game.h"

namespace fathom {

FATHOM_REGISTER(ScriptedSDK);

void ScriptedSDK::Describe(Schema<ScriptedSDK>& schema) { schema.Field("verifies", &ScriptedSDK::verifies_); }

void ScriptedSDK::Install(Stage& stage, bool verifies) {
  stage.Write("templates/services/publisher", fmt::format(R"(
base: templates/services/service
components:
  VarunelSDKContents: {{bUseThis: true, kADID: unit}}
  ScriptedSDK: {{verifies: {}}}
)",
                                                          verifies));
}

ScriptedSDK& ScriptedSDK::Installed() { return *Scene::FindComponent<ScriptedSDK>(); }

void ScriptedSDK::AskInVain(Game& game, const std::string& button) {
  ScriptedSDK& sdk = Installed();
  const auto expectAnswered = [&] { EXPECT_TRUE(game.AdvanceUntil([&] { return game.CanTap(button); }, 0.5s)); };
  const auto idle = [&](double seconds) {
    game.clock.Advance(seconds);
    game.Step();
  };

  sdk.outOfAdverts = true;
  game.Tap(button);
  expectAnswered();
  sdk.outOfAdverts = false;

  // These three follow the empty-handed case above, which makes up kWaysToFail. Each gets the
  // advert that the latest tap has asked for.
  const std::function<void(Advert&)> failures[] = {
      [](Advert& advert) { advert.OnLoadError(404, ""); },
      [&](Advert&) { idle(1); },
      [&](Advert& advert) {
        // Loaded and cached, but neither an end nor a reward is ever reported.
        advert.OnRewardAdLoaded();
        advert.OnRewardAdCached();
        idle(185);
      },
  };
  for (const auto& fail : failures) {
    game.Tap(button);
    idle(7.5);
    EXPECT_FALSE(game.CanTap(button));
    // The list shares ownership, so the advert is still there for the late answer below, after the
    // game has given up on it.
    Advert& advert = *sdk.adverts.back();
    fail(advert);
    expectAnswered();
    advert.OnRewardAdVerify_Interaction(true, 1, "");  // too late to count
    game.Step();
  }
}

void ScriptedSDK::Init(std::function<void(const TavoInitSuccessInfo&)> onStarted) {
  start = std::move(onStarted);
  // The callback is stored first, because the delayed call reads the member and not the argument.
  if (verifies_) After(0, [this] { start({.DeviceID = "device"}); });
}

void ScriptedSDK::CheckDeviceRealName(RealNameAnswer onSuccess, RealNameError onFail) {
  answerRealName = std::move(onSuccess);
  failRealName = std::move(onFail);
  if (verifies_) After(0, [this] { answerRealName(true, true); });
}

std::shared_ptr<TavoAbsRewardVideoAd> ScriptedSDK::CreateRewardVideoAd() {
  // A refusal adds nothing to the list, so its last entry is the latest advert really handed out.
  return outOfAdverts ? nullptr : adverts.emplace_back(std::make_shared<Advert>());
}

}  // namespace fathom

/*
 * Plays the lobby through its buttons while rewarded adverts fail in every scripted way, and
 * checks that no reward is given. The fixture installs the scripted SDK before launch, and each
 * test brings the lobby to the button that asks for an advert and hands its path to AskInVain.
 */
#include <gtest/gtest.h>

#include "app/events/InterfaceEvents.h"
#include "app/save/SaveLoadData.h"
#include "meta/adverts/AdvaseRawardSave.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/widgets/Text.h"
#include "support/Game.h"
#include "support/Heard.h"
#include "support/ScriptedSDK.h"

namespace fathom {
namespace {

class LobbyAdverts : public testing::Test {
 protected:
  LobbyAdverts() {
    ScriptedSDK::Install(game);
    game.Launch();
    game.Step(3);
  }

  Game game;
};

TEST_F(LobbyAdverts, OnesThatFailOrTimeOutHurryNoEgg) {
  constexpr int kTwoHourEgg = 33;
  const std::string nest = "Lobby/Root/Main/Eggs/Nest1/";
  const std::string detail = "Lobby/Root/Popups/Egg/Panel/";
  DanLogicSystem::Instance()->AddDanSaveUnit(kTwoHourEgg);
  // The egg was put straight into the data, so the lobby has to be refreshed before its nest can
  // be tapped.
  GameEnterUIMgr::Instance()->AllDataRefresh();
  // Uses up the free speed-up, so that the next press of the button has to ask for an advert.
  for (const char* button : {"Start", "SpeedUp"}) {  // the first speed-up is free
    game.Tap(nest + "Egg");
    game.Tap(detail + button);
    game.Step();
  }
  game.Tap(nest + "Egg");

  ScriptedSDK::AskInVain(game, detail + "SpeedUp");

  EXPECT_EQ(game.log.TakeErrors("播放失败"), ScriptedSDK::kWaysToFail);
  // One failed advert that counted after all would already bring the price down to 6.
  EXPECT_EQ(game.Get<Text>(nest + "Held/Price/Value").GetText(), "9") << "a speed-up takes 3 off";
}

TEST_F(LobbyAdverts, OnesThatFailOrTimeOutEarnNoGoldAndUseUpNoTurn) {
  const std::string popup = "Lobby/Root/Popups/Advert/Window/Panel/";
  // A reference to the live save, so the checks below see later changes; the gold is copied
  // beforehand for comparison.
  const cGameSaveData& save = *SaveLoadData::LiveSave();
  const int gold = save.PlayerGoldsNum();
  const Heard<E_SimpleTips> tips;
  game.Tap("Lobby/Root/Main/Advert/Button");

  ScriptedSDK::AskInVain(game, popup + "Watch");

  EXPECT_EQ(tips.size(), ScriptedSDK::kWaysToFail);
  EXPECT_FALSE(game.CanTap(popup + "Claim"));
  EXPECT_EQ(save.PlayerGoldsNum(), gold);
  EXPECT_EQ(save.kAdvaseRawardSave->reciveTotalTimes, 0);
}

}  // namespace
}  // namespace fathom

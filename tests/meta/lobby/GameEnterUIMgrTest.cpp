/*
 * Checks GameEnterUIMgr on a bare lobby whose children are mostly empty objects with the names its
 * fields refer to. Spawn builds that lobby, with a sound table that a test may replace, and the
 * tests call the manager and look at which children are active, where they are and what they show.
 * Animated or delayed results need the stage to be advanced first.
 */
#include "meta/lobby/GameEnterUIMgr.h"

#include <gtest/gtest.h>

#include "app/save/cGameSaveData.h"
#include "platform/widgets/Text.h"
#include "support/SaveServices.h"

namespace fathom {
namespace {

class BareLobby : public testing::Test {
 protected:
  GameEnterUIMgr& Spawn(const std::string& sounds = "[{SoundEffectDreb: B, SoundEffectName: ui_close}]") {
    stage.Spawn(R"(
name: Lobby
components:
  GameEnterUIMgr:
    UIs: [Tab0, Tab1, Tab2]
    DownButtons: [Button0, Button1]
    MyCurrency: [Crystals, Gold]
    JinJingEff: Purse/Coin
    kAllSoulModel: [Soul1, Soul2]
    soundEffectUnits: )" +
                sounds + R"(
children:
  Tab0: {}
  Tab1: {}
  Tab2: {}
  Button0: {children: {TextImage: {}}}
  Button1: {children: {TextImage: {}}}
  Crystals: {components: {Text: {}}}
  Gold: {components: {Text: {}}}
  Purse: {children: {Coin: {active: false, position: [3, 4, 0]}}}
  Soul1: {}
  Soul2: {}
)");
    return *GameEnterUIMgr::Instance();
  }

  bool Showing(const std::string& child) { return stage.At("Lobby/" + child).IsActive(); }

  Stage stage;
};

TEST_F(BareLobby, OnlyTheFirstTwoTabsMoveTheButtons) {
  GameEnterUIMgr& lobby = Spawn();
  lobby.OpenOneUI(0);
  stage.Advance(0.1s);
  // The switch comes 0.1 s after the first one, and the buttons must still settle in the places
  // for tab 1. Tab 2 is shown but has no entry among the two buttons, so button 1 stays raised and
  // enlarged.
  lobby.OpenOneUI(1);
  lobby.OpenOneUI(2);
  stage.Advance(0.6s);

  EXPECT_TRUE(Showing("Tab2") && !Showing("Tab1") && !Showing("Tab0"));
  EXPECT_TRUE(Showing("Button1/TextImage") && !Showing("Button0/TextImage"));
  EXPECT_EQ(stage.At("Lobby/Button0").LocalPosition(), Vec3(-50, 0, 0));
  EXPECT_EQ(stage.At("Lobby/Button1").LocalPosition(), Vec3(0, 30, 0));
  EXPECT_FLOAT_EQ(stage.At("Lobby/Button1").LocalScale().x, 1.2f);
}

TEST_F(BareLobby, ItShowsTheCurrenciesOnceThereIsASave) {
  Spawn();
  // The lobby first runs for a while with no save to read. Once one is loaded, the texts follow
  // within 0.15 s without a call from here.
  stage.Advance(0.35s);
  SpawnSaveServices(stage).LoadGameSaveData();
  SaveLoadData::LiveSave()->PlayerGoldsDataChange(120);
  SaveLoadData::LiveSave()->PlayerLongJingDataChange(7);
  stage.Advance(0.15s);

  EXPECT_EQ(stage.Get<Text>("Lobby/Gold").GetText(), "120");
  EXPECT_EQ(stage.Get<Text>("Lobby/Crystals").GetText(), "7");
}

TEST_F(BareLobby, TheSoundTableSkipsAnEmptyRowAndEndsAtARepeat) {
  GameEnterUIMgr& lobby =
      Spawn("[null, {SoundEffectDreb: A}, {SoundEffectDreb: A}, {SoundEffectDreb: E0, SoundEffectName: reward_0}]");
  EXPECT_EQ(stage.log.TakeErrors("索引为0的音效为null"), 1);
  EXPECT_EQ(stage.log.TakeErrors("音效类型重复"), 1);

  for (const char* key : {"A", "E0", "Z9"}) lobby.FindAndPlaySoundEffect(key);
  EXPECT_EQ(stage.log.Count("未找到音效类型：A"), 0);
  EXPECT_EQ(stage.log.Count("未找到音效类型：E0"), 1);
  EXPECT_EQ(stage.log.Count("未找到音效类型：Z9"), 1);
}

TEST_F(BareLobby, ASoulLevelBeyondTheModelsShowsTheLast) {
  GameEnterUIMgr& lobby = Spawn();
  lobby.ChangeSoulModel(99);
  // Level 99 was held to the last of the two models, and level 0 leaves that one showing.
  lobby.ChangeSoulModel(0);
  EXPECT_TRUE(Showing("Soul2") && !Showing("Soul1"));
}

TEST_F(BareLobby, GoldIconsThatHaveLandedAreUsedAgain) {
  GameEnterUIMgr& lobby = Spawn();
  const Object& purse = stage.At("Lobby/Purse");
  lobby.JinJingEffMove();
  // Child 0 is the coin that is copied, so child 1 is the first of ten copies. Moving it away and
  // hiding it puts it in the state of an icon that has landed.
  purse.Child(1)->SetPosition({90, 90, 0});
  purse.Child(1)->SetActive(false);
  lobby.JinJingEffMove();

  // The second burst of ten takes the hidden icon back to the coin's place and needs nine new
  // ones, so the purse has 1 + 10 + 9 children.
  EXPECT_EQ(purse.ChildCount(), 1 + 10 + 9);
  EXPECT_EQ(purse.Child(1)->Position(), Vec3(3, 4, 0));
}

}  // namespace
}  // namespace fathom

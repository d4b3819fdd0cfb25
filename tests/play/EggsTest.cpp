/*
 * Drives the lobby's egg nests and the egg opening screen by tapping widgets by path, then checks
 * the shown texts against the service's saved list. The nest tests put eggs straight into the save
 * with Hold, start one with Incubate and let it ripen on the wall clock, which Wait shifts. The
 * opening tests bypass the nests and hand OpenPointRewardDan a chosen list of cards and gold, so
 * that the outcome doesn't depend on a draw. Relaunches in between show what has to come from the
 * save.
 */
#include <gtest/gtest.h>

#include "app/save/SaveLoadData.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/eggs/OpenDanInterface.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/soul/SoulLogicSystem.h"
#include "platform/widgets/Text.h"
#include "play/GameFixture.h"
#include "sdk/VarunelSDKContents.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

constexpr int kQuickEgg = 11;
constexpr int kTwoHourEgg = 33;
constexpr int kDragonEgg = 95;

const std::string kNest1 = "Lobby/Root/Main/Eggs/Nest1/";
const std::string kNest2 = "Lobby/Root/Main/Eggs/Nest2/";
const std::string kDetail = "Lobby/Root/Popups/Egg/Panel/";
const std::string kOpening = "Lobby/Root/EggOpening/";

class Eggs : public GameFixture {
 protected:
  Eggs() { game.Launch(); }

  static DanLogicSystem& Service() { return *DanLogicSystem::Instance(); }

  // The eggs enter through the service and not through the screen, so the lobby is told to refresh
  // before a test taps a nest.
  void Hold(std::initializer_list<int> kinds) {
    for (const int kind : kinds) Service().AddDanSaveUnit(kind);
    GameEnterUIMgr::Instance()->AllDataRefresh();
  }
  void Incubate(const std::string& nest) {
    game.Tap(nest + "Egg");
    game.Tap(kDetail + "Start");
    game.Step();
  }
  // Shifting the wall clock takes no game time. The 1.1 seconds that follow give the lobby frames
  // in which to notice, enough even for a label that changes once a second.
  void Wait(Seconds time) {
    game.clock.ShiftWallClock(time.count());
    game.Advance(1.1s);
  }
  bool IsOpening() { return game.At("Lobby/Root/EggOpening").IsActive(); }
  void TapOn() {
    game.Tap(kOpening + "Tap");
    game.Advance(1.1s);
  }
};

TEST_F(Eggs, IncubateOneAtATimeOnTheWallClockAcrossARelaunch) {
  Hold({kTwoHourEgg, kQuickEgg, kDragonEgg});
  game.Tap(kNest1 + "Egg");
  EXPECT_EQ(TextOf(kDetail + "Facts/Time/Value"), "2时0分");
  EXPECT_EQ(TextOf(kDetail + "Facts/Price/Value"), "12");
  game.Tap(kDetail + "Start");

  game.Tap(kNest2 + "Egg");
  EXPECT_FALSE(game.CanTap(kDetail + "Start"));
  // Of the 120 minutes 61 are gone, which leaves 59 less the moments that have run since, hence a
  // clock of 58 minutes and some seconds. The price follows the time left, one crystal for each
  // ten minutes begun: 12 for two hours, 6 for just under 59 minutes.
  game.clock.ShiftWallClock(61 * 60);
  game.Relaunch();
  game.Step();
  EXPECT_TRUE(TextOf(kNest1 + "Held/Clock/Time").starts_with("58分"));
  EXPECT_EQ(TextOf(kNest1 + "Held/Price/Value"), "6");

  game.Tap(kNest1 + "Egg");
  Wait(1h);
  EXPECT_TRUE(game.CanTap(kNest1 + "Held/Open")) << "the panel closes by itself";
  Incubate(kNest2);
  game.Advance(1s);
  Screenshot("egg_nests");

  game.Tap(kNest1 + "Egg");
  EXPECT_TRUE(IsOpening());
  EXPECT_EQ(Service().AllSaveDans().size(), 2u);
}

TEST_F(Eggs, AreBoughtOpenOnlyWithEnoughCrystals) {
  Hold({kTwoHourEgg});
  Incubate(kNest1);
  // The call takes a difference, not a balance, so this leaves exactly 11 crystals, one short of
  // the price of 12.
  Save().PlayerLongJingDataChange(11 - Save().PlayerLongJingNum());
  game.Tap(kNest1 + "Egg");
  Screenshot("egg_detail");

  game.Tap(kDetail + "OpenNow");
  EXPECT_EQ(game.log.TakeErrors("龙晶不足"), 1);
  EXPECT_EQ(Service().AllSaveDans().size(), 1u);

  // Ten minutes later the price has dropped to 11, so the same button in the same panel now takes
  // the whole balance.
  Wait(10min);
  game.Tap(kDetail + "OpenNow");
  EXPECT_EQ(Save().PlayerLongJingNum(), 0);
  EXPECT_TRUE(Service().AllSaveDans().empty());
  EXPECT_TRUE(game.CanTap(kOpening + "Tap"));
}

TEST_F(Eggs, TheFirstSpeedUpIsFreeAndLaterOnesCostAWatchedAdvert) {
  Hold({kTwoHourEgg});
  Incubate(kNest1);
  const auto price = [&] { return TextOf(kNest1 + "Held/Price/Value"); };
  game.Tap(kNest1 + "Egg");
  game.Tap(kDetail + "SpeedUp");
  // Relaunching shows that the free speed-up was saved. It took half an hour off, so 90 minutes
  // are left and the price goes from 12 to 9.
  game.Relaunch();
  game.Step();
  EXPECT_EQ(price(), "9");

  game.Tap(kNest1 + "Egg");
  game.Tap(kDetail + "SpeedUp");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.CanTap("Advert/Skip"); }));
  game.Tap("Advert/Skip");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.CanTap(kDetail + "SpeedUp"); }));
  EXPECT_EQ(game.log.TakeErrors("播放失败"), 1);
  EXPECT_EQ(price(), "9");

  game.Tap(kDetail + "SpeedUp");
  // Nobody taps Skip this time. Six seconds let the advert run to its end, which earns the next
  // half hour.
  game.Advance(6s);
  EXPECT_EQ(price(), "6");

  // With the SDK switched off the speed-up is granted without an advert, so a single step is
  // enough.
  VarunelSDKContents::skInstance()->bUseThis = false;
  game.Tap(kDetail + "SpeedUp");
  game.Step();
  EXPECT_EQ(price(), "3");
  EXPECT_TRUE(game.CanTap(kDetail + "Close"));
}

TEST_F(Eggs, AnOpeningRevealsOneRewardATapAndThenRaisesSoulPower) {
  const std::string soulBefore = TextOf("Lobby/Root/Top/Soul/Value");
  // Card 10009 is listed twice, with 2 and 1, and comes up once as ×3. With the gold that makes
  // three rewards, so the counter of those left starts at 2.
  Service().OpenPointRewardDan(kDragonEgg, {{10009, 2}, {10002, 1}, {10009, 1}}, 120, 0);
  const auto shown = [&] {
    return TextOf(kOpening + "Rewards/Name") + TextOf(kOpening + "Rewards/Count") + " " +
           TextOf(kOpening + "Rewards/Left/Count");
  };
  game.Advance(1.3s);
  game.Tap(kOpening + "Tap");
  game.Advance(1.7s);
  EXPECT_EQ(shown(), "金晶×120 2");

  TapOn();
  EXPECT_EQ(shown(), "幽冥何罗×3 1");
  EXPECT_EQ(TextOf(kOpening + "Rewards/Progress/Bar/Count"), "3/1");
  Screenshot("egg_reward");

  // No time runs between this tap and the next, so the last reward is passed before its reveal can
  // play.
  game.Tap(kOpening + "Tap");
  TapOn();
  EXPECT_EQ(shown(), "金晶×120 0") << "the count of a reward that was tapped past is dropped";
  // The tiles stand for kinds of card: two here, although the list had three entries and there was
  // gold as well.
  EXPECT_TRUE(game.At(kOpening + "Rewards/Tiles/Tile2").IsActive());
  EXPECT_FALSE(game.At(kOpening + "Rewards/Tiles/Tile3").IsActive());

  TapOn();
  EXPECT_TRUE(game.CanTap(kNest1 + "Egg"));
  EXPECT_NE(TextOf("Lobby/Root/Top/Soul/Value"), soulBefore);
  EXPECT_EQ(TextOf("Lobby/Root/Top/Soul/Value"), std::to_string(SoulLogicSystem::Instance()->CurrentSoulPowerValue()));
}

TEST_F(Eggs, TheRichestOpeningFitsTheScreen) {
  std::vector<Vec2Int> cards;
  for (int id = 10001; id <= 10009; ++id) cards.push_back({id, 12});
  Service().OpenPointRewardDan(kDragonEgg, cards, 5000, 0);
  game.Advance(1.55s);
  Screenshot("egg_cracking");
  game.Advance(0.5s);
  // The first reward is already up by now, so nine taps go through the other eight kinds and the
  // gold, and the tenth leads to the summary.
  for (int tap = 0; tap < 10; ++tap) game.Tap(kOpening + "Tap");
  game.Advance(4s);
  Screenshot("egg_summary");

  EXPECT_LT(game.CenterOf(kOpening + "Rewards/Hint").y + 130, game.CenterOf(kOpening + "Rewards/Tiles/Tile9").y);
}

TEST_F(Eggs, AnEmptyOpeningIsLeftAtOnce) {
  Service().OpenPointRewardDan(kQuickEgg, {}, 0, 0);
  game.Step();

  EXPECT_TRUE(game.CanTap(kNest1 + "Egg"));
  EXPECT_TRUE(GameEnterUIMgr::Instance()->TOP->IsActive());
}

TEST_F(Eggs, MoreKindsOfCardThanTilesAreStillRevealed) {
  std::vector<Vec2Int> cards;
  for (int id = 10001; id <= 10010; ++id) cards.push_back({id, 2});
  Service().OpenPointRewardDan(kQuickEgg, cards, 0, 0);
  EXPECT_EQ(game.log.TakeErrors("卡牌数量超限制"), 1);
  game.Advance(2s);

  // The first of the ten kinds comes up by itself, so nine taps reach the last one. Of the two
  // taps below, one goes on to the summary and the other leaves the screen.
  for (int tap = 0; tap < 9; ++tap) game.Tap(kOpening + "Tap");
  EXPECT_EQ(TextOf(kOpening + "Rewards/Name"), "星海鲲");
  EXPECT_EQ(TextOf(kOpening + "Rewards/Progress/Bar/Count"), "2/1");
  TapOn();
  TapOn();
  EXPECT_FALSE(IsOpening());
}

TEST_F(Eggs, OneThatTheTablesLackIsKeptAndHoldsNoOtherUp) {
  Hold({777, kQuickEgg});
  // The unknown egg was added first, so it is at index 0. It is started through the service, and
  // the quick egg must still be able to start although only one egg incubates at a time.
  Service().StartIncubation(Service().AllSaveDans()[0]->danSID);
  game.Relaunch();

  game.Tap(kNest1 + "Egg");
  Incubate(kNest2);

  ASSERT_EQ(Service().AllSaveDans().size(), 2u);
  EXPECT_TRUE(Service().AllSaveDans()[1]->bStartIncubation);
}

}  // namespace
}  // namespace fathom

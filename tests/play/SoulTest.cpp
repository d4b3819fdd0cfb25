/*
 * Plays the soul power part of the lobby in a launched game and checks it through the widgets a
 * player sees. A test raises the power through the service, lets game time pass so that fills and
 * windows can play out, then reads texts, fills and positions by widget path. Some tests first
 * rewrite rows of the level or stage tables, or the save itself, and do so before the raise that
 * reads them. The expected numbers rest on the tables: a new game holds 10 soul power, and the
 * second level comes at 60.
 */
#include <gtest/gtest.h>

#include "app/events/SoulEvents.h"
#include "app/save/SaveLoadData.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/soul/SoulLogicSystem.h"
#include "meta/soul/screens/UISoulRewardInfomation.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "play/GameFixture.h"
#include "roles/growth/RoleLevelManager.h"
#include "support/Heard.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

const std::string kRing = "Lobby/Root/SoulRing/Root/Arch/";
const std::string kStrip = "Lobby/Root/Main/Soul";
const std::string kLevelUp = "Lobby/Root/SoulLevelUp/Root/Panel/";
const std::string kUnlocks = kLevelUp + "Well/Unlocks/Rows/";
const std::string kTrackPanel = "Lobby/Root/SoulTrack/Root/SoulSystemPanel/";
const std::string kTrack = kTrackPanel + "Items/View/Track/";
const std::string kCardDetails = "Lobby/Root/SoulTrack/Root/CardDetails/Panel/";
const std::string kPopup = "Lobby/Root/SoulTrack/Root/SoulPowerRewardPanel";

class Soul : public GameFixture {
 protected:
  Soul() { game.Launch(); }

  static SoulLogicSystem& Service() { return *SoulLogicSystem::Instance(); }
  // The row is dereferenced unchecked, so the level asked for has to be in the table. The same
  // goes for stages below.
  static int PowerOfLevel(int level) { return Service().FindSoulPowerLevelUnit(level)->soulPowerValue; }
  static int PowerOfStage(int stage) { return Service().FindSoulPowerStageUnit(stage)->soulPowerValue; }
  static int Gold() { return SaveLoadData::LiveSave()->PlayerGoldsNum(); }

  // The service takes an increment, so the target is turned into a difference: from the starting
  // 10, RaiseTo(30) adds 20. The top bar is refreshed by hand because here no wisp arrives to do
  // it.
  void RaiseTo(int power) {
    Service().SoulPowerValueUp(power - Service().CurrentSoulPowerValue());
    GameEnterUIMgr::Instance()->RefreshTop();
  }
  void AwaitLevelUpWindow() {
    ASSERT_TRUE(game.AdvanceUntil([&] { return Showing(kLevelUp + "Continue"); }));
  }
  // Closes the window as well, so the lobby can be tapped again. Tests that read the window's
  // contents call RaiseTo and AwaitLevelUpWindow instead.
  void LevelUpTo(int power) {
    RaiseTo(power);
    AwaitLevelUpWindow();
    game.Tap(kLevelUp + "Continue");
  }
};

TEST_F(Soul, TheRingAndTheStripFollowAGain) {
  Heard<E_SoulValueAddTipsShow> tips;
  EXPECT_FALSE(Showing(kRing + "Waiting"));

  RaiseTo(30);  // of 60, with stages at 20 and 40
  game.Advance(0.6s);

  EXPECT_FLOAT_EQ(FillOf(kRing + "Fill"), 0.5f);
  // The arch spans 180 degrees, and negating x measures the angle from its left end. The stage at
  // 20 of 60 therefore stands at 20 / 60 * 180 = 60 degrees.
  const Vec2 mark = game.CenterOf(kRing + "Marks/Mark2") - game.CenterOf(kRing + "Marks/Centre");
  EXPECT_NEAR(glm::degrees(std::atan2(mark.y, -mark.x)), 60, 0.01);
  EXPECT_EQ(FillOf(kRing + "Marks/Mark2/Lit"), 1);
  EXPECT_EQ(FillOf(kRing + "Marks/Mark3/Lit"), 0);
  // The first length runs from 0 to 20 and is full. The second runs from 20 to 40, so 30 fills
  // half of it.
  EXPECT_EQ(FillOf(kStrip + "/Bar/Lengths/Length1/Fill"), 1);
  EXPECT_FLOAT_EQ(FillOf(kStrip + "/Bar/Lengths/Length2/Fill"), 0.5f);
  EXPECT_TRUE(Showing(kRing + "Waiting"));
  EXPECT_EQ(TextOf(kStrip + "/Award/Count/Value"), "1");
  ASSERT_EQ(tips.size(), 1u);
  // The tip carries the gain, 30 - 10, and not the new total.
  EXPECT_EQ(tips[0].AddValue, 20);
  Screenshot("soul_ring");
}

TEST_F(Soul, NewCardsRaiseTheLevelAndTheRankCapOfTheNextRun) {
  Heard<E_SoulValueAddTipsShow> tips;
  // The power is not set by hand here: the cards go into the collection first, and the refresh
  // then counts them towards the level.
  for (const int card : {10002, 10010}) CardLogicSystem::kInstance()->AddCard(card, 1);
  Service().RefrshSoulPowerValue();

  game.Advance(0.8s);
  EXPECT_FALSE(Showing("Lobby/Root/Top"));
  Screenshot("soul_breakthrough");
  AwaitLevelUpWindow();
  EXPECT_TRUE(Showing("Lobby/Root/Top"));
  EXPECT_EQ(TextOf(kLevelUp + "Level"), "2");
  EXPECT_EQ(TextOf(kStrip + "/Award/Count/Value"), "2") << "the stages that came with the level";
  // A gain that brings a level is told by the window alone, without the small tip.
  EXPECT_TRUE(tips.empty());
  game.Advance(0.5s);
  Screenshot("soul_level_up");

  game.Tap(kLevelUp + "Continue");
  game.StartRun();
  EXPECT_EQ(RoleLevelManager::kInstance()->MainRoleCanUpMaxLv(), 4);
}

TEST_F(Soul, LevelsGainedOnAnotherTabPlayOverItAndLeaveItAsItWas) {
  game.Tap("Lobby/Root/Dock/Cards/Button");
  RaiseTo(PowerOfLevel(2));
  game.Advance(0.3s);
  EXPECT_TRUE(game.CanTap("Lobby/Root/SoulRing/Root/Shade"));
  Screenshot("soul_breakthrough_over_cards");

  // This second raise comes while the first breakthrough is still playing, and the window must
  // then show the level reached last.
  RaiseTo(PowerOfLevel(3));
  game.Advance(2s);

  EXPECT_EQ(TextOf(kLevelUp + "Level"), "3");
  EXPECT_FALSE(Showing("Lobby/Root/SoulRing"));
  EXPECT_TRUE(Showing("Lobby/Root/Cards"));
}

TEST_F(Soul, ALevelWithFewerStagesOrUnlocksShowsNoneOfTheLastOnes) {
  // Row 3 holds the stages between levels 3 and 4, and {6, 6} is a range with both ends included,
  // so a single stage. The ring draws a mark for each stage and for both ends, three in all, and
  // the strip has two lengths.
  Service().kAllSoulPowerLevelUnits[3].SoulStageDistributed = {6, 6};
  LevelUpTo(PowerOfLevel(2));
  // Level 2 has three stages, which makes five marks and four lengths. They have to be seen first,
  // since the point is that the surplus ones get hidden later.
  EXPECT_TRUE(Showing(kRing + "Marks/Mark5"));
  EXPECT_TRUE(Showing(kStrip + "/Bar/Lengths/Length4"));

  RaiseTo(PowerOfLevel(3));
  AwaitLevelUpWindow();

  EXPECT_TRUE(Showing(kRing + "Marks/Mark3"));
  EXPECT_FALSE(Showing(kRing + "Marks/Mark4"));
  EXPECT_FALSE(Showing(kStrip + "/Bar/Lengths/Length3"));
  EXPECT_TRUE(Showing(kUnlocks + "Prey/Prey2"));
  EXPECT_FALSE(Showing(kUnlocks + "Prey/Prey3"));
}

TEST_F(Soul, UnlocksBeyondTheWindowsItemsAreReported) {
  game.log.Allow("解锁卡牌数量显示超范围");
  // Five entries meet three items, so the last two are reported, one message each. The 7 is no
  // card: its place stays empty and 10003 still goes to the third item.
  Service().kAllSoulPowerLevelUnits[1].MySoulPowerLevelUnlockUnit.unLockCardList = {10002, 7, 10003, 10004, 10005};
  RaiseTo(PowerOfLevel(2));
  AwaitLevelUpWindow();

  EXPECT_EQ(game.log.Count("解锁卡牌数量显示超范围"), 2);
  EXPECT_FALSE(Showing(kUnlocks + "Cards/Card2"));
  EXPECT_TRUE(Showing(kUnlocks + "Cards/Card3"));
}

TEST_F(Soul, AtTheTopTheRingIsFullAndTheStripHasNoBar) {
  SoulLogicSystem::MySoulPowerSaveData()->soulLv = 5;
  // Writing the level into the save does not move the service on to the next row, so it is told to
  // look that up before the power rises.
  Service().SetNextSoulPowerLevelUnit();
  LevelUpTo(Service().MaxSoulValue() + 600);
  game.Advance(0.6s);

  EXPECT_EQ(FillOf(kRing + "Fill"), 1);
  EXPECT_FALSE(Showing(kStrip + "/Bar/Lengths/Length1"));
  Screenshot("soul_ring_top");

  // With all the stages taken, no waiting award draws the track elsewhere, and it opens at the
  // top. The marker stops at the last level although the power is 600 beyond it.
  SoulLogicSystem::MySoulPowerSaveData()->soulAwardStage = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  game.Tap(kStrip);
  EXPECT_TRUE(game.CanTap(kTrack + "Level_6/Plate"));
  EXPECT_NEAR(game.CenterOf(kTrack + "Marker").y, game.CenterOf(kTrack + "Level_6").y, 0.01);
  Screenshot("soul_track_top");
}

TEST_F(Soul, TheTrackFillsToTheSoulPowerAndLeadsBack) {
  RaiseTo(30);
  game.Tap(kRing + "Open");
  game.Advance(2s);

  // Items are numbered from the second one on: "Stage" is stage 1 and "Stage_1" is stage 2. The
  // position is read afresh on each call.
  const auto y = [this](const char* item) { return game.CenterOf(kTrack + item).y; };
  EXPECT_LT(y("Level"), y("Stage"));
  EXPECT_LT(y("Stage_1"), y("Level_1"));
  EXPECT_EQ(FillOf(kTrack + "Bar/Groove/Fill"), 1);
  EXPECT_FLOAT_EQ(FillOf(kTrack + "Bar_1/Groove/Fill"), 0.5f);
  EXPECT_NEAR(y("Marker"), (y("Stage") + y("Stage_1")) / 2, 0.01);
  EXPECT_EQ(TextOf(kTrack + "Marker/Value"), "30");
  Screenshot("soul_track");

  game.Tap(kTrack + "Level_1/Plate/Unlocks/Rows/Cards/Card1");
  EXPECT_EQ(TextOf(kCardDetails + "Title/Label"), "衔月金蟾");
  Screenshot("soul_track_card");
  game.Tap(kCardDetails + "Close");

  game.Tap(kTrackPanel + "Dock/Back");
  EXPECT_TRUE(game.CanTap(kRing + "Open"));
}

TEST_F(Soul, WithNothingToTakeTheTrackOpensOnTheNearerStop) {
  LevelUpTo(PowerOfLevel(2));
  SoulLogicSystem::MySoulPowerSaveData()->soulAwardStage = {1, 2, 3};
  // Stages 3 and 4 are the items Stage_2 and Stage_3. One point below the middle the track opens
  // on the lower stop, and from the middle on it opens on the upper one.
  const int halfway = (PowerOfStage(3) + PowerOfStage(4)) / 2;
  for (const auto& [power, stop] : {std::pair{halfway - 1, "Stage_2"}, {halfway, "Stage_3"}}) {
    RaiseTo(power);
    GameEnterUIMgr::Instance()->OpenOneUI(GameEnterUIMgr::kSoulTrackTab);
    EXPECT_NEAR(game.CenterOf(kTrack + stop).y, game.CenterOf(kTrackPanel + "Items").y, 0.01);
  }
}

TEST_F(Soul, AWispFliesToTheTopBarAndRefreshesIt) {
  // RaiseTo would refresh the top bar at once. Calling the service directly leaves the old value
  // there until the wisp arrives and turns it into 10 + 5.
  Service().SoulPowerValueUp(5);
  const Ref<Object> wisp = game.Spawn("{base: templates/effects/FX_DropGhost, active: true, position: [540, 900, 0]}");
  Vec3 lastSeen;
  ASSERT_TRUE(game.AdvanceUntil([&] {
    if (TextOf("Lobby/Root/Top/Soul/Value") == "15") return true;
    // Noted before each further step, so that the last position before the refresh is what gets
    // compared with the icon.
    lastSeen = wisp->Position();
    return false;
  }));

  EXPECT_LT(glm::distance(lastSeen, GameEnterUIMgr::Instance()->HunLiImageTra->Position()), 60);
}

TEST_F(Soul, StageAwardsPayOnceEachInOrder) {
  // This passes the stages at 20 and 40, yet the second stays locked until the first has been
  // taken.
  RaiseTo(45);
  const int gold = Gold();
  game.Advance(2s);
  game.Tap(kStrip);
  EXPECT_TRUE(Showing(kTrack + "Stage_1/Plate/Locked"));

  game.Tap(kTrack + "Stage/Plate/Receive");
  game.Tap(kPopup + "/Offer/Continue");
  const std::string gold200 = TextOf(kPopup + "/Received/Gold/Amount");
  EXPECT_EQ(gold200, "x200");
  Screenshot("soul_award_gold");
  game.Get<UISoulRewardInfomation>(kPopup).OnClickContine();
  EXPECT_EQ(Gold(), gold + 200);
  EXPECT_EQ(TextOf("Lobby/Root/Top/Gold/Value"), std::to_string(gold + 200));
  EXPECT_TRUE(Showing(kTrack + "Stage/Plate/Received"));

  game.Tap(kTrack + "Stage_1/Plate/Receive");
  EXPECT_TRUE(Showing(kPopup + "/Offer/Lines/Bonus"));
  Screenshot("soul_award_offer");
  game.Tap(kPopup + "/Offer/Continue");
  // The same panel served the gold award a moment ago, so its gold line has to be gone when a card
  // is shown.
  EXPECT_FALSE(Showing(kPopup + "/Received/Gold"));
  EXPECT_EQ(TextOf(kPopup + "/Received/Card/Times"), gold200.substr(0, 1)) << "one sign for a count, gold or card";
  Screenshot("soul_award_card");
  game.Tap(kPopup + "/Received/Done");
  EXPECT_GT(CardLogicSystem::kInstance()->GetCardNum(10003), 0);

  // A new launch reads the save again, which shows that both awards were stored as taken.
  game.Relaunch();
  EXPECT_FALSE(Showing(kRing + "Waiting"));
  game.Tap(kStrip);
  EXPECT_TRUE(Showing(kTrack + "Stage_1/Plate/Received"));
}

TEST_F(Soul, AnAwardedEggOpensAtOnceAndLeadsBackToATrackThatCountsItsCards) {
  const std::string opening = "Lobby/Root/EggOpening";
  // Replaced before the raise to 20, which reaches exactly this first stage.
  Service().kAllSoulPowerStageUnits[0].soulStageAwardUnits = {{SOULSTAGEAWARD_TYPE::AWARD_DAN, 84}};
  RaiseTo(20);
  game.Tap(kStrip);
  game.Tap(kTrack + "Stage/Plate/Receive");
  game.Tap(kPopup + "/Offer/Continue");
  ASSERT_TRUE(Showing(opening));

  // The number of taps an egg needs is left open, and the limit of 30 keeps an opening that does
  // not close from hanging the test.
  for (int taps = 0; taps < 30 && Showing(opening); ++taps) {
    game.Tap(opening + "/Tap");
    game.Advance(1s);
  }
  game.Advance(1s);

  // The power was 20, so the egg's cards alone carry it past the second stage at 40. The track has
  // to show that without being opened again.
  EXPECT_GT(Service().CurrentSoulPowerValue(), 40);
  EXPECT_EQ(TextOf(kTrack + "Marker/Value"), std::to_string(Service().CurrentSoulPowerValue()));
  EXPECT_TRUE(Showing(kTrack + "Stage/Plate/Received"));
  EXPECT_TRUE(Showing(kTrack + "Stage_1/Plate/Receive"));
  EXPECT_FALSE(Showing(kPopup));
}

}  // namespace
}  // namespace fathom

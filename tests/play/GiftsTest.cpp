/*
 * Plays the lobby's gifts through taps: gold for watching an advert and goods for a typed code.
 * The helpers return what the player gets, a payout or an answer, and the tests compare that with
 * the save, the counters and the tips heard as events. Cool-downs and the daily limit go by the
 * wall clock, which the tests shift instead of waiting. The last two tests guard double taps,
 * where the second tap falls on whatever the closed popup had covered.
 */
#include <gtest/gtest.h>

#include "app/events/InterfaceEvents.h"
#include "app/save/SaveLoadData.h"
#include "meta/adverts/AdsReward.h"
#include "meta/adverts/AdvaseRawardSave.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/DanSaveData.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/TextField.h"
#include "play/GameFixture.h"
#include "sdk/VarunelSDKContents.h"
#include "support/Heard.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

const std::string kButton = "Lobby/Root/Main/Advert/Button";
const std::string kPopup = "Lobby/Root/Popups/Advert/Window/Panel/";
const std::string kRedeem = "Lobby/Root/Popups/Redeem/";

class Gifts : public GameFixture {
 protected:
  Gifts() {
    game.Launch();
    game.Step(3);
  }

  static void SwitchOffTheSDK() { VarunelSDKContents::skInstance()->bUseThis = false; }

  // Moves the wall clock alone and then runs a few steps for the lobby to notice, so hours pass at
  // once while animations advance only by those steps.
  void Wait(Seconds time) {
    game.clock.ShiftWallClock(time.count());
    game.Step(6);
  }
  bool IsReady() { return game.At(kButton + "/Ready").IsActive(); }

  /// Gives the gold that it paid.
  int WatchAndClaim() {
    // Gold is read before the popup opens and again one step after the claim, so the result is the
    // payout alone, whatever the player owned.
    const int before = Save().PlayerGoldsNum();
    game.Tap(kButton);
    game.Tap(kPopup + "Watch");
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.CanTap(kPopup + "Claim"); }));
    game.Tap(kPopup + "Claim");
    game.Step();
    return Save().PlayerGoldsNum() - before;
  }

  /// Gives the news that answers the code.
  std::string Redeem(const std::string& code) {
    // Starts from an empty field, so what the previous call typed is no part of this code. The
    // three seconds keep an earlier answer apart from the one read below.
    game.Get<TextField>(kRedeem + "Window/Panel/Code").SetText("");
    game.Advance(3s);
    game.Tap(kRedeem + "Window/Panel/Code");
    game.Type(code);
    game.Tap(kRedeem + "Window/Panel/Confirm");
    game.Advance(0.5s);
    return game.Get<Text>(kRedeem + "News/Line1/Title").GetText();
  }
};

TEST_F(Gifts, AdvertGoldPaysFiveTimesWithCoolDownsAndStartsOverAtThree) {
  SwitchOffTheSDK();
  const Heard<E_SimpleTips> tips;
  EXPECT_EQ(WatchAndClaim(), 100);
  // Each wait is split two seconds before its end: at 58 s of the first minute the button only
  // gives a tip, at 60 s it pays. The four early taps account for all the tips counted below.
  for (const auto& [wait, gold] : {std::pair(1min, 150), {3min, 200}, {5min, 300}, {10min, 500}}) {
    Wait(wait - 2s);
    EXPECT_FALSE(IsReady());
    game.Tap(kButton);
    Wait(2s);
    EXPECT_TRUE(IsReady());
    EXPECT_EQ(WatchAndClaim(), gold);
  }
  ASSERT_EQ(tips.size(), 4u);
  EXPECT_EQ(tips.back().SimpleTips, "冷却时间尚未结束。");

  // 12:19 plus 14 h 39 min is 02:58, still the old day, so the limit holds. Three more minutes
  // make it 03:01 and the payouts start again at 100.
  Wait(14h + 39min);  // from 12:19
  game.Tap(kButton);
  EXPECT_EQ(tips.back().SimpleTips, "今日次数已经用光了，明日再来吧。");
  Wait(3min);
  EXPECT_EQ(WatchAndClaim(), 100);

  // Several resets were missed here. The first claim pays 100 in any case; only the 150 a minute
  // later shows that they were made up at once and don't start the count over again.
  Wait(72h);
  EXPECT_EQ(WatchAndClaim(), 100);
  Wait(1min);
  EXPECT_EQ(WatchAndClaim(), 150) << "the reset has caught up";
}

TEST_F(Gifts, ASkippedAdvertPaysNothingAndAWatchedOneFliesIntoTheCounter) {
  const Heard<E_SimpleTips> tips;
  game.Tap(kButton);
  game.Tap(kPopup + "AutoPlay");
  Screenshot("advert_gold");
  game.Tap(kPopup + "Close");

  game.Tap(kButton);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.CanTap("Advert/Skip"); })) << "it plays by itself";
  game.Tap("Advert/Skip");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.CanTap(kPopup + "AutoPlay"); }));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].SimpleTips, "广告观看失败");
  EXPECT_FALSE(game.CanTap(kPopup + "Claim"));
  // Switches the automatic start off again, so that WatchAndClaim can start the advert by its own
  // tap on Watch.
  game.Tap(kPopup + "AutoPlay");
  game.Tap(kPopup + "Close");

  EXPECT_EQ(WatchAndClaim(), 100);
  game.Advance(0.6s);
  Screenshot("advert_gold_flying");
  game.Advance(1s);
  EXPECT_EQ(game.Get<Text>("Lobby/Root/Top/Gold/Value").GetText(), std::to_string(Save().PlayerGoldsNum()));
  EXPECT_EQ(game.Get<Text>("Lobby/Root/Main/Advert/Plate/Time").GetText(), "59秒");
}

TEST_F(Gifts, ARewardWithoutARowGoesByTheLastOneBeforeItAfterARelaunch) {
  // Three claims are made, so the fourth is next and has no row; row 3 decides and pays 30. The
  // rows are out of order on purpose of the check: taking the last listed row below 4 would pay
  // 10.
  Save().kAdvaseRawardSave->reciveTotalTimes = 3;
  game.Quit();
  game.Restart();
  // Written between Restart and Launch, so the launch already reads the changed table.
  game.Write("tables/advert_gold", "[{Index: 3, RewardNum: 30}, {Index: 1, RewardNum: 10}, {Index: 5, RewardNum: 50}]");
  game.Launch();

  EXPECT_EQ(WatchAndClaim(), 30);
}

TEST_F(Gifts, ACodePaysEveryTimeAndAnUnknownOneSaysSo) {
  const int gold = Save().PlayerGoldsNum();
  const int crystals = Save().PlayerLongJingNum();
  game.Tap("Lobby/Root/Main/Redeem/Button");

  EXPECT_EQ(Redeem(""), "请输入兑换码");
  EXPECT_EQ(Redeem("fathoms"), "无效兑换码");
  EXPECT_EQ(Redeem("fathom"), "兑换成功");
  EXPECT_EQ(Redeem("LongGong888"), "兑换成功");
  Screenshot("redeem");
  // The last code is still in the field, so this redeems it a second time. Together with the first
  // code that makes 100 + 2 * 888 = 1876, for crystals and gold alike.
  game.Tap(kRedeem + "Window/Panel/Confirm");

  EXPECT_EQ(Save().PlayerLongJingNum(), crystals + 100 + 2 * 888);
  EXPECT_EQ(game.Get<Text>("Lobby/Root/Top/Gold/Value").GetText(), std::to_string(gold + 100 + 2 * 888));
  EXPECT_EQ(CardLogicSystem::kInstance()->GetCardNum(10010), 16);
  game.Tap(kRedeem + "Window/Panel/Close");
  EXPECT_TRUE(game.CanTap(kButton));
}

TEST_F(Gifts, ADoubleTapOnClaimPaysOnceAndStartsNoRun) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "one frame");
    Save().kAdvaseRawardSave->StartCDTime = 1;  // long ago: the reward is ready
    game.Step(3);
    const int claims = Save().kAdvaseRawardSave->reciveTotalTimes;
    game.Tap(kButton);
    game.Tap(kPopup + "Watch");
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CanTap(kPopup + "Claim"); }));

    // Taken before the first tap, because the button may be gone by the second, which has to land
    // on the same spot.
    const Vec2 claim = game.CenterOf(kPopup + "Claim");
    for (int tap = 0; tap < 2; ++tap) held ? game.TapAt(claim) : game.ClickAt(claim);
    game.Advance(1s);
    EXPECT_FALSE(InARun());
    EXPECT_EQ(Save().kAdvaseRawardSave->reciveTotalTimes, claims + 1);
  }
}

/// Where the widget lies on the screen.
Area AreaOf(const Object& widget) {
  const Rect& rect = *widget.Find<Rect>();
  return {rect.LocalToScreen(rect.LocalArea().min), rect.LocalToScreen(rect.LocalArea().max)};
}

// Areas that merely touch don't count: 0 to 10 and 10 to 20 share no inside. An overlap therefore
// has a centre that lies within both.
bool Overlap(const Area& a, const Area& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A popup that closes on a tap is gone before the finger is: the second tap of a double tap lands on what lies under.
TEST_F(Gifts, WhereAPopupClosedOnATapNoLobbyButtonTakesTheNextOne) {
  const std::string egg = "Lobby/Root/Popups/Egg/Panel/";
  const std::string nest = "Lobby/Root/Main/Eggs/Nest1/Egg";
  const auto openAdvert = [&] { game.Tap(kButton); };
  const auto watchAdvert = [&] {
    openAdvert();
    game.Tap(kPopup + "Watch");
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CanTap(kPopup + "Claim"); }));
  };
  // Puts an egg straight into the save, so the lobby has to be refreshed before the nest can be
  // tapped. The loop below clears the eggs first, which leaves this one to lie in the first nest.
  const auto openEgg = [&] {
    DanSaveUnit unit;
    unit.danSID = NextId();
    unit.danIniID = 11;
    Save().danSaveData->Add(unit);
    GameEnterUIMgr::Instance()->AllDataRefresh();
    game.Tap(nest);
  };
  const auto openHatchingEgg = [&] {
    openEgg();
    game.Tap(egg + "Start");
    game.Advance(1s);
    game.Tap(nest);
  };
  const struct {
    std::function<void()> open;
    std::string button;
  } cases[] = {
      {openAdvert, kPopup + "Close"},
      {watchAdvert, kPopup + "Claim"},
      {[&] { game.Tap("Lobby/Root/Main/Redeem/Button"); }, kRedeem + "Window/Panel/Close"},
      {openEgg, egg + "Close"},
      {openHatchingEgg, egg + "OpenNow"},
  };

  for (const auto& [open, button] : cases) {
    SCOPED_TRACE(button);
    game.Relaunch();
    game.Step(3);
    Save().danSaveData->kAllGetedDan.clear();
    Save().PlayerLongJingDataChange(100);
    open();
    game.Advance(1s);
    // Measured while the popup is open, since the button can't be looked up reliably on screen
    // once it has closed.
    const Area pressed = AreaOf(game.At(button));
    std::vector<Ref<Button>> lobby;  // what the popup covers; not what its button opens
    for (const Ref<Button>& under : game.At("Lobby/Root").FindAllBelow<Button>()) {
      if (!under->GetObject().IsWithin(game.At("Lobby/Root/Popups"))) lobby.push_back(under);
    }
    game.Tap(button);
    ASSERT_FALSE(game.CanTap(button)) << "it closes";
    for (const Ref<Button>& under : lobby) {
      const Area area = AreaOf(under->GetObject());
      if (!Overlap(pressed, area)) continue;
      // The larger minimum and the smaller maximum bound the shared part: 100 to 300 and 250 to
      // 400 share 250 to 300, so 275 is probed.
      const Vec2 shared = Area{glm::max(pressed.min, area.min), glm::min(pressed.max, area.max)}.Center();
      const Ref<Graphic> hit = Global<Interface>().GraphicAt(shared);
      // No hit at all is fine. A hit on a child, such as a label, counts as its button.
      EXPECT_FALSE(hit && hit->GetObject().IsWithin(under->GetObject())) << "it sat on " << under->GetObject().Path();
    }
  }
}

}  // namespace
}  // namespace fathom

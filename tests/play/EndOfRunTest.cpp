/*
 * Takes a run to its end by death, by giving up or by a scene load, and checks what the pause,
 * revival and settlement screens show, what they pay and what they save. A death leads after about
 * three seconds to an offer with a ten-second countdown, which ends in a revival or in the
 * settlement, while giving up goes from the pause screen straight to the settlement. Many of the
 * waits are chosen to fall just before or just after one of these limits, so a change of timing in
 * the game has to be followed here.
 */
#include "RunFixture.h"
#include "app/GameSceneManager.h"
#include "app/events/SoundEvents.h"
#include "combat/drops/DropItemsManager.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/eggs/DanSaveData.h"
#include "platform/widgets/controls/Toggle.h"
#include "support/Heard.h"
#include "support/ScriptedSDK.h"
#include "ui/settlement/MainRoleThroughData.h"
#include "ui/settlement/UISettlement.h"

namespace fathom {
namespace {

std::string InPause(const std::string& widget) { return "UIOnPause/Root/Panel/" + widget; }
std::string InRevival(const std::string& widget) { return "UIResurrection/Root/Panel/" + widget; }
std::string InSettlement(const std::string& widget) { return "UISettlement/Root/Panel/" + widget; }

class EndOfRun : public RunFixture {
 protected:
  void SetUp() override { Begin(); }

  // A failed assertion in a helper leaves only the helper, so the calling test goes on and may
  // report further failures that stem from this one. The limit of 12 seconds outlasts the whole
  // revival countdown.
  void Await(const std::string& path) {
    ASSERT_TRUE(game.AdvanceUntil([&] { return Showing(path); }, 12s)) << path;
  }
  void DieAndWait() {
    Die();
    Await("UIResurrection");
    game.Step();
  }
  void GiveUp() {
    game.Tap("UIHUD/Root/Pause");
    game.Tap(InPause("GiveUp"));
    Await("UISettlement");
    game.Step();
  }
  // This taps a bare point on the screen and not a widget, as a player does to hurry the
  // settlement's animation.
  void Skip() {
    game.TapAt({540, 60});
    game.Step();
  }
  void Return() {
    game.Tap(InSettlement("Buttons/Return"));
    game.Advance(0.5s);
    ASSERT_EQ(GameSceneManager::kInstance()->CurrentSceneIndex(), 2);
  }
  // This closes the advert early, so it counts as not watched. A test that wants the reward lets
  // the time run instead and never taps Skip.
  void SkipAdvert() {
    Await("Advert/Skip");
    game.Advance(1.5s);
    game.Tap("Advert/Skip");
    game.Advance(0.5s);
  }

  // The count comes from the save and not from the screen, so a second settlement behind the same
  // window would show up as 2.
  static int Settlements() { return Save().playerThroughData->PlayerEnterSettlementCount; }
  static int Eggs() { return static_cast<int>(Save().danSaveData->kAllGetedDan.size()); }
  // Crystals found in the current run are kept apart from the saved ones until the settlement adds
  // them. The HUD shows the sum of both.
  static int RunCrystals() { return DropItemsManager::kInstance()->DropItem_Get_Longjing_Num(); }
  static void SetSavedCrystals(int count) { Save().PlayerLongJingDataChange(count - Save().PlayerLongJingNum()); }
  // The egg has to be visible and within one unit of the End marker, so one that is still rising
  // doesn't count.
  bool EggIsOnItsPedestal() const {
    return game.Get<Image>(InSettlement("Nest/Egg")).IsActiveAndEnabled() &&
           distance(game.CenterOf(InSettlement("Nest/Egg")), game.CenterOf(InSettlement("Nest/End"))) < 1;
  }
};

TEST_F(EndOfRun, PauseFreezesTheRunAndItsSwitchesAreRemembered) {
  Heard<E_AnnounceChangedSystemSoundVolume> volumes;
  game.Tap("UIHUD/Root/Pause");
  // Health drains by itself during a run, so an unchanged value after two seconds proves the
  // pause, and a lower one after Resume proves that the run goes on.
  const float hp = Fish().CurrentHPPer();
  game.Advance(2s);
  EXPECT_EQ(Fish().CurrentHPPer(), hp);

  game.Tap(InPause("Sound/Close"));
  EXPECT_EQ(volumes.back().fDstSoundVolume, 0);
  game.Tap(InPause("Sound/Open"));
  game.Tap(InPause("Music/Close"));
  game.Advance(0.3s);
  Screenshot("pause");
  // Each of the three taps announces both volumes at once, so the last event carries the sound
  // that was turned back on as well as the music that was turned off.
  EXPECT_EQ(volumes.size(), 3u);
  EXPECT_EQ(volumes.back().fDstSoundVolume, 0.5f);
  EXPECT_EQ(volumes.back().fDstMusicVolume, 0);

  game.Tap(InPause("Resume"));
  game.Advance(1s);
  EXPECT_LT(Fish().CurrentHPPer(), hp);

  game.Relaunch();
  EXPECT_TRUE(game.Get<Toggle>(InPause("Music/Close")).IsOn());
  EXPECT_TRUE(game.Get<Toggle>(InPause("Sound/Open")).IsOn());
}

TEST_F(EndOfRun, ARevivalIsPaidWithTheRunsCrystalsFirst) {
  // The found crystals go first and the saved ones cover the rest. In the second row the price of
  // 10 takes the 4 found and 6 of the 50 saved, which leaves 44; in the third the 25 found cover
  // the 20 alone.
  const struct {
    int found, saved, foundAfter, savedAfter;
  } revivals[] = {{0, 8, 0, 3}, {4, 50, 0, 44}, {25, 7, 5, 7}};  // they cost 5, 10 and 20
  // The order of the rows matters: the price rises with each revival, and a row starts with
  // whatever found crystals the one before has left, which is none for the first three.
  for (const auto& revival : revivals) {
    if (revival.found > 0) Collect(kCrystal, revival.found);
    SetSavedCrystals(revival.saved);
    DieAndWait();
    EXPECT_EQ(TextOf("UIHUD/Root/Crystals/Value"), std::to_string(revival.found + revival.saved));
    game.Tap(InRevival("Offers/Pay"));
    EXPECT_FALSE(Fish().Deathing || Showing("UIResurrection"));
    EXPECT_EQ(RunCrystals(), revival.foundAfter);
    EXPECT_EQ(Save().PlayerLongJingNum(), revival.savedAfter);
    game.Advance(3.2s);
    EXPECT_GT(FillOf("UIHUD/Root/HPControl/HPBG/HPBar"), 0.9f);
  }
  // Together with the 3.2 seconds above this makes 11.2 since the last revival, longer than a
  // countdown lasts.
  game.Advance(8s);
  EXPECT_EQ(Settlements(), 0) << "no countdown is left running";
}

// A new player's soul level stops a run at the third rank, whose bar is 18000.
TEST_F(EndOfRun, ARevivalAtTheRankCapCostsATenthOfThatRanksBar) {
  ASSERT_EQ(Levels().MainRoleCanUpMaxLv(), 3);
  // Each pass fills the bar once and leaves time for the rise in rank, until the cap stops it.
  while (!Levels().IfRankMax()) {
    FillTheBar();
    game.Advance(1.6s);
  }
  const int64_t cultivation = Levels().MaxRepair();
  SetSavedCrystals(10);
  DieAndWait();
  game.Tap(InRevival("Offers/Pay"));
  game.Advance(0.5s);
  Screenshot("revival_at_the_rank_cap");

  EXPECT_EQ(Levels().MaxRepair(), cultivation - 1800);
  EXPECT_EQ(TextOf("UIHUD/Root/Cultivation/Value"), std::to_string(cultivation - 1800));
}

TEST_F(EndOfRun, WithoutTheCrystalsTheCountdownEndsInTheSettlement) {
  // One saved and three found make 4 crystals, one short of the first price of 5. The refused
  // offer must take none of them, so the settlement leaves all 4 in the save.
  SetSavedCrystals(1);
  Collect(kCrystal, 3);
  Collect(kGold, 128);
  // Six kinds are collected in amounts of 1 to 6. They follow gold and crystals in the list and so
  // fill cells 3 to 8, which puts ×6 in Cell8 and leaves Cell9 hidden.
  for (int item = 0; item < 6; ++item) Collect(kShell + item, item + 1);
  const int gold = Save().PlayerGoldsNum();
  const int eggs = Eggs();

  Die();
  game.Advance(2.9s);
  EXPECT_FALSE(Showing("UIResurrection"));
  game.Advance(0.6s);
  Screenshot("revival");
  EXPECT_EQ(SpriteOf(InRevival("Clock/Numeral")), "countdown_9");
  game.Tap(InRevival("Offers/Pay"));
  game.Advance(0.4s);
  Screenshot("revival_too_few");
  EXPECT_TRUE(Showing(InRevival("TooFew")));
  // The offer came up about three seconds after the death, so by now some 9.7 of its ten seconds
  // are gone: the last numeral is showing and nothing has been settled yet.
  game.Advance(8.8s);
  EXPECT_EQ(SpriteOf(InRevival("Clock/Numeral")), "countdown_0");
  EXPECT_EQ(Settlements(), 0);

  Await("UISettlement");
  EXPECT_FALSE(Showing("UIResurrection") || Showing("UIHUD"));
  EXPECT_EQ(Eggs(), eggs + 1);
  EXPECT_EQ(Save().PlayerGoldsNum(), gold + 128);
  EXPECT_EQ(Save().PlayerLongJingNum(), 4);
  game.Advance(0.9s);
  Screenshot("settlement_egg_rises");
  Await(InSettlement("Buttons"));
  game.Step();
  Screenshot("settlement");
  EXPECT_TRUE(EggIsOnItsPedestal());
  EXPECT_EQ(TextOf(InSettlement("Rewards/Cells/Cell1/Count")), "x128");
  EXPECT_EQ(SpriteOf(InSettlement("Rewards/Cells/Cell2/Icon")), "crystal");
  EXPECT_EQ(TextOf(InSettlement("Rewards/Cells/Cell8/Count")), "x6");
  EXPECT_FALSE(Showing(InSettlement("Rewards/Cells/Cell9")));
  Return();
}

TEST_F(EndOfRun, AnAdvertHoldsTheCountdownAndRevivesOnlyIfWatched) {
  DieAndWait();
  game.Tap(InRevival("Offers/Advert"));
  EXPECT_FALSE(game.CanTap(InRevival("GiveUp")));
  SkipAdvert();
  EXPECT_TRUE(Fish().Deathing);
  // The advert was up for a second and a half, yet the numeral is still 9, so the countdown stood
  // still behind it. It moves on to 8 only during the next second.
  EXPECT_EQ(SpriteOf(InRevival("Clock/Numeral")), "countdown_9");
  game.Advance(1s);
  EXPECT_EQ(SpriteOf(InRevival("Clock/Numeral")), "countdown_8");

  game.Tap(InRevival("Offers/Advert"));
  // Twelve seconds cover the whole advert and are more than the countdown had left, so the revival
  // also shows that the countdown was held.
  game.Advance(12s);
  EXPECT_EQ(Fish().ResurrectionedTimes, 1);
  EXPECT_FALSE(Fish().Deathing || Showing("UIResurrection"));
}

TEST_F(EndOfRun, TheLastLifeHasNoOffers) {
  // All revivals are marked as used up without the fish dying that often.
  Fish().ResurrectionedTimes = Fish().ICanResurrectionLimit();
  DieAndWait();
  Screenshot("revival_none_left");
  EXPECT_FALSE(Showing(InRevival("Offers")));
  game.Tap(InRevival("GiveUp"));
  EXPECT_EQ(Settlements(), 1);
}

TEST_F(EndOfRun, GivingUpWhileDyingSettlesOnce) {
  const int gold = Save().PlayerGoldsNum();
  Collect(kGold, 15);
  Die();
  GiveUp();
  // Four seconds outlast the delay between death and offer, so an offer that was still pending
  // would have appeared.
  EXPECT_FALSE(game.AdvanceUntil([&] { return Showing("UIResurrection"); }, 4s));
  // This sends the refusal of a revival by hand, as a late second request to settle. The count
  // must stay at 1 and the gold must not be paid again.
  EventManager::Call(E_MainRoleFishReLiveOrDeath{false, -1});
  EXPECT_EQ(Settlements(), 1);
  EXPECT_EQ(Save().PlayerGoldsNum(), gold + 15);
}

TEST_F(EndOfRun, ASceneLoadWithdrawsTheOffer) {
  DieAndWait();
  ClientApp::kInstance()->ReStart();
  game.Step(2);
  // The new scene brings its own enemies, which could otherwise kill the fish during the 11
  // seconds below and blur what is tested.
  EmptyTheSea();
  EXPECT_FALSE(Showing("UIResurrection"));
  game.Advance(11s);
  EXPECT_EQ(Settlements(), 0);

  // Here the load comes before the offer is made, in the delay after the death. The first half of
  // the test covers an offer that is already up.
  Die();
  ClientApp::kInstance()->ReStart();
  EXPECT_FALSE(game.AdvanceUntil([&] { return Showing("UIResurrection"); }, 3.5s)) << "nor is one made later";
}

TEST_F(EndOfRun, OnlyAWatchedAdvertDoublesTheGold) {
  const int gold = Save().PlayerGoldsNum();
  EventManager::Call(E_AddLGMoney{.GMoney = 15});
  GiveUp();
  Skip();
  EXPECT_EQ(SpriteOf(InSettlement("Rewards/Cells/Cell1/Icon")), "gold");

  game.Tap(InSettlement("Buttons/Double"));
  SkipAdvert();
  EXPECT_EQ(Save().PlayerGoldsNum(), gold + 15);
  // A skipped advert leaves the button in place for another try. A watched one pays the run's 15
  // once more, 30 in all, and then removes the button.
  game.Tap(InSettlement("Buttons/Double"));
  game.Advance(6s);
  EXPECT_EQ(Save().PlayerGoldsNum(), gold + 30);
  EXPECT_EQ(TextOf(InSettlement("Rewards/Cells/Cell1/Count")), "x30");
  EXPECT_FALSE(Showing(InSettlement("Buttons/Double")));
  Return();
}

TEST_F(EndOfRun, EveryRunStartsAfreshWhereverTheLastWasSkipped) {
  const int eggs = Eggs();
  int runs = 0;
  // The skips fall early, midway and late in the settlement's animation, and each must lead to the
  // same final picture.
  for (const Seconds skipAt : {0.05s, 1.0s, 2.9s}) {
    EXPECT_EQ(TextOf("UIHUD/Root/Gold/Value"), "0");
    EXPECT_EQ(SpriteOf("UIHUD/Root/Realm/Emblem"), "UI_Img_Wb_lianqi");
    EXPECT_FALSE(Showing("UIHUD/Root/RankTip/Emblem") || Showing("UIHUD/Root/AlchemyBar"));
    // This event adds nothing to what the settlement pays, which is why the list of rewards is
    // expected to be empty below.
    EventManager::Call(E_OnGetDropItem{DROPITEM_PROP_TYPE::D_TYPE_GOLD, 3});
    FillTheBar();
    game.Advance(2.6s);

    GiveUp();
    EXPECT_FALSE(Showing(InSettlement("Buttons/Double")) || Showing(InSettlement("Rewards")));
    game.Advance(skipAt);
    Skip();
    EXPECT_TRUE(EggIsOnItsPedestal());
    // The egg is checked again a little later, because a movement left running after the skip
    // would carry it off its place.
    game.Advance(0.3s);
    EXPECT_TRUE(EggIsOnItsPedestal());
    EXPECT_EQ(SpriteOf(InSettlement("Realm")), "UI_State_02");
    EXPECT_EQ(SpriteOf(InSettlement("Nest/Badge/Realm")), "UI_Img_Wb_zhuji");
    EXPECT_TRUE(Showing(InSettlement("Rewards/Nothing")));
    EXPECT_EQ(Eggs(), eggs + ++runs);
    Return();
    NextRun();
  }

  // This run ends without a rise in rank, so the badge must show the first rank although each of
  // the three runs before it reached the second.
  GiveUp();
  Await(InSettlement("Nest/Badge"));
  EXPECT_EQ(SpriteOf(InSettlement("Nest/Badge/Realm")), "UI_Img_Wb_lianqi") << "the count starts over";
  Await(InSettlement("Buttons"));
  Screenshot("settlement_only_an_egg");
}

TEST_F(EndOfRun, ALongClimbIsHurriedAndFullNestsGetNoEgg) {
  Save().playerThroughData->PlayerEnterSettlementCount = 4;
  while (Eggs() < 4) DanLogicSystem::Instance()->GetAnPointDan(1, 0);
  GiveUp();
  Skip();
  Screenshot("settlement_empty");
  EXPECT_EQ(Eggs(), 4);
  EXPECT_EQ(SpriteOf(InSettlement("Nest/Egg")), "Icon_Dan00");
  EXPECT_FALSE(Showing(InSettlement("Nest/Badge")));

  // The settlement screen is handed the top egg directly, which spares the test a run through all
  // the ranks. The long climb must be over within the 4.6 seconds.
  game.Get<UISettlement>("UISettlement").MainDanShow(DanLogicSystem::Instance()->FindDanDataUnit(95));
  game.Advance(4.6s);
  Screenshot("settlement_top_egg");
  EXPECT_EQ(SpriteOf(InSettlement("Nest/Egg")), "Icon_Dan05");
  EXPECT_EQ(SpriteOf(InSettlement("Nest/Badge/Realm")), "UI_Img_Wb_dacheng");
}

class EndOfRunWithBadAdverts : public EndOfRun {
 protected:
  void SetUp() override {
    // The scripted SDK has to be in place before Begin starts the run, so the order of these two
    // calls matters.
    ScriptedSDK::Install(game);
    Begin();
  }
};

TEST_F(EndOfRunWithBadAdverts, NothingIsPaidAndTheMasksClose) {
  const int gold = Save().PlayerGoldsNum();
  Collect(kGold, 15);
  DieAndWait();
  ScriptedSDK::AskInVain(game, InRevival("Offers/Advert"));
  EXPECT_TRUE(Fish().Deathing);

  // The countdown goes on after the failed advert and runs out by itself, which leads here without
  // a tap.
  Await("UISettlement");
  game.Step();
  Skip();
  ScriptedSDK::AskInVain(game, InSettlement("Buttons/Double"));
  EXPECT_EQ(Save().PlayerGoldsNum(), gold + 15);
}

}  // namespace
}  // namespace fathom

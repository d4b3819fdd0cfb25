/*
 * Plays the tutorial from an empty save to its end, both as intended and with a player who quits,
 * strays, slides off a button or acts too early. NewPlayer alternates NextStep(), which does what
 * is left to the player until a step opens, with TapTheOpenStep(), which presses what that step
 * points at; PlayUpTo() repeats the two until a given step is open. The derived fixtures take one
 * deviation each as a parameter and then usually play on to kLastStep. Results are read from the
 * save and the card and egg systems, which all helpers share.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/GameSceneManager.h"
#include "app/save/SaveLoadData.h"
#include "app/save/StuffThingData.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/eggs/DanNewBase.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/soul/SoulLogicSystem.h"
#include "meta/story/UISpecialStartShow.h"
#include "meta/tutorial/FreshGuidingSystemFishGame.h"
#include "play/GameFixture.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "support/Enemies.h"
#include "support/Screenshot.h"
#include "ui/settlement/MainRoleThroughData.h"

namespace fathom {
namespace {

constexpr int kKun = 10001;
constexpr int kFrog = 10002;
// The gold that the tutorial's first egg pays, and it may be paid only once.
constexpr int kRewardGold = 60;
// Once this step is finished, AllFinished() holds.
constexpr int kLastStep = 805;
constexpr int kSlowEgg = 12;  // half an hour

/// Someone who starts from an empty data folder, and taps whatever the tutorial points at.
class NewPlayer : public GameFixture {
 protected:
  NewPlayer() { game.LaunchAsNewPlayer(); }

  static FreshGuidingSystemFishGame& Tutorial() { return *FreshGuidingSystemFishGame::kInstance(); }
  static CardLogicSystem& Cards() { return *CardLogicSystem::kInstance(); }
  // Changes the moment a step is pressed or ends by itself, whereas OpenStep() tells what is on
  // the screen now; between two steps only this one is set.
  static int LastFinished() { return Save().stuffSaveData->iFreshGuidingStepFinished; }
  static size_t Eggs() { return DanLogicSystem::kInstance()->AllSaveDans().size(); }
  // For example, step 601 and "Speech" give "Tutorial/FreshGuid_601/GuidingSection/Speech".
  static std::string InOverlay(int step, const char* part) {
    return fmt::format("Tutorial/FreshGuid_{}/GuidingSection/{}", step, part);
  }

  /// 0 for none.
  static int OpenStep() {
    const auto* step = Tutorial().CurrentOpenUIFreshGuidingUnitHoster();
    return step ? step->iMyIniID : 0;
  }

  // Throws instead of using ASSERT, which would only leave this helper: the exception ends the
  // whole test, so nothing goes on from a state that was never reached.
  void Await(const std::string& what, const std::function<bool()>& done, Seconds limit = 20s) {
    if (game.AdvanceUntil(done, limit)) return;
    throw std::runtime_error(fmt::format("waited in vain for {} after step {}", what, LastFinished()));
  }

  /// As a finger does, or a mouse when `clicks`.
  void Tap(const std::string& widget) { clicks ? game.Click(widget) : game.Tap(widget); }

  void TapOnceItShows(const std::string& widget) {
    Await(widget, [&] { return game.CanTap(widget); });
    Tap(widget);
  }

  // Ends the current run by the shortest way: the fish is killed, revival is declined and the
  // settlement is left. The sea is emptied first so that no other fish interferes.
  void DieAndComeHome() {
    EmptyTheSea();
    MainRoleSceneRunningTimeInfo::MainRoleInfo()->MyHPLogic->KillMySelf();
    TapOnceItShows("UIResurrection/Root/Panel/GiveUp");
    TapOnceItShows("UISettlement/Root/Panel/Buttons/Return");
    Await("the lobby", [] { return !InARun(); });
  }

  /// Does what the tutorial leaves to the player, until it speaks again. Gives the step that it has opened.
  int NextStep() {
    const std::string rewards = "Lobby/Root/EggOpening/Tap";
    // Clears away the rewards of an opened egg, but stops as soon as a step opens, since that tap
    // belongs to the step. The limit of 20 keeps an opening that never ends from hanging the test.
    for (int taps = 0; taps < 20 && !OpenStep() && game.CanTap(rewards); ++taps) {
      game.Advance(0.5s);
      Tap(rewards);
    }
    Await("a step or a run", [] { return OpenStep() || InARun(); });
    // Some steps lead into a run, and the next step opens only back in the lobby, so the run is
    // cut short here. Callers that want to do something in a run must wait for InARun themselves
    // before calling NextStep().
    if (InARun()) DieAndComeHome();
    Await("a step", [] { return OpenStep() != 0; });
    return OpenStep();
  }

  // The overlay holds a blocking image until it accepts presses, and a press before that does
  // nothing. Every deliberate press on a step therefore has to wait for the image to go.
  void AwaitClickDelay() {
    const std::string block = InOverlay(OpenStep(), "ForDelayClickCheckBlockImage");
    Await(
        "the click delay", [&] { return !Scene::Find(block); }, 4s);
  }

  /// As a finger does: it stays down for a moment. Or, when `clicks`, as a mouse does.
  void TapTheOpenStep() {
    // Remembered now, because the press closes the step and OpenStep() would no longer give it.
    const int step = OpenStep();
    AwaitClickDelay();
    if (photographed.contains(step)) Screenshot(fmt::format("tutorial_{}", step));
    const Vec2 pointedAt = game.CenterOf(InOverlay(step, "AlphaBlack_Center/ClickArea"));
    clicks ? game.ClickAt(pointedAt) : game.PressAt(pointedAt);
    // The finger is still down here: the step ends with the press, not with the release. The
    // button below needs the release as well, which follows after 0.15 s.
    if (LastFinished() != step) throw std::runtime_error(fmt::format("a press did not finish step {}", step));
    game.Advance(0.15s);
    if (!clicks) game.Release();
  }

  /// Stops when that step is open.
  void PlayUpTo(int step) {
    while (NextStep() != step) TapTheOpenStep();
  }

  // Holds only for a player who finished two runs, opened the first egg and levelled the battle
  // card once. Tests that leave the level-up out or change the eggs check their own results
  // instead.
  void ExpectAllThatTheTutorialLeaves() {
    EXPECT_TRUE(Tutorial().AllFinished());
    EXPECT_EQ(Cards().FindCardLogicRunningInfo(kKun)->CurrentCardLv(), 2);
    EXPECT_EQ(Cards().GetCardNum(kKun), 1);  // as at the start: the level-up took the two from the egg
    EXPECT_EQ(Cards().GetCardNum(kFrog), 1);
    EXPECT_EQ(Cards().FindCardCombination(Cards().CurrentCardCombinaIdnex())->AssistCardIDList, std::vector{kFrog});
    // One settlement for the run after step 500 and one for the run after 705; quitting in between
    // must not add another.
    EXPECT_EQ(Save().playerThroughData->PlayerEnterSettlementCount, 2);
    EXPECT_EQ(Eggs(), 1u);  // the second run's
  }

  // Steps whose overlay TapTheOpenStep() photographs before pressing. Empty unless a test fills
  // it.
  std::set<int> photographed;
  bool clicks = false;  // down and up within one frame
};

class FirstHourOfANewPlayer : public NewPlayer, public testing::WithParamInterface<bool> {};

TEST_P(FirstHourOfANewPlayer, LeadsToTheEnd) {
  clicks = GetParam();
  // Only the variant with held taps takes pictures, as both would write to the same names.
  if (!clicks) photographed = {500, 601, 615, 702, 703, 804};
  // Stricter than PlayUpTo(): the steps have to open in exactly this order, with none skipped or
  // added.
  const auto follow = [&](std::initializer_list<int> steps) {
    for (const int step : steps) {
      ASSERT_EQ(NextStep(), step);
      TapTheOpenStep();
    }
  };
  const auto fullHP = [] { return MainRoleSceneRunningTimeInfo::MainRoleInfo()->MyHPLogic->iIniMaxHP; };

  game.Advance(5s);
  ASSERT_TRUE(UISpecialStartShow::Instance());
  EXPECT_EQ(OpenStep(), 0) << "the story comes first";
  follow({500});

  Await("the first run", InARun);
  // Kept for the comparison at the very end, when the battle card has reached level 2.
  const float firstHP = fullHP();
  game.Advance(1s);
  SpawnSchool("Sardine", 6, MainRoleSceneRunningTimeInfo::MainRoleInfo()->GetObject().Position() + Vec3(6, 0, 0));
  game.Steer({1, 0});
  Await("a meal", [] { return RoleLevelManager::KInstance()->CurrentExp() > 0; });
  game.LetGo();
  DieAndComeHome();
  EXPECT_EQ(Eggs(), 1u);

  // Read after the run and before the egg is opened, so the difference below is the egg's payment
  // alone.
  const int goldOfTheRun = Save().PlayerGoldsNum();
  follow({600});
  ASSERT_EQ(NextStep(), 601);
  const std::string promised = TextOf("Lobby/Root/Popups/Egg/Panel/Facts/Gold/Value");  // such as "40—60"
  TapTheOpenStep();
  follow({610, 615});
  EXPECT_EQ(Eggs(), 0u);
  const int paid = Save().PlayerGoldsNum() - goldOfTheRun;
  EXPECT_EQ(paid, kRewardGold);
  const size_t dash = promised.find("—");
  ASSERT_NE(dash, std::string::npos) << promised;
  EXPECT_GE(paid, std::stoi(promised.substr(0, dash))) << "the egg promised " << promised;
  // The dash takes three bytes in UTF-8, so its size is added instead of 1: in "40—60" it is found
  // at 2, and the upper bound starts at 5.
  EXPECT_LE(paid, std::stoi(promised.substr(dash + std::string_view("—").size()))) << "the egg promised " << promised;

  follow({700, 701, 702, 703, 704, 705});
  Await("the second run", InARun);
  game.Advance(0.5s);
  EXPECT_EQ(OpenStep(), 0);

  // The second run is still going on. The first NextStep() in here ends it and comes home, where
  // step 800 opens.
  follow({800, 801, 802, 803, 804, 805});
  EXPECT_TRUE(game.CanTap("Lobby/Root/Main/Start"));
  const int gold = Save().PlayerGoldsNum();

  // What follows has to come from the saved data: the story stays away, no overlay is left and the
  // gold is unchanged.
  game.Relaunch();
  game.Advance(2s);

  EXPECT_FALSE(UISpecialStartShow::Instance());
  EXPECT_EQ(game.At("Tutorial").ChildCount(), 0);
  EXPECT_EQ(Save().PlayerGoldsNum(), gold);
  EXPECT_EQ(SoulLogicSystem::kInstance()->CurrentSoulPowerValue(), 30);
  ExpectAllThatTheTutorialLeaves();
  game.StartRun();
  EXPECT_GT(fullHP(), firstHP) << "the battle card's new level counts";
}

INSTANTIATE_TEST_SUITE_P(Taps, FirstHourOfANewPlayer, testing::Values(false, true),
                         [](const auto& clicks) { return clicks.param ? "Clicked" : "Held"; });

/// Steps to quit at, each with the step that the next launch opens.
using Quits = std::map<int, int>;
// The map is sorted, so one game goes through its quits in rising order. A quit at 601 resumes at
// 600, where that lesson starts, while a quit at 615 goes on to 700 because the egg has already
// been paid out.
class QuittingNewPlayer : public NewPlayer, public testing::WithParamInterface<Quits> {};

TEST_P(QuittingNewPlayer, ResumesAndIsPaidOnce) {
  const int startingGold = Save().PlayerGoldsNum();
  for (const auto& [quitAt, resumeAt] : GetParam()) {
    PlayUpTo(quitAt);
    game.Relaunch();
    ASSERT_EQ(NextStep(), resumeAt) << "after quitting at " << quitAt;
  }
  PlayUpTo(kLastStep);
  TapTheOpenStep();

  ExpectAllThatTheTutorialLeaves();
  // The egg's 60 less the 50 for the level leaves 10 more than at the start. A reward paid again
  // after a relaunch would show as a surplus.
  EXPECT_EQ(Save().PlayerGoldsNum(), startingGold + kRewardGold - 50);  // less one level-up
}

INSTANTIATE_TEST_SUITE_P(Chapters, QuittingNewPlayer,
                         testing::Values(Quits{{500, 500}, {600, 600}, {601, 600}, {610, 610}, {615, 700}},
                                         Quits{{700, 700}, {701, 700}, {702, 700}, {703, 700}, {704, 705}},
                                         Quits{{705, 705}, {800, 800}, {801, 800}, {802, 800}},
                                         Quits{{803, 800}, {804, 805}, {805, 805}}));

/// A step that ends by itself leaves the next to the player, who may come to its screen for some other egg or card.
struct Astray {
  // PlayUpTo() opens this step, and the test then leaves it alone until it counts as finished.
  int endsByItself;
  std::vector<std::string> elsewhere;  // taps, from where that step was
  std::vector<std::string> there;      // and then to what the next step points at
  int next;
};
// GoogleTest finds this overload by the argument's namespace and uses it to print the parameter
// when a test fails.
void PrintTo(const Astray& astray, std::ostream* out) { *out << "after " << astray.endsByItself; }
class AstrayNewPlayer : public NewPlayer, public testing::WithParamInterface<Astray> {};

TEST_P(AstrayNewPlayer, MeetsTheNextStepOnlyWhereItPoints) {
  const Astray& astray = GetParam();
  PlayUpTo(astray.endsByItself);
  if (astray.endsByItself == 600) {  // a second egg to stray to
    // Added only once step 600 is open, so the tutorial's own egg keeps the first nest and this
    // one goes into the second.
    DanLogicSystem::kInstance()->AddDanSaveUnit(kSlowEgg);
    GameEnterUIMgr::Instance()->AllDataRefresh();
  }
  Await("the step to end", [&] { return LastFinished() == astray.endsByItself; });

  for (const std::string& widget : astray.elsewhere) {
    game.Tap(widget);
    game.Advance(1s);
  }
  // The screen is of the right kind but shows another egg or card, so the tutorial must stay
  // silent until the taps in `there` lead to the right one.
  EXPECT_EQ(OpenStep(), 0) << "over " << astray.elsewhere.back();
  for (const std::string& widget : astray.there) TapOnceItShows(widget);
  ASSERT_EQ(NextStep(), astray.next);

  PlayUpTo(kLastStep);
  TapTheOpenStep();
  EXPECT_TRUE(Tutorial().AllFinished());
  EXPECT_EQ(Cards().FindCardLogicRunningInfo(kKun)->CurrentCardLv(), 2);
}

const std::string kCards = "Lobby/Root/Cards/View/Page/";
INSTANTIATE_TEST_SUITE_P(Steps, AstrayNewPlayer,
                         testing::Values(Astray{600,
                                                {"Lobby/Root/Main/Eggs/Nest2/Egg"},
                                                {"Lobby/Root/Popups/Egg/Panel/Close", "Lobby/Root/Main/Eggs/Nest1/Egg"},
                                                601},
                                         Astray{701, {kCards + "Set/Battle"}, {kCards + "Collection/Spare/Tile1"}, 702},
                                         Astray{801, {kCards + "Set/Assists/Slot1"}, {kCards + "Set/Battle"}, 802},
                                         Astray{802,
                                                {kCards + "Collection/NotOwned/Tile1"},
                                                {"Lobby/Root/Cards/Details/Panel/Close",
                                                 kCards + "Set/Hand/Picked/Actions/LevelUp"},
                                                803}));

// Only one egg hatches at a time, so the first can't be started while another hatches.
TEST_F(NewPlayer, WhoHatchesAnotherEggFirstIsShownTheFirstOnceThatIsDone) {
  PlayUpTo(600);
  DanLogicSystem::kInstance()->AddDanSaveUnit(kSlowEgg);
  GameEnterUIMgr::Instance()->AllDataRefresh();
  Await("the step to end", [&] { return LastFinished() == 600; });
  TapOnceItShows("Lobby/Root/Main/Eggs/Nest2/Egg");
  TapOnceItShows("Lobby/Root/Popups/Egg/Panel/Start");

  game.Advance(5s);
  EXPECT_EQ(OpenStep(), 0);
  game.Tap("Lobby/Root/Main/Eggs/Nest1/Egg");
  game.Advance(1s);
  // The first egg can be looked at but not started, which is why no step may open over its popup.
  EXPECT_FALSE(Showing("Lobby/Root/Popups/Egg/Panel/Start"));
  Screenshot("tutorial_first_egg_while_another_hatches");
  game.Tap("Lobby/Root/Popups/Egg/Panel/Close");
  game.Advance(5s);
  EXPECT_EQ(OpenStep(), 0);

  // The slow egg needs half an hour. Once that has passed, step 600 opens a second time although
  // it had already counted as finished.
  game.clock.ShiftWallClock(30 * 60);
  ASSERT_EQ(NextStep(), 600);
  PlayUpTo(kLastStep);
  TapTheOpenStep();
  EXPECT_TRUE(Tutorial().AllFinished());
  EXPECT_EQ(Cards().FindCardLogicRunningInfo(kKun)->CurrentCardLv(), 2);
}

TEST_F(NewPlayer, WhoLevelledTheBattleCardEarlyIsLedToTheEnd) {
  photographed = {805};
  PlayUpTo(703);
  TapTheOpenStep();  // the pause after it leaves time to level the battle card through its details
  for (const std::string& widget : {kCards + "Set/Battle", kCards + "Set/Hand/Picked/Actions/LevelUp",
                                    std::string("Lobby/Root/Cards/Details/Panel/Buttons/LevelUp")}) {
    TapOnceItShows(widget);
  }
  const std::string result = "Lobby/Root/Cards/Details/Result";
  while (Showing(result)) {  // the second tap closes the details too
    game.Advance(0.5s);
    game.Tap(result);
  }
  // The rest depends on the level having been gained before step 704 is played.
  ASSERT_EQ(Cards().FindCardLogicRunningInfo(kKun)->CurrentCardLv(), 2);

  std::vector<int> met;
  // Records the steps instead of expecting them one by one, so a failure shows the whole path that
  // was taken.
  while (!Tutorial().AllFinished()) {
    met.push_back(NextStep());
    TapTheOpenStep();
  }
  EXPECT_EQ(met, (std::vector{704, 705, 800, 805})) << "nothing is left that the card could be levelled with";
}

TEST_F(NewPlayer, ShortOfGoldIsShownTheLevelUpAllTheSame) {
  photographed = {802};
  PlayUpTo(800);
  // The call takes a difference: with 60 in hand, 10 - 60 = -50 leaves 10, too little for a level.
  Save().PlayerGoldsDataChange(10 - Save().PlayerGoldsNum());  // spent on something else; a level costs 50
  GameEnterUIMgr::Instance()->AllDataRefresh();
  // Starts with 800 again because PlayUpTo() has opened that step without pressing it.
  for (const int step : {800, 801, 802, 803}) {
    ASSERT_EQ(NextStep(), step);
    TapTheOpenStep();
  }
  game.Advance(0.5s);
  Screenshot("tutorial_803_short_of_gold");
  EXPECT_EQ(TextOf("UITipsMessage/Root/Simple/Text"), "材料不足");
  EXPECT_EQ(Cards().FindCardLogicRunningInfo(kKun)->CurrentCardLv(), 1);

  TapOnceItShows("Lobby/Root/Cards/Details/Panel/Close");
  ASSERT_EQ(NextStep(), kLastStep);
  TapTheOpenStep();
  EXPECT_TRUE(Tutorial().AllFinished());
  // One from the start and two from the egg. A level-up would have taken two and left 1.
  EXPECT_EQ(Cards().GetCardNum(kKun), 3) << "nothing is taken";
}

/// A press that slides off the widget ends the step, but the widget does nothing. One that stays down a long time and
/// is let go where it came down is a tap all the same.
struct Press {
  int step;
  float slide = 320;  // px to the side before the release
  // The default is an ordinary short tap; the cases with 1.5 s test a finger that rests on the
  // button.
  Seconds held = 0.15s;
  std::vector<std::string> away;  // taps, to where the step's lesson starts
  int next;
};
// A slide of 0 reads as "held on 600", any other as "off 601".
void PrintTo(const Press& press, std::ostream* out) { *out << (press.slide ? "off " : "held on ") << press.step; }
class SlidingNewPlayer : public NewPlayer, public testing::WithParamInterface<Press> {};

TEST_P(SlidingNewPlayer, GoesOnOrIsLedBackToWhereTheLessonStarts) {
  const Press& press = GetParam();
  PlayUpTo(press.step);
  AwaitClickDelay();
  const Vec2 pointedAt = game.CenterOf(InOverlay(press.step, "AlphaBlack_Center/ClickArea"));
  game.PressAt(pointedAt);
  // The press alone must have finished the step. Only then does letting go elsewhere leave a
  // finished step whose button was never triggered.
  ASSERT_EQ(LastFinished(), press.step);
  game.Advance(press.held);
  // With a slide of 0 the finger stays where it came down, and the release completes the tap.
  game.MoveTo(pointedAt + Vec2(press.slide, 0));
  game.Release();
  for (const std::string& widget : press.away) TapOnceItShows(widget);
  ASSERT_EQ(NextStep(), press.next);

  PlayUpTo(kLastStep);
  TapTheOpenStep();
  EXPECT_TRUE(Tutorial().AllFinished());
}

// Sliding off in the middle of a lesson leads back to its first step, such as 801 to 800. Sliding
// off 803 does not: once the details are closed, the tutorial goes on with 805. The long presses
// need no way back, so their `away` stays empty.
INSTANTIATE_TEST_SUITE_P(
    Steps, SlidingNewPlayer,
    testing::Values(Press{.step = 601, .away = {"Lobby/Root/Popups/Egg/Panel/Close"}, .next = 600},
                    Press{.step = 702, .away = {"Lobby/Root/Dock/Main/Button"}, .next = 700},
                    Press{.step = 801, .away = {"Lobby/Root/Dock/Main/Button"}, .next = 800},
                    Press{.step = 803, .away = {"Lobby/Root/Cards/Details/Panel/Close"}, .next = 805},
                    Press{.step = 600, .slide = 0, .held = 1.5s, .next = 601},
                    Press{.step = 700, .slide = 0, .held = 1.5s, .next = 701},
                    Press{.step = 800, .slide = 0, .held = 1.5s, .next = 801}));

TEST_F(NewPlayer, EarlyAndStrayPressesDoNothingAndAStepEndsByItself) {
  PlayUpTo(500);
  const Vec2 start = game.CenterOf("Lobby/Root/Main/Start");
  const std::string block = InOverlay(500, "ForDelayClickCheckBlockImage");

  while (Scene::Find(block)) {
    game.PressAt(start);
    // The last press comes down while the block is there and outlives it, so it is released only
    // after the loop. It must not count as a press on the step either.
    if (Scene::Find(block)) game.Release();
  }
  game.Release();
  game.TapAt(game.CenterOf("Lobby/Root/Dock/Cards/Button"));
  game.Advance(8s);
  EXPECT_EQ(OpenStep(), 500);
  EXPECT_TRUE(game.CanTap("Lobby/Root/Main/Start"));

  // The step is still open after 8 s, and 2 s later it has ended by itself. It is then marked as
  // finished, but no run was started for the player.
  game.Advance(2s);
  EXPECT_EQ(LastFinished(), 500);
  EXPECT_FALSE(InARun());
}

TEST_F(NewPlayer, TheHatchingStepWaitsForTheLastFiveSecondsAndPaysOnlyForItself) {
  PlayUpTo(601);
  TapTheOpenStep();
  game.Advance(2s);
  // Opens the egg's popup on purpose: step 610 points at the nest and has to close whatever covers
  // it.
  game.Tap("Lobby/Root/Main/Eggs/Nest1/Egg");
  game.Advance(7.5s);
  EXPECT_EQ(OpenStep(), 0);

  game.Advance(1s);
  ASSERT_EQ(OpenStep(), 610);
  EXPECT_FALSE(Scene::Find("Lobby/Root/Popups/Egg"));

  // Finishing an earlier step again is refused. Step 610 stays open, the egg stays in its nest and
  // no reward card is handed out.
  EXPECT_FALSE(Tutorial().OnFinishStepCalled(601));
  EXPECT_EQ(OpenStep(), 610);
  EXPECT_EQ(Eggs(), 1u);
  EXPECT_EQ(Cards().GetCardNum(kFrog), 0);
}

/// How a finger comes down on the egg that step 610 points at, and how long before the egg is ready.
struct EggTap {
  bool click;  // down and up within one frame, as a mouse sends them
  int secondsLeft;
};
void PrintTo(const EggTap& tap, std::ostream* out) {
  *out << (tap.click ? "clicked" : "held") << " with " << tap.secondsLeft << " s left";
}
class HatchingNewPlayer : public NewPlayer, public testing::WithParamInterface<EggTap> {
 protected:
  /// What the opening turns up, one reward a tap, such as "金晶×60". The tap that ends step 615 cracks the egg.
  std::vector<std::string> Revealed() {
    const std::string opening = "Lobby/Root/EggOpening/";
    std::vector<std::string> shown;
    // Gives an empty list if another step comes first, which then fails the caller's comparison.
    if (NextStep() != 615) return shown;
    AwaitClickDelay();
    game.Advance(1.1s);  // the count runs up
    for (int reward = 0; reward < 10; ++reward) {
      shown.push_back(TextOf(opening + "Rewards/Name") + TextOf(opening + "Rewards/Count"));
      // Stops before the tap that would close the last reward, leaving the opening on the screen
      // for the steps that follow.
      if (TextOf(opening + "Rewards/Left/Count") == "0") break;
      OpenStep() ? TapTheOpenStep() : Tap(opening + "Tap");
      game.Advance(1.1s);
    }
    return shown;
  }
};

TEST_P(HatchingNewPlayer, TapsTheEggOnceAndIsPaidOnceWithOneOpening) {
  const EggTap& tap = GetParam();
  clicks = tap.click;
  PlayUpTo(601);
  TapTheOpenStep();
  // A second egg shows whether the tap reaches too far: at the end exactly this one must be left,
  // neither opened nor sped up.
  DanLogicSystem::kInstance()->AddDanSaveUnit(kSlowEgg);  // in the second nest
  GameEnterUIMgr::Instance()->AllDataRefresh();
  ASSERT_EQ(NextStep(), 610);
  AwaitClickDelay();
  // Read after the click delay, which itself takes time off the egg. With 5 s left and 4 wanted,
  // the clock moves on by 1; with 0 wanted, by 5.
  const int secondsLeft = static_cast<int>(game.Get<DanNewBase>("Lobby/Root/Main/Eggs/Nest1").MyResidueTime());
  game.clock.ShiftWallClock(secondsLeft - tap.secondsLeft);
  const int gold = Save().PlayerGoldsNum();
  const int kuns = Cards().GetCardNum(kKun);

  const std::string egg = "Lobby/Root/Main/Eggs/Nest1/Egg";
  Tap(egg);
  game.Step(2);

  EXPECT_EQ(LastFinished(), 610);
  const std::string speedUp = "Lobby/Root/Popups/Egg/Panel/SpeedUp";
  EXPECT_FALSE(game.CanTap(speedUp)) << "the popup of an egg that is gone";
  // Tapped only if the popup is there after all, so that the checks below also show what such a
  // tap would have cost.
  if (game.CanTap(speedUp)) Tap(speedUp);
  EXPECT_EQ(Save().stuffSaveData->iClickTimesOfADSpeedUpEgging, 0) << "the free speed-up is kept";
  EXPECT_EQ(Save().PlayerGoldsNum() - gold, kRewardGold);
  EXPECT_EQ(Cards().GetCardNum(kFrog), 1);
  EXPECT_EQ(Cards().GetCardNum(kKun) - kuns, 2);
  ASSERT_EQ(Eggs(), 1u);
  EXPECT_EQ(DanLogicSystem::kInstance()->AllSaveDans().front()->danIniID, kSlowEgg);
  EXPECT_EQ(Revealed(), (std::vector<std::string>{"金晶×60", "大口蛙×1", "小鲲×2"}));

  PlayUpTo(kLastStep);
  TapTheOpenStep();
  EXPECT_TRUE(Tutorial().AllFinished());
  EXPECT_EQ(Cards().FindCardLogicRunningInfo(kKun)->CurrentCardLv(), 2);
}

// Both kinds of press, each on an egg that is ready and on one that still has 4 s to go: the
// outcome must be the same in all four.
INSTANTIATE_TEST_SUITE_P(Taps, HatchingNewPlayer,
                         testing::Values(EggTap{false, 0}, EggTap{true, 0}, EggTap{false, 4}, EggTap{true, 4}));

// With a finger resting on the screen, the overlay does not read the press of another, which opens the egg for real.
TEST_F(NewPlayer, WhoseEggOpensUnderTheHatchingStepKeepsWhatItGaveAndNothingMore) {
  constexpr int kResting = 5;
  constexpr int kTapping = 6;
  PlayUpTo(601);
  TapTheOpenStep();
  DanLogicSystem::kInstance()->AddDanSaveUnit(kSlowEgg);
  GameEnterUIMgr::Instance()->AllDataRefresh();
  ASSERT_EQ(NextStep(), 610);
  AwaitClickDelay();
  // The egg has only its last seconds left when step 610 opens, so this makes it ready to be
  // opened by an ordinary tap.
  game.clock.ShiftWallClock(10);
  const int gold = Save().PlayerGoldsNum();

  // Rests on the speech, away from the egg, so it doesn't finish the step itself. It is lifted
  // only after the step has ended.
  game.PressAt(game.CenterOf("Tutorial/FreshGuid_610/GuidingSection/Speech"), kResting);
  game.Tap("Lobby/Root/Main/Eggs/Nest1/Egg", kTapping);
  ASSERT_EQ(OpenStep(), 610) << "the overlay read the press beside the resting finger";
  Await("the step to end by itself", [] { return OpenStep() != 610; });
  game.Release(kResting);

  const int paid = Save().PlayerGoldsNum() - gold;
  EXPECT_GT(paid, 0);
  // The egg's own gold is at most 60. If the step's reward were added to it, 40 would become 100
  // and fail here.
  EXPECT_LE(paid, kRewardGold) << "the egg's own gold, and no reward beside it";
  ASSERT_EQ(Eggs(), 1u);
  EXPECT_EQ(DanLogicSystem::kInstance()->AllSaveDans().front()->danIniID, kSlowEgg);
}

TEST_F(NewPlayer, AStepThatOpensAsARunStartsWaitsForTheReturn) {
  PlayUpTo(601);
  TapTheOpenStep();
  game.Advance(1s);
  game.Tap("Lobby/Root/Main/Start");
  game.clock.ShiftWallClock(60);
  // Two frames are enough for the egg to become ready and open step 610, but not for the run to
  // begin: the step opens in the gap between the two.
  game.Step(2);
  ASSERT_EQ(OpenStep(), 610);

  Await("the run", InARun);
  EXPECT_EQ(OpenStep(), 0);
  // NextStep() first ends the run. The step was closed by the run without being finished, so it
  // must open again in the lobby.
  EXPECT_EQ(NextStep(), 610);
}

}  // namespace
}  // namespace fathom

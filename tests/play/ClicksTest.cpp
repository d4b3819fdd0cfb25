// A mouse click, or a quick tap on a slow frame, goes down and up between two frames. Each screen must answer to it as
// it does to a finger that stays down for a moment.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "app/save/StuffThingData.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/cards/CardSaveData.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/soul/SoulLogicSystem.h"
#include "platform/input/Input.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Toggle.h"
#include "play/GameFixture.h"
#include "sdk/VarunelSDKContents.h"
#include "ui/parts/PageView.h"
#include "ui/settlement/MainRoleThroughData.h"

namespace fathom {
namespace {

constexpr int kKun = 10001;
constexpr int kFrog = 10002;
constexpr int kQuickEgg = 11;

// Prefixes that end in a slash are completed by the walks. All of these must stay above kWalks,
// which joins them while the program's globals are being initialized, in order of definition.
const std::string kCards = "Lobby/Root/Cards/";
const std::string kPicked = kCards + "View/Page/Set/Hand/Picked";
const std::string kDetails = kCards + "Details/";
const std::string kEggPopup = "Lobby/Root/Popups/Egg/Panel/";
const std::string kOpening = "Lobby/Root/EggOpening/Tap";
const std::string kAdvert = "Lobby/Root/Popups/Advert/Window/Panel/";
const std::string kRedeem = "Lobby/Root/Popups/Redeem/Window/Panel/";
const std::string kTrack = "Lobby/Root/SoulTrack/Root/SoulSystemPanel/";
const std::string kStages = kTrack + "Items/View/Track/";
const std::string kTrackDetails = "Lobby/Root/SoulTrack/Root/CardDetails/";
const std::string kAward = "Lobby/Root/SoulTrack/Root/SoulPowerRewardPanel/";
const std::string kSoulLevelUp = "Lobby/Root/SoulLevelUp/Root/Panel/";
const std::string kPause = "UIOnPause/Root/Panel/";

// These look the object up at each call instead of keeping it, because every test launches a game
// of its own.
CardLogicSystem& Cards() { return *CardLogicSystem::kInstance(); }
cGameSaveData& Save() { return *SaveLoadData::LiveSave(); }
SoulLogicSystem& Soul() { return *SoulLogicSystem::Instance(); }

// Hidden widgets count as absent here, unlike in Get below.
bool Shown(std::string_view widget) { return Scene::Find(widget) != nullptr; }
template <class T>
T& Get(std::string_view widget) {
  // Hidden ones are included so that a check can still read a panel that the walk has closed. If
  // the widget or its component is missing, the exception names the path.
  const Ref<Object> object = Scene::Find(widget, Hidden::kInclude);
  if (!object || !object->Find<T>()) throw std::runtime_error("no such widget: " + std::string(widget));
  return *object->Find<T>();
}

/// A way through some screens of the lobby: what it holds first, the widgets that it taps in turn, each once it can,
/// and what they must have done. A word to type stands for the tap on the field that takes it.
struct Walk {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Runs after the launch but before `before` is filled, so what it gives is part of the starting
  // balance and not of the walk's gains.
  std::function<void()> prepare;
  std::vector<std::string> taps;
  std::function<void()> check;
};

/// What the player had when the walk began.
struct Before {
  int gold = 0;
  int crystals = 0;
  int settlements = 0;
  int levelUpCost = 0;  // gold
};
// Global because the checks take no arguments. Each test overwrites it before its first tap.
Before before;

// Most checks ask for exact amounts, since a click that is heard twice or not at all shows up as a
// wrong count.
const Walk kWalks[] = {
    {"Cards",
     [] {
       Cards().AddCard(kFrog, 1);
       // The cost comes as a pair: x is the number of copies of the card, and y is the gold.
       Cards().AddCard(kKun, Cards().GetCardLevelUpConsume(kKun).x + 1);
       Save().PlayerGoldsDataChange(Cards().GetCardLevelUpConsume(kKun).y);
       // The lobby is already on screen by now, and has to be told of what was added behind its
       // back.
       GameEnterUIMgr::Instance()->AllDataRefresh();
     },
     {"Lobby/Root/Dock/Cards/Button", kCards + "View/Page/Collection/Spare/Tile1", kPicked + "/Actions/Use",
      kCards + "View/Page/Set/Assists/Slot1", kCards + "View/Page/Set/Battle", kPicked + "/Actions/LevelUp",
      kDetails + "Panel/Buttons/LevelUp", kDetails + "Result", kDetails + "Result", "Lobby/Root/Dock/Main/Button"},
     [] {
       // The whole list is compared, so a card put in twice, or into a further slot as well, fails
       // too.
       const auto set = Cards().FindCardCombination(CardSaveData::kFirstSet);
       EXPECT_EQ(set->AssistCardIDList, std::vector{kFrog});
       EXPECT_EQ(Cards().FindCardLogicRunningInfo(kKun)->CurrentCardLv(), 2) << "levelled once";
       // The cost was noted before the walk, while the card was still at its old level; afterwards
       // the same question would give the price of the next one.
       EXPECT_EQ(Save().PlayerGoldsNum(), before.gold - before.levelUpCost);
     }},
    {"Eggs",
     [] {
       DanLogicSystem::Instance()->AddDanSaveUnit(kQuickEgg);
       GameEnterUIMgr::Instance()->AllDataRefresh();
     },
     {"Lobby/Root/Main/Eggs/Nest1/Egg", kEggPopup + "Start", "Lobby/Root/Main/Eggs/Nest1/Egg", kEggPopup + "SpeedUp",
      "Lobby/Root/Main/Eggs/Nest1/Egg", kOpening, kOpening, kOpening, kOpening, kOpening},
     [] {
       // The egg must be gone, not merely opened: one left behind could be opened again.
       EXPECT_TRUE(DanLogicSystem::Instance()->AllSaveDans().empty());
       // Exactly one, though the egg is tapped again right after the advert.
       EXPECT_EQ(Save().stuffSaveData->iClickTimesOfADSpeedUpEgging, 1);
       // The egg's gold varies, so it is held between limits: some must come, but no more than 60.
       EXPECT_GT(Save().PlayerGoldsNum(), before.gold);
       EXPECT_LE(Save().PlayerGoldsNum(), before.gold + 60) << "the most that the egg promises";
     }},
    {"SetAffixes",
     [] {
       Cards().AddCard(kFrog, 1);
       GameEnterUIMgr::Instance()->AllDataRefresh();
     },
     {"Lobby/Root/Dock/Cards/Button", kCards + "View/Page/Collection/Spare/Tile1", kPicked + "/Actions/Use",
      kCards + "View/Page/Set/Assists/Slot1", kCards + "View/Page/Set/Gains", kCards + "Affixes/Panel/Close",
      kCards + "View/Page/Set/Gains"},
     [] {
       const std::string rows = kCards + "Affixes/Panel/View/Rows/";
       // The walk opens the window, closes it and opens it again, so this fails if the click that
       // closes it also spoils the next opening.
       EXPECT_TRUE(Shown(kCards + "Affixes")) << "open again after its close";
       EXPECT_EQ(Get<Text>(rows + "Battle/Heading").GetText(), "出战增益");
       EXPECT_EQ(Get<Text>(rows + "Assist1/Heading").GetText(), "助战增益");
       EXPECT_EQ(Get<Text>(rows + "Assist1/Gains/First").GetText(), "吞噬回复的生命提高10%")
           << "the frog's, put in the slot";
       // Get would find this row even while hidden, so Shown is the one to ask.
       EXPECT_FALSE(Shown(rows + "Assist1/Gains/Second")) << "locked until level 6";
     }},
    {"AffixPageOfTheDetails",
     [] {},
     {"Lobby/Root/Dock/Cards/Button", kCards + "View/Page/Set/Battle", kPicked + "/Actions/Details",
      kDetails + "Panel/Tabs/Affixes"},
     [] {
       // Both tabs are checked, as a click taken twice could leave neither or both of them on.
       EXPECT_TRUE(Get<Toggle>(kDetails + "Panel/Tabs/Affixes").IsOn());
       EXPECT_FALSE(Get<Toggle>(kDetails + "Panel/Tabs/Stats").IsOn());
       EXPECT_EQ(Get<PageView>(kDetails + "Panel/View").CurrentPage(), 1);
       // The page number may change before the scrolling ends, so the centres are compared as
       // well, to within 1.
       EXPECT_NEAR(Get<Rect>(kDetails + "Panel/View/Pages/Affixes").ScreenCenter().x,
                   Get<Rect>(kDetails + "Panel/View").ScreenCenter().x, 1)
           << "the page has come into view";
     }},
    {"SoulLevelUp",  // won by levelling a card, so that it plays over the card tab
     [] {
       // These bring the soul close enough to its next level for the card's level-up to carry it
       // over.
       for (const int card : {10002, 10010}) Cards().AddCard(card, 1);
       Cards().AddCard(kKun, Cards().GetCardLevelUpConsume(kKun).x);
       Save().PlayerGoldsDataChange(Cards().GetCardLevelUpConsume(kKun).y);
       GameEnterUIMgr::Instance()->AllDataRefresh();
     },
     {"Lobby/Root/Dock/Cards/Button", kCards + "View/Page/Set/Battle", kPicked + "/Actions/LevelUp",
      kDetails + "Panel/Buttons/LevelUp", kDetails + "Result", kDetails + "Result", kSoulLevelUp + "Continue",
      "Lobby/Root/Dock/Main/Button", "Lobby/Root/SoulRing/Root/Arch/Open", kTrack + "Dock/Back"},
     [] {
       // Exactly 2: the one level-up must not be counted twice.
       EXPECT_EQ(Soul().CurrentSoulLv(), 2);
       EXPECT_FALSE(Shown("Lobby/Root/SoulLevelUp"));
       EXPECT_TRUE(Scene::Find("Lobby/Root/Main/Start")) << "back on the main tab";
     }},
    {"CardOfTheSoulTrack",
     [] {},
     {"Lobby/Root/Main/Soul", kStages + "Level_1/Plate/Unlocks/Rows/Cards/Card1", kTrackDetails + "Panel/Tabs/Affixes",
      kTrackDetails + "Panel/Close", kTrack + "Dock/Back"},
     [] {
       // Read after the panel was closed, which works because Get includes hidden widgets; the
       // next lines rely on this too.
       EXPECT_EQ(Get<Text>(kTrackDetails + "Panel/Title/Label").GetText(), "衔月金蟾");
       EXPECT_EQ(Get<PageView>(kTrackDetails + "Panel/View").CurrentPage(), 1);
       EXPECT_FALSE(Shown(kTrackDetails));
       EXPECT_TRUE(Scene::Find("Lobby/Root/Main/Start")) << "back on the main tab";
     }},
    {"SoulAwards",
     [] { Soul().SoulPowerValueUp(45); },  // past the first two stages, short of the next level
     {"Lobby/Root/Main/Soul", kStages + "Stage/Plate/Receive", kAward + "Offer/Close", kStages + "Stage/Plate/Receive",
      kAward + "Offer/Continue", kAward + "Received/Done", kStages + "Stage_1/Plate/Receive", kAward + "Offer/Continue",
      kAward + "Received/Done", kTrack + "Dock/Back"},
     [] {
       // The first offer is closed and then opened again before it is accepted, so its 200 gold
       // would show here twice if closing paid out as well.
       EXPECT_EQ(Save().PlayerGoldsNum(), before.gold + 200) << "the first stage's gold, once";
       EXPECT_GT(Cards().GetCardNum(10003), 0) << "the second stage's card";
       // Compares order and number, so a stage recorded twice fails.
       EXPECT_EQ(SoulLogicSystem::MySoulPowerSaveData()->soulAwardStage, (std::vector{1, 2}));
       EXPECT_TRUE(Scene::Find("Lobby/Root/Main/Start")) << "back on the main tab";
     }},
    {"Soul",
     [] {},
     {"Lobby/Root/Main/Soul", kTrack + "Dock/Back", "Lobby/Root/SoulRing/Root/Arch/Open", kTrack + "Dock/Back",
      "Lobby/Root/Dock/Main/Button"},
     [] { EXPECT_TRUE(Scene::Find("Lobby/Root/Main/Start")) << "back on the main tab"; }},
    {"Gifts",
     [] { VarunelSDKContents::skInstance()->bUseThis = false; },  // the advert is taken as watched at once
     {"Lobby/Root/Main/Advert/Button", kAdvert + "Watch", kAdvert + "Claim"},
     [] { EXPECT_EQ(Save().PlayerGoldsNum(), before.gold + 100); }},
    {"RedeemCode",
     [] {},
     {"Lobby/Root/Main/Redeem/Button", "LongGong888", kRedeem + "Confirm", kRedeem + "Close"},
     [] { EXPECT_EQ(Save().PlayerLongJingNum(), before.crystals + 888); }},
    {"SettingsAndTheSettlement",
     [] {},
     {"Lobby/Root/Main/Start", "UIHUD/Root/Pause", kPause + "Music/Close", kPause + "Sound/Close", kPause + "GiveUp",
      "UISettlement/Root/Panel/Buttons/Return"},
     [] {
       // Compared with the earlier count instead of a fixed number, so a click that settles the
       // run twice gives a difference of 2.
       EXPECT_EQ(Save().playerThroughData->PlayerEnterSettlementCount, before.settlements + 1);
       // Zero because the walk tapped the Close of both music and sound in the pause window.
       EXPECT_EQ(Save().fMusicEffectVolume, 0);
       EXPECT_EQ(Save().fSoundEffectVolume, 0);
     }},
};

// GoogleTest finds this through the argument's namespace, and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

class AWalkThroughTheLobby : public GameFixture, public testing::WithParamInterface<std::tuple<Walk, bool>> {};

TEST_P(AWalkThroughTheLobby, GoesTheSameWayHeldOrClicked) {
  // The flag chooses between the two drivers below; everything else is the same for both, so a
  // walk that fails only as _Clicked points to how clicks are handled.
  const auto& [walk, clicks] = GetParam();
  game.Launch();
  walk.prepare();
  // Gives the lobby time to show what prepare changed before the balances are noted.
  game.Advance(1s);
  before = {Save().PlayerGoldsNum(), Save().PlayerLongJingNum(), Save().playerThroughData->PlayerEnterSettlementCount,
            Cards().GetCardLevelUpConsume(kKun).y};

  for (const std::string& step : walk.taps) {
    // Paths of widgets contain a slash and the word to type has none, which is how the two are
    // told apart. A word with a slash would be taken for a widget.
    const bool field = step.find('/') == std::string::npos;
    const std::string widget = field ? kRedeem + "Code" : step;
    // Windows take time to open, so each step waits until its widget can be tapped, for up to 20 s
    // of the game's time. A failed wait leaves the test at once, and the check doesn't run on a
    // walk that is half done.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CanTap(widget); }, 20s)) << "waited in vain for " << widget;
    clicks ? game.Click(widget) : game.Tap(widget);
    // Lets the tap take effect before the next step; a field in particular must have the focus
    // before anything is typed.
    game.Advance(0.8s);
    if (field) game.Type(step);
  }
  walk.check();
}

// Each of the 11 walks is played both ways, which makes 22 tests.
INSTANTIATE_TEST_SUITE_P(Lobby, AWalkThroughTheLobby, testing::Combine(testing::ValuesIn(kWalks), testing::Bool()),
                         [](const auto& info) {
                           // Gives names such as Cards_Held and Cards_Clicked. The conversion to
                           // std::string is needed, as two C strings can't be added.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Clicked" : "_Held");
                         });

// The walks above compare the two drivers, which is fair only if both hand back control at the
// same point: in the frame that hears the release, with nothing held any more.
TEST(Clicks, TheDriverReturnsFromAClickAsFromATapWithTheReleaseHeard) {
  Game game;
  game.Launch();
  for (const bool click : {false, true}) {
    SCOPED_TRACE(click ? "clicked" : "tapped");
    // The two go to different tabs, so the click has something to change after the tap.
    click ? game.Click("Lobby/Root/Dock/Cards/Button") : game.Tap("Lobby/Root/Dock/Main/Button");
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_FALSE(Input::PointerIsHeld());
  }
}

}  // namespace
}  // namespace fathom

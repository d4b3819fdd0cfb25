/*
 * Plays through the lobby's card tab by tapping widgets, and checks the outcome on the screen, in
 * the save and in the run that follows. The fixture launches the game; a test typically grants
 * cards or gold directly, opens the tab and then taps. Using a card takes three taps: pick it,
 * choose Use, and tap the place it should go. The last tests mainly take pictures of the pages.
 */
#include <gtest/gtest.h>

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/save/SaveLoadData.h"
#include "app/save/cGameSaveData.h"
#include "meta/collection/UIBackpackInterface.h"
#include "meta/collection/UICardCenter.h"
#include "meta/collection/UICardDataShow.h"
#include "meta/collection/UIMainPlayerBase.h"
#include "meta/eggs/DanSaveData.h"
#include "meta/items/ItemLogicSystem.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/input/Screen.h"
#include "platform/render/Texture.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"
#include "play/GameFixture.h"
#include "roles/player/MainRoleManager.h"
#include "support/Screenshot.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {
namespace {

// The paths below are built from this one, so it has to be defined before them.
const std::string kTab = "Lobby/Root/Cards/";
const std::string kBattle = kTab + "View/Page/Set/Battle";
// Slot and tile paths lack their number, which counts from 1, as in kSpare + "1".
const std::string kSlot = kTab + "View/Page/Set/Assists/Slot";
const std::string kSpare = kTab + "View/Page/Collection/Spare/Tile";
const std::string kNotOwned = kTab + "View/Page/Collection/NotOwned/Tile";
const std::string kPicked = kTab + "View/Page/Set/Hand/Picked";
const std::string kDetails = kTab + "Details/Panel/";
const std::string kResult = kTab + "Details/Result";
const std::string kStart = "Lobby/Root/Main/Start";
const std::string kQuestion = "UITipsMessage/Root/YesOrNo/Panel/";

class Cards : public GameFixture {
 protected:
  Cards() { game.Launch(); }

  static CardLogicSystem& Service() { return *CardLogicSystem::kInstance(); }
  // This refers to the set itself, so tests also arrange cards by assigning through it.
  static GoToWarCardCombinationSaveUnit& Set() { return *Service().FindCardCombination(CardSaveData::kFirstSet); }

  /// Taps, and lets whatever that moves come to rest.
  void Tap(const std::string& widget) {
    game.Tap(widget);
    // Tests that look at something still in motion call game.Tap themselves and choose their own
    // wait.
    game.Advance(0.6s);
  }

  void OpenTab() { Tap("Lobby/Root/Dock/Cards/Button"); }

  /// Where the widget lies on the screen.
  Area AreaOf(const std::string& widget) const {
    const Rect& rect = game.Get<Rect>(widget);
    return {rect.LocalToScreen(rect.LocalArea().min), rect.LocalToScreen(rect.LocalArea().max)};
  }

  void PutFirstSpareInto(const std::string& slot) {
    // Which card is first depends on the sorting, and a card placed in the set leaves the spare
    // tiles. Repeated calls therefore place different cards.
    Tap(kSpare + "1");
    Tap(kPicked + "/Actions/Use");
    Tap(slot);
  }

  bool Wears(const std::string& image, std::string_view sprite) {
    return game.Get<Image>(image).Sprite() == UIFunctionManager::kInstance()->GetTexICON(sprite);
  }

  int CardOn(const std::string& tile) {
    const auto card = game.Get<UICardDataShow>(tile).CardRunningInfo;
    // 0 stands for a tile without a card.
    return card ? card->MyCardUnitData->cardIniID : 0;
  }

  std::vector<int> SwimmingFish() {
    std::vector<int> ids;
    for (const auto& fish : game.At("Lobby").FindAllBelow<UIMainPlayerBase>()) ids.push_back(fish->ID);
    return ids;
  }

  /// The tiles that show a card, and so do something when tapped while another card is picked.
  std::vector<std::string> TilesWithCards() {
    std::vector<std::string> tiles;
    const auto add = [&](const std::string& tile) {
      if (Showing(tile) && CardOn(tile)) tiles.push_back(tile);
    };
    add(kBattle);
    for (int slot = 1; slot <= 4; ++slot) add(kSlot + std::to_string(slot));
    // Ten tiles of each kind are enough for the whole catalogue, however it is divided between
    // them.
    for (int tile = 1; tile <= 10; ++tile) {
      add(kSpare + std::to_string(tile));
      add(kNotOwned + std::to_string(tile));
    }
    return tiles;
  }

  void HoldEggs(int count, int kind = 11) {
    for (int i = 0; i < count; ++i) {
      DanSaveUnit egg;
      egg.danSID = NextId();
      egg.danIniID = kind;
      Save().danSaveData->Add(egg);
    }
    // The eggs went straight into the save, so the lobby is told to read its data again.
    GameEnterUIMgr::Instance()->AllDataRefresh();
  }
};

TEST_F(Cards, TheArrangedSetSwimsInTheLobbyAndGoesIntoTheRun) {
  EXPECT_EQ(SwimmingFish(), std::vector{10001});
  // Each pair is a card id and a number of copies.
  Service().BatchAddCard({{10002, 1}, {10003, 5}, {10005, 1}});
  OpenTab();
  ASSERT_EQ(CardOn(kSpare + "1"), 10005);

  PutFirstSpareInto(kBattle);
  EXPECT_EQ(SwimmingFish(), std::vector{10005});
  // Only the first assist slot is open in a new game, so this one refuses the card and the list
  // stays empty.
  PutFirstSpareInto(kSlot + "2");
  EXPECT_TRUE(Set().AssistCardIDList.empty()) << "that slot is locked";
  PutFirstSpareInto(kSlot + "1");
  EXPECT_EQ(CardOn(kSlot + "1"), 10003);

  game.StartRun();
  const MainRoleManager& run = *MainRoleManager::KInstance();
  EXPECT_EQ(run.ShouldActivatedMainRoleTemplateID(), 10005);
  const int battleAffix = Service().FindCardLogicRunningInfo(10005)->AllMainAffixs().front().affixUID;
  // The battle card's own affix comes first, followed by the one that the assist 10003 brings.
  EXPECT_EQ(run.MainRoleAdditionAffixIDList(), (std::vector{battleAffix, 1031}));
  EXPECT_FALSE(Showing("Lobby"));
}

TEST_F(Cards, AnAssistIsAppendedWhileTheListIsShortAndReplacesOnceItIsFull) {
  Service().BatchAddCard({{10002, 1}, {10003, 1}});
  // Two assist slots are open from here on, so the list is full at two entries.
  Service().AddUnlockedAssistCardBitNum();
  OpenTab();
  PutFirstSpareInto(kSlot + "2");
  // The card was aimed at slot 2, but with an empty list it is appended and becomes the first
  // entry.
  EXPECT_EQ(Set().AssistCardIDList, std::vector{10003});

  Tap(kSlot + "1");
  Tap(kPicked + "/Actions/Remove");
  PutFirstSpareInto(kSlot + "1");
  // Removing the card left a 0 in its place, so the list held one entry of two. The card aimed at
  // slot 1 is again appended, and slot 1 stays empty.
  EXPECT_EQ(Set().AssistCardIDList, (std::vector{0, 10003}));
  EXPECT_TRUE(Wears(kSlot + "1", "HEADICON_ADD"));
  EXPECT_TRUE(Wears(kSlot + "3", "HEADICON_LOCK"));

  PutFirstSpareInto(kSlot + "2");
  // With two entries the list is full, so now the slot that was tapped decides: 10002 replaces
  // 10003 there.
  EXPECT_EQ(Set().AssistCardIDList, (std::vector{0, 10002}));
}

TEST_F(Cards, APickIsDroppedByTappingItAgainButNotByAnEmptySlot) {
  Service().AddCard(10002, 1);
  OpenTab();
  Tap(kSpare + "1");
  // Use has not been chosen yet, so the empty slot has nothing to take and the pick stays.
  Tap(kSlot + "1");
  EXPECT_EQ(CardOn(kPicked), 10002);

  Tap(kPicked + "/Actions/Use");
  EXPECT_FALSE(game.CanTap(kSpare + "1")) << "it has faded";
  Tap(kPicked);
  EXPECT_FALSE(Showing(kPicked));
  EXPECT_TRUE(game.CanTap(kSpare + "1"));
  EXPECT_TRUE(Set().AssistCardIDList.empty());
}

TEST_F(Cards, ALevelUpSpendsRevealsAndThenRaisesSoulPower) {
  const Vec2Int cost = Service().GetCardLevelUpConsume(10001);
  // x is the copies a level costs and y the gold. The player already has one copy, so 1 + (x + 1)
  // - x = 2 are left after paying.
  Service().AddCard(10001, cost.x + 1);
  // Without gold the first attempt must fail, although there are enough copies.
  Save().PlayerGoldsDataChange(-Save().PlayerGoldsNum());
  OpenTab();
  Tap(kBattle);
  Tap(kPicked + "/Actions/LevelUp");
  EXPECT_FALSE(Showing(kDetails + "Buttons/Use")) << "it is in the set already";
  Tap(kDetails + "Buttons/LevelUp");
  EXPECT_EQ(TextOf("UITipsMessage/Root/Simple/Text"), "材料不足");
  EXPECT_FALSE(Showing(kResult));

  // The 7 beyond the price is what the gold counter has to show at the end.
  Save().PlayerGoldsDataChange(cost.y + 7);
  const std::string soulBefore = TextOf("Lobby/Root/Top/Soul/Value");
  game.Tap(kDetails + "Buttons/LevelUp");
  // This is long enough for the health line to appear but not yet the soul line.
  game.Advance(0.7s);
  const int needed = Service().GetCardLevelUpConsume(10001).x;
  EXPECT_EQ(TextOf(kResult + "/Copies/Count"), fmt::format("2/{}", needed));
  EXPECT_FLOAT_EQ(game.Get<Slider>(kResult + "/Copies").Value(), 2.0f / needed);
  EXPECT_EQ(TextOf(kResult + "/Lines/Hp/Value"), "500 <color=#54E5B0>+40</color> ");
  EXPECT_TRUE(Showing(kResult + "/Lines/Hp"));
  EXPECT_FALSE(Showing(kResult + "/Lines/Soul"));

  // The first tap shows the remaining lines at once, and the second closes the result. The main
  // affix line stays hidden because level 2 brings none.
  game.Tap(kResult);
  EXPECT_TRUE(Showing(kResult + "/Lines/Soul"));
  EXPECT_FALSE(Showing(kResult + "/Lines/MainAffix"));
  game.Tap(kResult);
  EXPECT_FALSE(Showing(kTab + "Details"));
  EXPECT_EQ(TextOf("Lobby/Root/Top/Gold/Value"), "7");
  EXPECT_NE(TextOf("Lobby/Root/Top/Soul/Value"), soulBefore);
  EXPECT_EQ(TextOf(kBattle + "/Face/Dressing/Level/Value"), "2");
}

TEST_F(Cards, AfterALevelUpATapOnTheFirstAssistPicksIt) {
  // Copies and gold have to last for two level-ups, one in each pass.
  Service().BatchAddCard({{10001, 30}, {10002, 1}});
  Set().AssistCardIDList = {10002};
  Save().PlayerGoldsDataChange(5000);
  OpenTab();
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "one frame");
    Tap(kBattle);
    Tap(kPicked + "/Actions/LevelUp");
    Tap(kDetails + "Buttons/LevelUp");
    Tap(kResult);
    Tap(kResult);
    ASSERT_FALSE(Showing(kTab + "Details"));
    ASSERT_TRUE(Showing(kPicked + "/Actions")) << "the battle card is still picked";

    const Vec2 slot = game.CenterOf(kSlot + "1");
    // The same tap is tried as a held press and as a click of a single frame. Either way it must
    // pick the assist and not move the battle card, which is still picked, into that slot.
    held ? game.TapAt(slot) : game.ClickAt(slot);
    game.Advance(0.6s);
    EXPECT_EQ(Set().mainCardID, 10001);
    EXPECT_EQ(CardOn(kPicked), 10002);
    // Drops the pick, so that the next pass starts with none.
    Tap(kPicked);
  }
}

TEST_F(Cards, NeitherAMaxedCardNorAMissingOneCanBeLevelled) {
  // With this many copies, only the level can be what rules out another level-up.
  Service().AddCard(10001, 999);
  Save().cardSaveData->FindCard(10001)->CardLv = 10;
  OpenTab();
  EXPECT_EQ(TextOf(kBattle + "/Face/Dressing/Copies/Count"), "Max");
  Tap(kBattle);
  Tap(kPicked + "/Actions/Details");
  EXPECT_FALSE(Showing(kDetails + "Buttons/LevelUp"));
  Tap(kDetails + "Close");

  // A card that is not owned opens its details at once, without the menu of actions.
  Tap(kNotOwned + "4");
  EXPECT_TRUE(Showing(kTab + "Details"));
  EXPECT_FALSE(Showing(kDetails + "Buttons/LevelUp") || Showing(kDetails + "Buttons/Use"));
  // The second main affix is listed with the note that it unlocks at level 4.
  EXPECT_NE(TextOf(kDetails + "View/Pages/Affixes/Main/Lines").find("\n2.(等级4解锁)"), std::string::npos);
}

TEST_F(Cards, EachKindOfAffixWearsAnIconOfItsOwnOnTheTileTheDetailsAndTheLevelUp) {
  OpenTab();
  const std::string dressing = kBattle + "/Face/Dressing/";
  const std::string main = SpriteOf(dressing + "MainAffixes/Icon");
  const std::string associate = SpriteOf(dressing + "AssociateAffixes/Icon");
  EXPECT_NE(main, associate);
  for (const std::string line : {"Level", "Soul"}) {
    // The sprites of the details and the level-up are read without opening either.
    const std::string details = SpriteOf(kDetails + line + "/Icon");
    EXPECT_NE(main, details) << line;
    EXPECT_NE(associate, details) << line;
  }
  for (const std::string line : {"First", "Second"}) {
    EXPECT_EQ(SpriteOf(kDetails + "View/Pages/Affixes/Associate/" + line + "/Icon"), associate) << line;
  }
  EXPECT_EQ(SpriteOf(kResult + "/Lines/MainAffix/Icon"), main);
  EXPECT_EQ(SpriteOf(kResult + "/Lines/AssociateAffix/Icon"), associate);
}

TEST_F(Cards, SpareCardsSortByQualityThenLevelThenId) {
  Service().BatchAddCard({{10002, 1}, {10003, 1}, {10004, 1}, {10005, 1}, {10006, 1}});
  Save().cardSaveData->FindCard(10005)->CardLv = 2;
  OpenTab();
  std::vector<int> order;
  for (int tile = 1; tile <= 5; ++tile) order.push_back(CardOn(kSpare + std::to_string(tile)));
  // The ids run downwards except for 10005, whose level 2 counts before the id. The battle card
  // 10001 is in the set, so five tiles are filled and the sixth is hidden.
  EXPECT_EQ(order, (std::vector{10005, 10006, 10004, 10003, 10002}));
  EXPECT_FALSE(Showing(kSpare + "6"));
}

TEST_F(Cards, EveryCardHasAPortraitAFishAndATile) {
  Service().UnlockAllCard();
  OpenTab();
  UICardCenter& center = *UIBackpackInterface::KInstance()->uICardCenter;
  // A copy, so that opening cards in the loop cannot change the list being walked.
  const auto catalogue = *Service().GetHaveSavedCardRunningInfo();
  EXPECT_GE(center.uINotEquipCardDataShows.size(), catalogue.size());
  for (const auto& card : catalogue) {
    const CardDataUnit& row = *card->MyCardUnitData;
    EXPECT_TRUE(UIFunctionManager::kInstance()->GetTexICON(row.cardIconName)) << row.cardIconName;
    center.OpenOnePlayer(row.cardIniID);
    EXPECT_EQ(SwimmingFish(), std::vector{row.cardIniID});
  }
}

TEST_F(Cards, ALobbyFishDressesForItsRank) {
  const std::string fish = "Lobby/Root/Main/Stage/Showcase/Fishes/Fish10001";
  game.Get<UIMainPlayerBase>(fish).ChangeMyAvata(3);
  // The second change must replace the first, leaving one body visible.
  game.Get<UIMainPlayerBase>(fish).ChangeMyAvata(10);
  EXPECT_FALSE(Showing(fish + "/Model/Body"));
  EXPECT_TRUE(Showing(fish + "/Model/Body2"));
}

TEST_F(Cards, WithoutABattleCardTheStartButtonLeadsToTheCards) {
  OpenTab();
  Tap(kBattle);
  Tap(kPicked + "/Actions/Remove");
  EXPECT_TRUE(SwimmingFish().empty());
  Tap("Lobby/Root/Dock/Main/Button");
  Tap(kStart);

  // Starting without a battle card logs these two errors, and the test expects each exactly once.
  EXPECT_EQ(game.log.TakeErrors("主鱼卡牌为空"), 1);
  EXPECT_EQ(game.log.TakeErrors("让我怎么进"), 1);
  EXPECT_EQ(TextOf(kQuestion + "Short"), "出战异兽未添加！");
  Tap(kQuestion + "Yes");
  EXPECT_TRUE(game.CanTap(kBattle));
  EXPECT_FALSE(InARun());
}

TEST_F(Cards, WithFourEggsTheStartButtonAsksFirst) {
  // Four eggs bring up the question, while three, as in the next test, let the run start directly.
  HoldEggs(4);
  Tap(kStart);
  Tap(kQuestion + "No");
  EXPECT_FALSE(InARun());
  Tap(kStart);
  Tap(kQuestion + "Yes");
  EXPECT_TRUE(InARun());
}

TEST_F(Cards, WithThreeEggsTwoQuickTapsStartOneRun) {
  HoldEggs(3);
  int loads = 0;
  // Counts the level loads, since a second start would not show in the final state alone.
  EventManager::Register<E_LoadedGameLevelSuccessful>([&](const E_LoadedGameLevelSuccessful&) { ++loads; });
  game.Tap(kStart);
  // The run has not begun after this wait, so the second tap arrives while the first is still
  // being carried out.
  game.Advance(0.2s);
  game.Tap(kStart);
  EXPECT_FALSE(InARun());
  game.Advance(0.6s);
  EXPECT_TRUE(InARun());
  EXPECT_EQ(loads, 1);
}

TEST_F(Cards, WhatTheTablesLackIsKeptInTheSave) {
  constexpr int kUnknown = 77777;
  // An id that the tables lack goes into the cards, the assists, the items and the eggs.
  Save().cardSaveData->AddNewCard(kUnknown, 3, 2);
  Set().AssistCardIDList = {kUnknown, 0, 0, 0, kUnknown};
  ItemLogicSystem::kInstance()->AddItem(kUnknown, 4);
  HoldEggs(1, kUnknown);
  SaveLoadData::kInstance()->SaveGameSaveData(false);

  // The second launch reads what the first one saved, so an entry lost while loading or saving
  // would be missing by then.
  for (int launch = 0; launch < 2; ++launch) {
    game.Relaunch();
    OpenTab();
    // The slot shows nothing for the unknown card, although its id stays in the list.
    EXPECT_EQ(CardOn(kSlot + "1"), 0);
    SaveLoadData::kInstance()->SaveGameSaveData(false);
  }

  EXPECT_EQ(Save().cardSaveData->FindCard(kUnknown)->CardNum, 3);
  EXPECT_EQ(Set().AssistCardIDList.front(), kUnknown);
  EXPECT_EQ(ItemLogicSystem::kInstance()->FindItemSaveUnit(kUnknown)->itemNum, 4);
  EXPECT_EQ(Save().danSaveData->kAllGetedDan.at(0)->danIniID, kUnknown);
}

TEST_F(Cards, OpeningACardsMenuMovesNothingOnThePage) {
  Service().BatchAddCard({{10002, 1}, {10003, 40}, {10004, 1}, {10006, 2}});
  OpenTab();
  PutFirstSpareInto(kSlot + "1");
  // Lets the page settle before it is measured.
  game.Advance(1s);
  const std::string set = kTab + "View/Page/Set/";
  const std::vector<std::string> page = {set + "BattleLabel", set + "Gains", kBattle,
                                         set + "AssistLabel", kSlot + "1",   kSpare + "1"};
  // y grows upwards, so the page is visible between the top of the dock and the top of the view.
  const float topBar = AreaOf(kTab + "View").max.y;
  const float dock = AreaOf("Lobby/Root/Dock").max.y;

  for (const std::string& tile : {kBattle, kSlot + "1", kSpare + "1"}) {
    SCOPED_TRACE(tile);
    std::vector<Area> before;
    for (const std::string& widget : page) before.push_back(AreaOf(widget));

    Tap(tile);
    game.Advance(1s);
    ASSERT_TRUE(Showing(kPicked + "/Actions"));
    for (size_t i = 0; i < page.size(); ++i) {
      // Half a unit of tolerance is enough, because these areas are not rounded.
      EXPECT_NEAR(AreaOf(page[i]).min.y, before[i].min.y, 0.5f) << page[i];
      EXPECT_LE(AreaOf(page[i]).max.y, topBar) << page[i];
    }
    EXPECT_GE(AreaOf(kPicked + "/Actions").min.y, dock) << "its buttons are clear of the dock";
    // Drops the pick, which closes the menu before the next tile is measured.
    Tap(kPicked);
  }
}

struct CardsOnThePage {
  int owned;  // of the catalogue's ten, from the first
  int assists;
};

// This also names the test cases, so it keeps to letters, digits and underscores, as in
// Owned10_Assists4.
std::string NameOf(const CardsOnThePage& page) { return fmt::format("Owned{}_Assists{}", page.owned, page.assists); }
void PrintTo(const CardsOnThePage& page, std::ostream* out) { *out << NameOf(page); }

class CardMenus : public Cards, public testing::WithParamInterface<CardsOnThePage> {};

TEST_P(CardMenus, NoneCoversAnotherCardOrLeavesThePage) {
  const CardsOnThePage fill = GetParam();
  std::vector<Vec2Int> cards;
  // The player owns 10001 from the start, so for owned = 9 this grants the eight cards 10002 to
  // 10009.
  for (int id = 10002; id < 10001 + fill.owned; ++id) cards.push_back({id, 1});
  Service().BatchAddCard(cards);
  for (int slot = 1; slot < Service().MaxAssistCardBitNum; ++slot) Service().AddUnlockedAssistCardBitNum();
  // The assists are 10006 onwards, and each has to be among the owned cards: with four they end at
  // 10009.
  for (int slot = 0; slot < fill.assists; ++slot) Set().AssistCardIDList.push_back(10006 + slot);
  OpenTab();
  UICardCenter& center = *UIBackpackInterface::KInstance()->uICardCenter;
  const float topBar = AreaOf(kTab + "View").max.y;
  const float dock = AreaOf("Lobby/Root/Dock").max.y;

  const std::vector<std::string> tiles = TilesWithCards();
  for (const std::string& picked : tiles) {
    // Tiles of cards not owned open the details and no menu. They are still checked below as tiles
    // that a menu could cover.
    if (picked.starts_with(kNotOwned)) continue;
    center.ScrollIntoView(game.At(picked));
    game.Advance(0.6s);
    Tap(picked);
    ASSERT_TRUE(Showing(kPicked + "/Actions")) << picked;
    const Area menu = AreaOf(kPicked + "/Actions");
    for (const std::string& other : tiles) {
      // Measured again for each pick, because scrolling moves the tiles.
      const Area tile = AreaOf(other);
      // Two areas overlap when they do so on both axes. Edges that merely touch do not count: a
      // menu ending at x = 300 leaves a tile starting at 300 uncovered.
      const bool covers =
          menu.min.x < tile.max.x && tile.min.x < menu.max.x && menu.min.y < tile.max.y && tile.min.y < menu.max.y;
      EXPECT_TRUE(other == picked || !covers) << picked << "'s menu covers " << other;
    }
    EXPECT_TRUE(menu.min.x >= 0 && menu.max.x <= Screen::kWidth && menu.min.y >= dock && menu.max.y <= topBar)
        << picked << "'s menu leaves the page";
    Tap(kPicked);
  }
}

// Four slots full and a second row of spare cards; three slots, and a card not owned under the spare ones.
INSTANTIATE_TEST_SUITE_P(Cards, CardMenus, testing::Values(CardsOnThePage{10, 4}, CardsOnThePage{9, 3}),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(Cards, AnAssistsNewsRisesClearOfTheFishsStand) {
  Service().BatchAddCard({{10002, 1}, {10003, 1}});
  OpenTab();
  const Area stand = AreaOf(kTab + "View/Page/Set/Showcase/Stand");
  constexpr float kReadable = 0.2f;  // alpha

  Tap(kSpare + "1");
  Tap(kPicked + "/Actions/Use");
  // Tapped without the usual wait, so that the news is watched from its first frame.
  game.Tap(kSlot + "1");
  int shown = 0;
  for (int frame = 0; frame < 150; ++frame) {
    game.Step();
    for (const auto& line : game.At(kTab + "News").FindAllBelow<FadeGroup>()) {
      // Lines too faint to read may pass over the stand.
      if (line->Alpha() < kReadable) continue;
      ++shown;
      const Rect& rect = *line->GetObject().Find<Rect>();
      EXPECT_LT(rect.LocalToScreen(rect.LocalArea().max).y, stand.min.y) << "frame " << frame;
    }
  }
  // Without this count the test would also pass if no news appeared.
  EXPECT_GT(shown, 0) << "the news was never shown";
}

TEST_F(Cards, PicturesOfTheSet) {
  game.Advance(1s);
  Screenshot("lobby");
  OpenTab();
  Screenshot("cards_new_player");
  Tap("Lobby/Root/Dock/Main/Button");
  Service().BatchAddCard({{10002, 1}, {10003, 40}, {10004, 1}, {10006, 2}, {10008, 1}, {10010, 1}});
  OpenTab();
  PutFirstSpareInto(kSlot + "1");
  Screenshot("cards");
  Tap(kTab + "View/Page/Set/Gains");
  Screenshot("cards_affixes");
  // The filled slot lists its one gain, and the slot still locked gives the reason instead.
  EXPECT_EQ(TextOf(kTab + "Affixes/Panel/View/Rows/Assist1/Gains/First"), "吞噬获得的修为提高20%");
  EXPECT_FALSE(Showing(kTab + "Affixes/Panel/View/Rows/Assist1/Gains/Second"));
  EXPECT_EQ(TextOf(kTab + "Affixes/Panel/View/Rows/Assist2/Reason"), "助战槽位未解锁！");
}

TEST_F(Cards, PicturesOfALevelUp) {
  Service().AddCard(10003, 40);
  Save().PlayerGoldsDataChange(5000);
  // One level below the one that unlocks a main affix, so the level-up has that line to show.
  Save().cardSaveData->FindCard(10003)->CardLv = 3;
  OpenTab();
  Tap(kSpare + "1");
  Screenshot("cards_picked");
  Tap(kPicked + "/Actions/LevelUp");
  Screenshot("cards_details");
  Tap(kDetails + "Tabs/Affixes");
  Screenshot("cards_details_affixes");
  Tap(kDetails + "Buttons/LevelUp");
  // Brings out all the lines before the picture is taken.
  game.Tap(kResult);
  Screenshot("cards_level_up");
  EXPECT_TRUE(Showing(kResult + "/Lines/MainAffix")) << "level 4 unlocks one";
}

TEST_F(Cards, PicturesOfTheWholeCollection) {
  Service().UnlockAllCard();
  OpenTab();
  // The finger moves up, which scrolls to the lower end of the collection.
  game.Drag({540, 300}, {540, 1500});
  game.Advance(2s);
  Screenshot("cards_all");
  // One of the ten cards is in battle, so the ninth spare tile is the last.
  Tap(kSpare + "9");
  Tap(kPicked + "/Actions/Use");
  Screenshot("cards_edit");
  EXPECT_TRUE(game.CanTap(kBattle)) << "the page scrolls back to the set";
}

}  // namespace
}  // namespace fathom

/*
 * Exercises CardLogicSystem on a small card catalogue written as YAML, with a save behind it:
 * ownership, level-ups, card sets and random draws. Launch plays one start of the game: it
 * restarts the stage, writes the catalogue, spawns the services that read it and loads the save.
 * The tests then change cards through the system and read back counts, soul power and logged
 * messages. The last test does without the small catalogue and checks that the shipped tables have
 * no gaps.
 */
#include "meta/cards/CardLogicSystem.h"

#include <gmock/gmock.h>

#include <set>

#include "meta/soul/SoulPowerSaveData.h"
#include "support/SaveServices.h"

namespace fathom {
namespace {

using enum QUALITY_TYPE;
using testing::ElementsAre;

// Several rows are sparse on purpose of the cases below. Card 2 has a single role row, at level 3,
// so it starts there and is already at its highest. Level rows stop at 2 for the default quality
// and at 1 for HIGH, and cards 3 to 5 have no role rows.
constexpr char kTables[] = R"(
InitialDefaultCardID: 1
defaultKunCardID: 5
kAllCardDataUnitList:
  - cardIniID: 1
    cardTargetRoleDataUnit: {cardTargetRoleValueUnits: [{lv: 1, HPValue: 100}, {lv: 2, HPValue: 120}]}
    cardCharacteristicUnit: {cardMainAffixs: [{affixUID: 71, affixUnLockLv: 2}]}
  - {cardIniID: 2, cardQualityType: QUALITY_TYPE_HIGH, cardUnlockLv: 1, cardTargetRoleDataUnit: {cardTargetRoleValueUnits: [{lv: 3}]}}
  - {cardIniID: 3, cardQualityType: QUALITY_TYPE_HIGH, cardUnlockLv: 2}
  - {cardIniID: 4, cardQualityType: QUALITY_TYPE_HIGH, cardUnlockLv: 3}
  - {cardIniID: 5, cardQualityType: QUALITY_TYPE_HIGH}
kAllCardLevelUPDataUnits:
  - {cardLv: 1, SoulPowerValue: 30, LvUpCardConsume: 2, LvUpCoinsConsume: 50}
  - {cardLv: 2, SoulPowerValue: 45}
  - {cardLv: 1, cardQualityType: QUALITY_TYPE_HIGH, SoulPowerValue: 100}
)";

/// 0 stands for an empty slot.
std::vector<int> IdsOf(const CardLogicSystem::Views& views) {
  std::vector<int> ids;
  for (const auto& view : views) ids.push_back(view ? view->MyCardUnitData->cardIniID : 0);
  return ids;
}

class Cards : public testing::Test {
 protected:
  void SetUp() override { Launch(); }

  // Tests call this again to start the game a second time and see what the save kept. The table
  // must be written before the services spawn, because their include reads it, and the card system
  // is fetched anew because the restart ends the one before.
  void Launch() {
    stage.Restart();
    stage.Write("tables/test_cards", kTables);
    SpawnSaveServices(stage, "{}", "!include tables/test_cards").LoadGameSaveData();
    cards = CardLogicSystem::Instance();
  }

  cGameSaveData& Save() const { return *SaveLoadData::LiveSave(); }
  // Also finds catalogue cards that are not owned, such as card 3 in the level test. The id must
  // be in the catalogue, since the result is dereferenced at once.
  CardLogicRunningInfo& Card(int id) const { return *cards->FindCardLogicRunningInfo(id); }

  Stage stage;
  Ref<CardLogicSystem> cards;
};

TEST_F(Cards, ANewGameOwnsTheStartingCardAndItsSoulPower) {
  EXPECT_THAT(IdsOf(*cards->GetHaveSavedCardRunningInfo()), ElementsAre(1));
  EXPECT_EQ(cards->GetCardNum(1), 1);
  EXPECT_EQ(Save().soulPowerSaveData->soulPowerValue, 30);
}

TEST_F(Cards, ANewCardStartsAtItsFirstLevelAndCopiesNeverGoBelowNone) {
  // Taking 5 from 3 copies is refused as a whole, so card 2 keeps 3, while 7 - 5 leaves card 3
  // with 2.
  cards->BatchAddCard({{2, 3}, {2, -5}, {3, 7}, {3, -5}, {99, 1}});

  Launch();
  EXPECT_EQ(std::pair(Card(2).CurrentCardLv(), Card(2).CardNum()), std::pair(3, 3));
  EXPECT_TRUE(Card(2).CardMaxLv());
  EXPECT_EQ(cards->GetCardNum(3), 2);
  // Card 1 adds 30 and card 3, HIGH at level 1, adds 100.
  EXPECT_EQ(cards->CurrentTotolSoulPower(), 130) << "card 2 has no level row";
  EXPECT_EQ(cards->GetCardLevelUpConsume(2), (Vec2Int{1, 1}));
  EXPECT_EQ(cards->GetCardLevelUpConsume(99), (Vec2Int{-1, -1}));
}

TEST_F(Cards, ALevelTakesBothCopiesAndGoldOrNeither) {
  constexpr int copies = 2, gold = 50;
  EXPECT_EQ(cards->GetCardLevelUpConsume(1), Vec2Int(copies, gold));
  // With one copy of the two needed, the gold alone buys nothing. After the second copy, a price
  // of 51 is one more than the purse holds. Neither refusal may take anything, or the paid call
  // below could not end at exactly 0 copies and 0 gold.
  Save().PlayerGoldsDataChange(50);
  EXPECT_FALSE(cards->CardLvUP(1, copies, gold));
  cards->AddCard(1, 1);
  EXPECT_FALSE(cards->CardLvUP(1, copies, gold + 1));
  EXPECT_FALSE(cards->CardLvUP(2, 0, 0)) << "not owned";
  EXPECT_EQ(Card(1).GetUnlockedMainAffixs(), std::vector<int>{});
  EXPECT_EQ(cards->CountAddSoulPowerValue(&Card(1)), 30);

  EXPECT_TRUE(cards->CardLvUP(1, copies, gold));

  EXPECT_EQ(std::pair(Card(1).CardNum(), Save().PlayerGoldsNum()), std::pair(0, 0));
  EXPECT_EQ(Card(1).GetUnlockedMainAffixs(), std::vector{71});
  EXPECT_EQ(Card(1).GetUnlockedAssociateAffixs(), std::nullopt);
  // The count is the gain over the level before, 45 - 30 = 15, whereas level 1 counted its full
  // 30.
  EXPECT_EQ(cards->CountAddSoulPowerValue(&Card(1)), 15);
  Card(1).OnInitCurrentRoleValueUnit();
  EXPECT_EQ(Card(1).RoleBaseValueUnit->HPValue, 120);
  Card(3).OnInitCurrentRoleValueUnit();
  EXPECT_EQ(stage.log.TakeErrors("角色基础数值初始化错误"), 1);
}

TEST_F(Cards, ACardCanLevelUpWithTheCopiesBelowItsHighestLevelWhateverTheGold) {
  EXPECT_FALSE(cards->CanLevelUp(1)) << "a copy short";
  cards->AddCard(1, 1);
  EXPECT_TRUE(cards->CanLevelUp(1)) << "with no gold";
  cards->AddCard(2, 5);
  EXPECT_FALSE(cards->CanLevelUp(2)) << "at its highest level";
  EXPECT_FALSE(cards->CanLevelUp(99));
}

TEST_F(Cards, AClearedSaveOwnsNoneOfTheOldCards) {
  cards->UnlockAllCard();
  SaveLoadData::kInstance()->ClearGameSaveData();
  EXPECT_THAT(IdsOf(*cards->GetHaveSavedCardRunningInfo()), ElementsAre(1));
  EXPECT_EQ(cards->GetCardNum(1), 1);
}

TEST_F(Cards, ASavedCardThatTheCatalogueLacksIsKept) {
  cards->MyCardSaveData()->AddNewCard(99, 4, 2);
  // The second start would show the loss if the first had dropped card 99 and saved without it.
  Launch();
  Launch();
  EXPECT_EQ(cards->MyCardSaveData()->FindCard(99)->CardNum, 4);
  EXPECT_EQ(cards->CurrentTotolSoulPower(), 30);
}

TEST_F(Cards, TheSetIsGroupedBySlotAndTheRestByOwnership) {
  cards->BatchAddCard({{4, 1}, {2, 1}});
  cards->AlterCardCombination(1, 0, {0, 2});

  auto groups = cards->GetCardLibrarySort(1);
  EXPECT_THAT(IdsOf(groups[CardLogicSystem::kInTheSet]), ElementsAre(0, 0, 2));
  EXPECT_THAT(IdsOf(groups[CardLogicSystem::kSpare]), ElementsAre(1, 4));
  EXPECT_THAT(IdsOf(groups[CardLogicSystem::kNotOwned]), ElementsAre(3, 5));
  // There is no set 7, so no card is taken out of the spare group.
  EXPECT_THAT(IdsOf(cards->GetCardLibrarySort(7)[CardLogicSystem::kSpare]), ElementsAre(1, 2, 4));
}

TEST_F(Cards, ASecondSetWithTheSameKeyAndAFifthAssistSlotAreRefused) {
  EXPECT_EQ(cards->AddNewCardCombination(1, 2), nullptr);
  EXPECT_EQ(stage.log.TakeErrors("卡组slotIndex重复   1"), 1);
  // One error in four calls means that the count starts at 1, grows to 4 and refuses the last
  // call.
  for (int i = 0; i < 4; ++i) cards->AddUnlockedAssistCardBitNum();
  EXPECT_EQ(cards->UnlockedAssistCardBitNum(), 4);
  EXPECT_EQ(stage.log.TakeErrors("坑位到上限了"), 1);
}

TEST_F(Cards, ADrawStaysWithinItsPoolOfUnlockedCards) {
  // At rank 2 the HIGH pool is cards 2 and 3, as card 4 unlocks at 3. A pool of 0 draws nothing, 1
  // repeats a single card 40 times, and 9 is cut to the two there are; 40 draws make it all but
  // certain that both turn up.
  for (const auto& [poolSize, kinds] : {std::pair{0, 0u}, {1, 1u}, {9, 2u}}) {
    const int before = cards->GetCardNum(2) + cards->GetCardNum(3);
    const auto drawn = cards->BatchDrawCards({2, {{QUALITY_TYPE_HIGH, 40}}, {{}, {.CardQualityAllot = poolSize}}});

    std::set<int> ids;
    for (const CardDataUnit* card : drawn) ids.insert(card->cardIniID);
    EXPECT_EQ(ids.size(), kinds);
    EXPECT_EQ(cards->GetCardNum(2) + cards->GetCardNum(3) - before, poolSize > 0 ? 40 : 0);
  }
  EXPECT_EQ(cards->GetNotSameCardDatasBy(2, QUALITY_TYPE_HIGH, 9).size(), 2u);
}

TEST_F(Cards, ADrawSavesUnlessItStopsAtAQualityWithoutAnAllotment) {
  const int saves = stage.log.Count("Save Finished");
  const ForGetCardUnit common{QUALITY_TYPE_COMMON, 2}, rare{QUALITY_TYPE_RARE, 2};
  // Allotments are indexed by quality and only the first is given. The first entry yields 2 cards,
  // the rare one ends the draw, and the last entry is not reached.
  EXPECT_EQ(cards->BatchDrawCards({1, {common, rare, common}, {{1}}}).size(), 2u);
  EXPECT_EQ(stage.log.Count("Save Finished"), saves);
  cards->BatchDrawCards({1, {common}, {{1}}});
  EXPECT_EQ(stage.log.Count("Save Finished"), saves + 1);
}

TEST(ShippedCards, EveryLevelHasItsRowsAndTheFirstEggCanDrawEveryQuality) {
  Stage stage;
  SpawnSaveServices(stage);
  const CardLogicSystem& cards = *CardLogicSystem::Instance();
  const CardLogicSystem::Cards all = cards.GetCouldUnlockCards(99).value();
  for (const CardDataUnit* row : all) {
    SCOPED_TRACE(row->cardIniID);
    const auto card = cards.FindCardLogicRunningInfo(row->cardIniID);
    EXPECT_FALSE(card->AllMainAffixs().empty() || card->AllAssociateAffixs().empty());
    EXPECT_FALSE(cards.GetCardDatasByRankAndType2(1, row->cardQualityType)->empty());
    for (int lv = card->GetCardInitLv(); lv <= card->GetCardMaxLv(); ++lv) {
      EXPECT_NE(card->FindCardTargetRoleValueUnit(lv), nullptr) << lv;
      EXPECT_NE(cards.GetCardLevelUPDataUnitByLvAndType(lv, row->cardQualityType), nullptr) << lv;
    }
  }
}

}  // namespace
}  // namespace fathom

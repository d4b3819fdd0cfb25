/*
 * Exercises the save records: it decodes sample files or builds records by hand, changes them, and
 * compares the outcome with expected values. Much of it turns on cGameSaveData::FixSelf, which has
 * to fill in missing sub-records and mend unplayable card sets, yet leave a playable save byte for
 * byte as it was. The tests of the card repair check the Stage's log along with the data, so a
 * surplus message fails them as surely as a wrong card. Other tests pin the limits of single
 * records, such as caps, saturation, duplicate ids and day changes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "SampleSaves.h"
#include "app/save/Balance.h"
#include "app/save/GoldsUnitData.h"
#include "app/save/SaveBody.h"
#include "app/save/StuffThingData.h"
#include "app/save/cGameSaveData.h"
#include "combat/drops/LongJingUnit.h"
#include "foundation/utilities/TimeSystemHelper.h"
#include "meta/cards/CardSaveData.h"
#include "meta/eggs/DanLvData.h"
#include "meta/eggs/DanSaveData.h"
#include "meta/items/ItemSaveData.h"
#include "meta/soul/SoulPowerSaveData.h"
#include "platform/storage/Gzip.h"
#include "sdk/analytics/VarunelGameStart.h"
#include "support/SaveServices.h"
#include "support/Stage.h"
#include "ui/settlement/MainRoleThroughData.h"

namespace fathom {
namespace {

// Walks a record tree through its layout and gathers the address of each record, from single
// children as well as list elements. Null children are skipped, so an absent sub-record counts for
// nothing. Because the set is keyed by address, a record reachable from two saves is counted once,
// which is what exposes sharing.
void CollectRecords(Record* record, std::set<Record*>& found) {
  if (!record) return;
  found.insert(record);
  for (const RecordField& field : record->Layout().fields) {
    if (const auto* child = std::get_if<ChildField>(&field.place)) CollectRecords(child->child, found);
    if (const auto* list = std::get_if<ListField>(&field.place)) {
      for (const auto& element : list->elements) CollectRecords(element.get(), found);
    }
  }
}

// Equal encodings show that the copy is complete, and the address count shows that it is deep. If
// one sub-record were shared, the second walk would add one address too few and the total would
// fall short of twice the first.
TEST(SaveRecords, TheWritersCopyHoldsEverythingAndSharesNothing) {
  const auto save = DecodeSave(SampleFile("save-v10.sav"), {});
  const auto copy = cGameSaveData::CreateBySrc(*save);

  EXPECT_EQ(EncodeSave(*copy, {}), EncodeSave(*save, {}));
  std::set<Record*> records;
  CollectRecords(save.get(), records);
  // Taken before the copy's records join the same set; afterwards the size of one save could no
  // longer be told apart.
  const size_t inOneSave = records.size();
  CollectRecords(copy.get(), records);
  EXPECT_EQ(records.size(), 2 * inOneSave);
}

// A change below zero is refused whole and leaves the balance alone, while one above the cap is
// accepted and cut to 1,000,000,000. The extreme values guard the arithmetic: 999,999,990 +
// INT_MAX is 3,147,483,637, which doesn't fit in an int, and INT_MIN has no positive counterpart
// to compare the balance with.
TEST(SaveRecords, BothCurrenciesRefuseAnOverdraftAndStopAtTheCap) {
  const struct {
    int balance, change;
    bool accepted;
    int after;
  } cases[] = {{5, -6, false, 5},
               {10, -10, true, 0},
               {5, INT_MIN, false, 5},
               {999'999'990, 20, true, 1'000'000'000},
               {999'999'990, INT_MAX, true, 1'000'000'000}};
  for (const auto& c : cases) {
    cGameSaveData save;
    save.InitPlayerGoldsData();
    save.InitPlayerLongJingData();
    // The starting balance is itself booked as a change, so the cases rely on a fresh currency
    // record holding 0.
    save.PlayerGoldsDataChange(c.balance);
    save.PlayerLongJingDataChange(c.balance);

    EXPECT_EQ(save.PlayerGoldsDataChange(c.change), c.accepted);
    EXPECT_EQ(save.PlayerLongJingDataChange(c.change), c.accepted);
    EXPECT_EQ(save.PlayerGoldsNum(), c.after);
    EXPECT_EQ(save.PlayerLongJingNum(), c.after);
  }
}

// Without sub-records, counting does nothing, changes are refused and queries give 0 or false, so
// callers need no null checks of their own. After FixSelf the same calls take effect: the
// settlement count goes from 0 to 1, because the call made before the fix-up left no trace.
TEST(SaveRecords, MissingSubRecordsAreNeutralUntilTheFixUpGivesThemANewPlayers) {
  cGameSaveData save;
  save.AddPlayerEnterSettlementCount();
  EXPECT_FALSE(save.PlayerGoldsDataChange(1) || save.PlayerLongJingDataChange(1) || save.IfMaxRank(1));
  EXPECT_EQ(save.LvHP(), 0);
  EXPECT_EQ(save.PlayerEnterSettlementCount(), 0);

  save.iSaveVerison = 10;
  save.FixSelf();
  EXPECT_TRUE(save.danLvData && save.playerGoldsUnitData && save.playerLongJingUnitData && save.playerThroughData &&
              save.itemSaveData && save.danSaveData && save.cardSaveData && save.soulPowerSaveData &&
              save.stuffSaveData && save.kAdvaseRawardSave && save.kVarunelGameStart);
  // A created record has to say that no rank was reached yet, as rank 0 is a real result that a
  // first run may achieve.
  EXPECT_EQ(save.playerThroughData->MaxRank, MainRoleThroughData::kNoRank);
  save.AddPlayerEnterSettlementCount();
  EXPECT_EQ(save.PlayerEnterSettlementCount(), 1);
  EXPECT_TRUE(save.PlayerGoldsDataChange(1));
}

constexpr int kKun = 10001, kFrog = 10002, kUnknown = 99999;  // the first to start with, the second in the tables

// Each case edits the cards of a new player, runs FixSelf and checks the owned cards, the selected
// set, its battle card, its assists and the log. The replacement fighter is the first owned card
// that the game knows and that isn't already an assist; if there is no such card, an assist is
// promoted.
TEST(SaveRecords, TheRepairLeavesAFishToFightWithAndAPlayableSetAsItIs) {
  using Set = GoToWarCardCombinationSaveUnit;
  const struct {
    const char* save;
    std::function<void(CardSaveData&)> edit;
    std::vector<int> cards;
    int selected, battleCard;
    std::vector<int> assists;
    std::vector<const char*> said;  // each said once, and nothing else about the repair
  } cases[] = {
      {"a new player's", [](CardSaveData&) {}, {kKun}, 1, kKun, {}, {}},
      {"one whose battle card was taken off",
       [](CardSaveData& c) { c.FindCardCombination(1)->mainCardID = 0; },
       {kKun},
       1,
       0,
       {},
       {}},
      {"one without cards whose set has no battle card, as the card screen leaves it",
       [](CardSaveData& c) {
         c.kAllSaveCardList.clear();
         c.FindCardCombination(1)->mainCardID = 0;
       },
       {kKun},
       1,
       kKun,
       {},
       {"now holds the starting card 10001", "battle set 1 had no battle card; card 10001 fights"}},
      {"one without cards whose set still names the starting card",
       [](CardSaveData& c) { c.kAllSaveCardList.clear(); },
       {kKun},
       1,
       kKun,
       {},
       {"held no card that the game knows, and now holds the starting card 10001"}},
      {"one fighting with a card not owned",
       [](CardSaveData& c) { c.FindCardCombination(1)->mainCardID = kFrog; },
       {kKun},
       1,
       kKun,
       {},
       {"battle card 10002 is not one the player owns; card 10001 fights instead"}},
      {"one with a second set selected",
       [](CardSaveData& c) {
         // The new card has to be owned for the second set to count as playable; the case then
         // expects no change and no message.
         c.AddNewCard(kFrog, 1, 1);
         c.AddNewCardCombination(std::make_shared<Set>(2, kFrog, std::vector{kKun}));
         c.currentSelectedCardCombinationIndex = 2;
       },
       {kKun, kFrog},
       2,
       kFrog,
       {kKun},
       {}},
      {"one whose battle card is unknown",
       [](CardSaveData& c) {
         // Inserted at the front, so the frog is the first owned card and becomes the fighter
         // ahead of the starting card.
         c.kAllSaveCardList.insert(c.kAllSaveCardList.begin(), std::make_shared<CardSaveUnit>(kFrog, 3, 0));
         c.FindCardCombination(1)->mainCardID = -1;
       },
       {kFrog, kKun},
       1,
       kFrog,
       {},
       {"battle card -1 is no card of the game; card 10002 fights instead"}},
      {"one whose unknown battle card would take the place of an assist",
       [](CardSaveData& c) {
         c.kAllSaveCardList.insert(c.kAllSaveCardList.begin(), std::make_shared<CardSaveUnit>(kFrog, 3, 0));
         c.FindCardCombination(1)->mainCardID = kUnknown;
         // The frog is again first in the list, but it already assists, so the repair passes over
         // it and picks 10001. Compare the case above, where the frog was free.
         c.FindCardCombination(1)->AssistCardIDList = {kFrog};
       },
       {kFrog, kKun},
       1,
       kKun,
       {kFrog},
       {"card 10001 fights instead"}},
      {"one whose only card is an assist",
       [](CardSaveData& c) {
         c.FindCardCombination(1)->mainCardID = kFrog;
         // The only owned card has to leave the assists to fight. Its place becomes 0 instead of
         // being removed, so the list keeps its length, and the unknown assist before it stays as
         // it is.
         c.FindCardCombination(1)->AssistCardIDList = {kUnknown, kKun};
       },
       {kKun},
       1,
       kKun,
       {kUnknown, 0},
       {"card 10001 fights instead, and leaves the assists"}},
      {"one holding only a card that the game doesn't know",
       [](CardSaveData& c) {
         // The unknown card is kept, since it may not be thrown away just because the tables lack
         // it, but it doesn't count as a card to fight with; the starting card is added behind it.
         // The null entry checks that the repair copes with gaps in the list.
         c.kAllSaveCardList = {nullptr, std::make_shared<CardSaveUnit>(kUnknown, 1, 1)};
         c.FindCardCombination(1)->mainCardID = kUnknown;
       },
       {kUnknown, kKun},
       1,
       kKun,
       {},
       {"now holds the starting card 10001", "battle card 99999 is no card of the game; card 10001 fights instead"}},
      {"one selecting a set that it lacks",
       [](CardSaveData& c) {
         // The only set now has number 3, so the selection has to fall back to a set that exists
         // and not simply to number 1.
         c.FindCardCombination(1)->slotIndex = 3;
         c.currentSelectedCardCombinationIndex = 7;
       },
       {kKun},
       3,
       kKun,
       {},
       {"selected battle set 7, which it lacks; set 3 is selected instead"}},
      {"one without a set",
       [](CardSaveData& c) {
         // The list holds only a null, so there is no set to fall back to and the repair has to
         // create set 1 with the starting card.
         c.kGoToWarCardCombinationSaveUnits = {nullptr};
         c.currentSelectedCardCombinationIndex = -1;
       },
       {kKun},
       1,
       kKun,
       {},
       {"selected battle set -1, which it lacks; set 1 is selected instead"}},
  };
  Stage stage;
  SpawnSaveServices(stage);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.save);
    cGameSaveData save;
    save.InitCardSaveData();
    c.edit(*save.cardSaveData);
    // The stage and its log are shared by all cases, so messages are counted as differences from
    // before the repair.
    const int warnedBefore = stage.log.Count("The save");
    std::vector<int> saidBefore;
    for (const char* text : c.said) saidBefore.push_back(stage.log.Count(text));
    save.FixSelf();

    const CardSaveData& cards = *save.cardSaveData;
    std::vector<int> owned;
    for (const auto& card : cards.kAllSaveCardList) {
      if (card) owned.push_back(card->CardIniID);
    }
    EXPECT_EQ(owned, c.cards);
    EXPECT_EQ(cards.currentSelectedCardCombinationIndex, c.selected);
    const auto set = cards.FindCardCombination(c.selected);
    // Stops the whole test, since the next lines dereference the set.
    ASSERT_TRUE(set);
    EXPECT_EQ(set->mainCardID, c.battleCard);
    EXPECT_EQ(set->AssistCardIDList, c.assists);
    for (size_t i = 0; i < c.said.size(); ++i) EXPECT_EQ(stage.log.Count(c.said[i]) - saidBefore[i], 1) << c.said[i];
    // Ties the total of repair messages to the length of the expected list, so a message that no
    // case names fails here even if the named ones were all found.
    EXPECT_EQ(stage.log.Count("The save") - warnedBefore, std::ssize(c.said));
  }
}

// Neither JSON nor gzip, so comparisons see the bytes of the body itself.
constexpr SaveEncoding kPlain{.json = false, .gzip = false};

/// The body of the save before the repair and after it.
std::pair<Bytes, Bytes> Repaired(cGameSaveData& save) {
  // Must be encoded first, because FixSelf changes the save in place.
  Bytes before = EncodeSave(save, kPlain);
  save.FixSelf();
  return {std::move(before), EncodeSave(save, kPlain)};
}

// Saves that need no mending have to pass through the repair unchanged: a current sample, an older
// one apart from the sub-records it lacked, a new game, and one pushed to the ends of its ranges.
// Running Repaired on a save that was just fixed also shows that a second repair does nothing.
TEST(SaveRecords, TheRepairLeavesASaveThatAGameCouldWriteByteForByte) {
  Stage stage;
  // Without the card service, whose tables know none of their cards.
  const auto newer = DecodeSave(SampleFile("save-v10.sav"), {});
  const auto [read, repaired] = Repaired(*newer);
  EXPECT_EQ(read, repaired) << "save-v10";
  const auto older = DecodeSave(SampleFile("save-v9.sav"), {});
  older->FixSelf();
  EXPECT_EQ(stage.log.TakeErrors("塞入初始卡错误"), 1);
  // Setting these seven sub-records back to null takes away what FixSelf added to the older save.
  // If the bytes still differ from the sample, the repair touched something that the file did
  // hold.
  older->itemSaveData = nullptr;
  older->danSaveData = nullptr;
  older->cardSaveData = nullptr;
  older->soulPowerSaveData = nullptr;
  older->stuffSaveData = nullptr;
  older->kAdvaseRawardSave = nullptr;
  older->kVarunelGameStart = nullptr;
  EXPECT_EQ(EncodeSave(*older, kPlain), Gunzip(SampleFile("save-v9.sav"))) << "save-v9";

  SpawnSaveServices(stage);
  cGameSaveData save;
  save.FixSelf();
  const auto [created, repairedAgain] = Repaired(save);
  EXPECT_EQ(created, repairedAgain) << "a new game's";

  // Each value that the repair mends at an end of its range, and ids that no table knows.
  save.playerGoldsUnitData->playerGoldsNum = kMaxCurrency;
  save.playerLongJingUnitData->playerLongJingNum = 0;
  CardSaveData& cards = *save.cardSaveData;
  // A card with a count of 0 is still an owned card, and so still fit to fight.
  cards.FindCard(kKun)->CardNum = 0;
  cards.AddNewCard(kUnknown, INT_MAX, 1);
  cards.unlockedAssistCardBitNum = 4;
  // Empty places, repeated zeros, an unknown card and one that isn't owned are all tolerated among
  // the assists.
  cards.FindCardCombination(CardSaveData::kFirstSet)->AssistCardIDList = {0, kUnknown, 0, kFrog};
  // Set 2 isn't the selected one, so its unknown battle card stays. In the table of the previous
  // test, the same card in the selected set is replaced.
  cards.AddNewCardCombination(std::make_shared<GoToWarCardCombinationSaveUnit>(2, kUnknown));
  for (int sid = 1; sid <= 6; ++sid) {
    DanSaveUnit egg;
    egg.danSID = sid;
    // The sixth egg has an id that no table knows, and has to survive along with the other five.
    egg.danIniID = sid == 6 ? kUnknown : 11;
    save.danSaveData->Add(egg);
  }
  save.itemSaveData->AddSaveItem(101, 1);
  save.itemSaveData->AddSaveItem(kUnknown, INT_MAX);
  const auto [edited, repairedEdits] = Repaired(save);
  EXPECT_EQ(edited, repairedEdits) << "one with every value at an end of its range";
  // Covers everything logged on this stage, including the repair of the older sample.
  EXPECT_EQ(stage.log.Count("The save"), 0);
}

// The text has to be a whole number in range or it counts for nothing: "12x" isn't read as 12. The
// fifth text fits in 64 bits and is refused all the same, so the upper bound lies below that of
// the integer type; the sixth doesn't even fit.
TEST(SaveRecords, ATimeTextThatIsNoTickCountGivesTheMinimum) {
  cGameSaveData save;
  for (const char* text : {"", "soon", "12x", "-5", "3155378976000000000", "99999999999999999999"}) {
    save.strLastSaveTime = text;
    EXPECT_EQ(save.GetLastSaveTime().ticks, 0) << text;
  }
  save.strLastSaveTime = "638700001379662799";
  EXPECT_EQ(save.GetLastSaveTime().ticks, 638700001379662799);
}

// Each IfMax call also stores the value when it wins, which is why the same rank 0 succeeds once
// and then fails as a tie. NAN compares false with everything and must not become the record. The
// repair value lies beyond 32 bits, so a narrowed parameter would show.
TEST(SaveRecords, OnlyAStrictlyBetterRunIsKept) {
  cGameSaveData save;
  save.InitPlayerThroughData();
  EXPECT_TRUE(save.IfMaxRank(0));
  EXPECT_FALSE(save.IfMaxRank(0));
  EXPECT_FALSE(save.IfMaxAliveTime(NAN));
  EXPECT_TRUE(save.IfMaxRepair(1LL << 40));
}

// With no interrupted step noted, the repair leaves the last finished step at 610. Once 615 is
// noted, the repair moves it there.
TEST(SaveRecords, TheTutorialResumesOnlyFromARealStep) {
  StuffThingData stuff;
  stuff.SetFreshGuidingLastFinished(610, 0);
  stuff.DoRepairGuidingID();
  EXPECT_EQ(stuff.iFreshGuidingStepFinished, 610);
  stuff.JustSetFixFreshGuidingStepIDWhenQuitWhileDOing(615);
  stuff.DoRepairGuidingID();
  EXPECT_EQ(stuff.iFreshGuidingStepFinished, 615);
}

// Adding -5 to a stack of 3 stops at 0 and leaves the stack in memory, whereas cutting 2 from 2
// removes it, so a second cut finds nothing. Adding INT_MAX to 1 saturates.
TEST(SaveRecords, ACutRemovesAnEmptiedStackWhileANegativeAddOnlyKeepsItOutOfTheFile) {
  ItemSaveData bag;
  bag.AddSaveItem(1, 3);
  bag.AddSaveItem(2, 2);
  bag.AddSaveItem(3, 1);
  bag.ClearNewSaveItemSign(3);

  EXPECT_EQ(bag.AddSaveItem(1, -5)->itemNum, 0);
  EXPECT_EQ(bag.CutSaveItem(2, 2)->itemNum, 0);
  EXPECT_EQ(bag.CutSaveItem(2, 1), nullptr);
  EXPECT_EQ(bag.AddSaveItem(3, INT_MAX)->itemNum, INT_MAX);

  EXPECT_TRUE(bag.IfNewSaveItem(1));
  // Adding to a stack whose sign was cleared doesn't mark it as new again.
  EXPECT_FALSE(bag.IfNewSaveItem(3));
  EXPECT_EQ(bag.kAllSaveItems.size(), 2u);
  // In memory items 1 and 3 remain, but the copy made by InstanceOnSelf leaves out the empty stack
  // 1.
  EXPECT_EQ(bag.InstanceOnSelf()->kAllSaveItems.size(), 1u);
}

TEST(SaveRecords, EggsKeepTheirOrderAndIncubateOnTheWallClock) {
  Stage stage;
  DanSaveData eggs;
  DanSaveUnit egg;
  egg.startIncubationTime = 99;
  // The unit's own id serves as the loop counter. Add resets the start time, so the 99 set above
  // must not come through.
  for (egg.danSID = 1; egg.danSID <= 3; ++egg.danSID) EXPECT_EQ(eggs.Add(egg)->startIncubationTime, 0);
  // An id already in the list is refused with a null result.
  EXPECT_EQ(eggs.Add(*eggs.FindDanSaveUnit(2)), nullptr);
  EXPECT_TRUE(eggs.Delete(2));

  EXPECT_TRUE(eggs.StartIncubation(3)->bStartIncubation);
  EXPECT_TRUE(eggs.ExpediteOpenDan(3, 1800));
  // With egg 2 deleted, egg 3 has moved up to index 1. Expediting by 1800 s moves the start back
  // by 1800 × 10,000,000 = 18,000,000,000 ticks.
  EXPECT_EQ(eggs.kAllGetedDan.at(1)->startIncubationTime, TimeSystemHelper::GetCurrentNowlongTime() - 18'000'000'000);
  EXPECT_FALSE(eggs.ExpediteOpenDan(2, 1800));
  EXPECT_EQ(stage.log.TakeErrors("没有此蛋的存档"), 1);

  const DanLvUpDataUnit row{.Lv = 2};
  EXPECT_FALSE(DanLvData().DanLvUp(&row)) << "there is no lobby";
}

// The second award gives 0.25 and not a sum of 0.35, and a type of ATTRIBUTES_NULL changes
// nothing.
TEST(SaveRecords, AnExperienceAwardReplacesTheOneBefore) {
  SoulPowerSaveData soul;
  soul.SourSystemValueUp(ATTRIBUTESUP_TYPE::ATTRIBUTES_EXPUP, 0.1f);
  soul.SourSystemValueUp(ATTRIBUTESUP_TYPE::ATTRIBUTES_EXPUP, 0.25f);
  soul.SourSystemValueUp(ATTRIBUTESUP_TYPE::ATTRIBUTES_NULL, 9);
  EXPECT_EQ(soul.sourSystemValue->LvExp, 0.25f);
}

TEST(SaveRecords, LaunchesAreCountedByCalendarDay) {
  Stage stage;  // at noon
  VarunelGameStart launches;
  // The shifts add up. From noon, 11 hours lead to 23:00 on the same day, and 2 more to 01:00 on
  // the next, so the daily count restarts. A gap of 30 days adds just one day, and setting the
  // clock back 5 days counts as another launch of the current day.
  const struct {
    double hoursLater;
    int days, today;
  } cases[] = {{0, 1, 1}, {11, 1, 2}, {2, 2, 1}, {30 * 24, 3, 1}, {-5 * 24, 3, 2}};
  for (const auto& c : cases) {
    stage.clock.ShiftWallClock(c.hoursLater * 3600);
    launches.GameStart();
    EXPECT_EQ(std::pair(launches.startDays, launches.perDayStartTimes), std::pair(c.days, c.today));
  }
  EXPECT_EQ(launches.startTimes, 5);
}

}  // namespace
}  // namespace fathom

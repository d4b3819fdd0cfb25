/*
 * Rewrites the save that a game left on disk, launches again and plays on, to show that missing,
 * impossible or extreme content still loads and is written back well formed.
 * RelaunchOnRewrittenSave is the common path: it decodes the file, passes the record to the test's
 * edit and writes the bytes that the edit returns, so an edit can choose the encoding or change
 * the encoded text as well. PlayARunToTheSettlementAndBack then takes the loaded values through a
 * run. The last test puts a pipe in place of a file instead.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>

#include "app/GameSceneManager.h"
#include "app/save/GoldsUnitData.h"
#include "app/save/SaveBody.h"
#include "app/save/SaveLoadData.h"
#include "app/save/cGameSaveData.h"
#include "combat/drops/LongJingUnit.h"
#include "meta/cards/CardSaveData.h"
#include "meta/eggs/DanSaveData.h"
#include "meta/items/ItemSaveData.h"
#include "platform/storage/Files.h"
#include "roles/player/MainRoleManager.h"
#include "sdk/analytics/VarunelGameStart.h"
#include "support/Game.h"
#include "support/Screenshot.h"
#include "ui/settlement/MainRoleThroughData.h"

namespace fathom {
namespace {

constexpr SaveEncoding kJson{.json = true, .gzip = false};
constexpr int kShell = 101;                 // an item in the drop table
constexpr int kKun = 10001, kFrog = 10002;  // the starting card, and another
constexpr int kEggKind = 11;

std::string SavePath(const Game& game) { return game.DataFolder() + "/GameRXDataThreadSave.sav"; }

// Takes whichever encoding the file is in, so callers needn't know whether a test or the game
// wrote it last.
std::shared_ptr<cGameSaveData> OnDisk(const Game& game) {
  return DecodeSaveInAnyEncoding(ReadFile(SavePath(game)), {});
}

/// Quits, rewrites the save that the game left on disk, and launches again on what was written.
void RelaunchOnRewrittenSave(Game& game, const std::function<Bytes(cGameSaveData&)>& rewrite) {
  // Quitting comes first, so that the file is final when it is read and the old session can't
  // write over the new bytes.
  game.Quit();
  WriteFile(SavePath(game), rewrite(*OnDisk(game)));
  game.Relaunch();
}

// The sub-records are listed by hand, so a new one has to be added here to be covered.
bool HasEverySubRecord(const cGameSaveData& save) {
  return save.danLvData && save.playerGoldsUnitData && save.playerLongJingUnitData && save.playerThroughData &&
         save.itemSaveData && save.danSaveData && save.cardSaveData && save.soulPowerSaveData && save.stuffSaveData &&
         save.kAdvaseRawardSave && save.kVarunelGameStart;
}

/// Gives up a run and goes back to the lobby, as a player who doesn't wait for the egg.
void PlayARunToTheSettlementAndBack(Game& game, const std::string& shot = "") {
  game.StartRun();
  game.Advance(0.5s);
  game.Tap("UIHUD/Root/Pause");
  game.Tap("UIOnPause/Root/Panel/GiveUp");
  // ASSERT_TRUE leaves only this helper, not the test that called it, so a caller goes on after a
  // failure here.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.At("UISettlement").IsActive(); }, 12s));
  game.TapAt({540, 60});
  game.Advance(1s);
  if (!shot.empty()) Screenshot(shot);
  game.Tap("UISettlement/Root/Panel/Buttons/Return");
  game.Advance(0.5s);
  EXPECT_EQ(GameSceneManager::kInstance()->CurrentSceneIndex(), 2);
}

TEST(DamagedSave, ASaveThatLacksSubRecordsPlaysThroughARunAndIsWrittenWhole) {
  const struct {
    const char* lacking;
    std::function<Bytes(cGameSaveData&)> edit;
  } cases[] = {
      {"the run record, in JSON",
       [](cGameSaveData& save) {
         save.playerThroughData = nullptr;
         // With the pointer null, the encoder writes the name with a null. Cutting that piece out
         // of the text leaves a save in which the field doesn't occur at all, which is another
         // case for the loader than a null. The search relies on compact JSON and on a field that
         // isn't the last of its object, because the comma goes with it.
         std::string text = TextOf(EncodeSave(save, kJson));
         const std::string_view null = "\"playerThroughData\":null,";
         text.erase(text.find(null), null.size());
         return BytesOf(text);
       }},
      {"the four oldest, as nulls in the binary stream",
       [](cGameSaveData& save) {
         save.danLvData = nullptr;
         save.playerGoldsUnitData = nullptr;
         save.playerLongJingUnitData = nullptr;
         save.playerThroughData = nullptr;
         return EncodeSave(save, {});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lacking);
    Game game;
    game.Launch();
    RelaunchOnRewrittenSave(game, c.edit);
    // The gaps have to be filled by the load itself, before a run gets to use the records.
    EXPECT_TRUE(HasEverySubRecord(*SaveLoadData::LiveSave()));
    // Since c refers into the array, its distance from the start is the number of the case: 0 for
    // the first, 1 for the second.
    PlayARunToTheSettlementAndBack(game, fmt::format("settlement-of-a-save-without-{}", &c - cases));
    game.Quit();

    const auto written = OnDisk(game);
    ASSERT_TRUE(written);
    EXPECT_TRUE(HasEverySubRecord(*written));
    // The first launch played no run, so the one settlement counted is that of the run above.
    EXPECT_EQ(written->PlayerEnterSettlementCount(), 1);
    EXPECT_EQ(written->playerThroughData->MaxRank, -1);
  }
}

TEST(DamagedSave, ASaveThatLeavesNoFishToFightWithStillStartsARun) {
  constexpr int kStartingCard = kKun;
  const struct {
    const char* damage;
    std::function<void(CardSaveData&)> edit;
  } cases[] = {
      {"no cards and no sets",
       [](CardSaveData& cards) {
         cards.kAllSaveCardList.clear();
         cards.kGoToWarCardCombinationSaveUnits.clear();
       }},
      {"no cards, and the set that the card screen makes without a battle card",
       [](CardSaveData& cards) {
         cards.kAllSaveCardList.clear();
         // Here the set itself survives and only its battle card is gone, unlike the case above,
         // where there is no set to look in.
         cards.kGoToWarCardCombinationSaveUnits[0]->mainCardID = 0;
       }},
      {"a battle card that isn't there",
       [](CardSaveData& cards) { cards.kGoToWarCardCombinationSaveUnits[0]->mainCardID = -1; }},
      {"a set below the first", [](CardSaveData& cards) { cards.currentSelectedCardCombinationIndex = -1; }},
      {"a set beyond the last", [](CardSaveData& cards) { cards.currentSelectedCardCombinationIndex = 2; }},
  };
  for (const auto& c : cases) {
    // Five kinds of damage in two encodings make ten rewritten saves, each loaded by a game of its
    // own.
    for (const SaveEncoding encoding : {kJson, SaveEncoding{}}) {
      SCOPED_TRACE(fmt::format("{}, in {}", c.damage, encoding.json ? "JSON" : "the binary stream"));
      Game game;
      game.Launch();
      RelaunchOnRewrittenSave(game, [&](cGameSaveData& save) {
        c.edit(*save.cardSaveData);
        return EncodeSave(save, encoding);
      });
      if (encoding.json) Screenshot(fmt::format("lobby-of-a-save-that-left-no-fish-{}", &c - cases));
      // A held tap in one encoding, and a click within one frame in the other.
      if (encoding.json) {
        game.Tap("Lobby/Root/Main/Start");
      } else {
        game.Click("Lobby/Root/Main/Start");
      }
      const bool started = game.AdvanceUntil([] {
        return GameSceneManager::kInstance()->CurrentSceneIndex() ==
               GameSceneManager::FirstSwitchSceneGameCoreSceneIndex;
      });
      // Skips to the next combination instead of ending the test, so one save that starts no run
      // doesn't hide the results of the others.
      if (!started) {
        ADD_FAILURE() << "出战 started no run";
        continue;
      }
      // Whatever was lost, the run falls back on the starting card.
      EXPECT_EQ(MainRoleManager::KInstance()->ShouldActivatedMainRoleTemplateID(), kStartingCard);
      game.Quit();

      // The fallback must also reach the disk: the selected index has to lead to a set that
      // exists, and that set to a card the player owns.
      const auto cards = OnDisk(game)->cardSaveData;
      ASSERT_TRUE(cards->FindCard(kStartingCard));
      const auto set = cards->FindCardCombination(cards->currentSelectedCardCombinationIndex);
      ASSERT_TRUE(set);
      EXPECT_EQ(set->mainCardID, kStartingCard);
    }
  }
}

/// Puts every number of the save at one end of its range, except the ids that lead into the game's tables (a card's
/// level among them), and sets every flag, so that each egg counts as started with its stamp at that end.
void PushToTheEnd(Record& record, bool highest) {
  static const std::set<std::string_view> ids = {"CardIniID",        "CardLv",    "mainCardID",
                                                 "AssistCardIDList", "slotIndex", "currentSelectedCardCombinationIndex",
                                                 "itemSID",          "danSID",    "danIniID"};
  // The pointer only tells the type, and its target isn't read. For the low end it takes lowest(),
  // because min() of a floating type is the smallest positive number, not the most negative one.
  const auto end = [highest]<class T>(T*) {
    return highest ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
  };
  for (const RecordField& field : record.Layout().fields) {
    // The names are compared at each depth of the record tree, so an id keeps its value inside
    // children and list elements too.
    if (ids.contains(field.name)) continue;
    // Chooses by the kind of place: children and list elements are entered in turn, with absent
    // children passed over, and lists of ints are filled number by number. Flags become true
    // whichever end is asked for, and strings stay as they are. The last branch takes what remains
    // for a pointer to a number, so a new kind of place needs a branch before it.
    std::visit(
        [&]<class Place>(const Place& place) {
          if constexpr (std::is_same_v<Place, ChildField>) {
            if (place.child) PushToTheEnd(*place.child, highest);
          } else if constexpr (std::is_same_v<Place, ListField>) {
            for (const auto& element : place.elements) PushToTheEnd(*element, highest);
          } else if constexpr (std::is_same_v<Place, std::vector<int>*>) {
            for (int& value : *place) value = end(&value);
          } else if constexpr (std::is_same_v<Place, bool*>) {
            *place = true;
          } else if constexpr (!std::is_same_v<Place, std::string*>) {
            *place = end(place);
          }
        },
        field.place);
  }
}

TEST(DamagedSave, NumbersAtTheEndsOfTheirRangeLoadAndPlayThroughARun) {
  for (const bool highest : {true, false}) {
    SCOPED_TRACE(highest ? "the highest" : "the lowest");
    Game game;
    game.Launch();
    PlayARunToTheSettlementAndBack(game);  // for an egg
    RelaunchOnRewrittenSave(game, [highest](cGameSaveData& save) {
      // PushToTheEnd changes only elements that exist, so without an item in the list no item's
      // count would be tested.
      save.itemSaveData->AddSaveItem(kShell, 1);
      PushToTheEnd(save, highest);
      return EncodeSave(save, {});
    });
    Screenshot(highest ? "lobby-with-every-number-at-its-highest" : "lobby-with-every-number-at-its-lowest");
    PlayARunToTheSettlementAndBack(game);
    game.Quit();

    const auto written = OnDisk(game);
    ASSERT_TRUE(written);
    // The relaunch and the run each count one more, which a count at its highest can't hold.
    const int held = highest ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min() + 1;
    // At the high end the count must stay at the maximum instead of wrapping round to a negative
    // number. At the low end one step is counted: -2147483648 becomes -2147483647.
    EXPECT_EQ(written->iLoadTimes, held);
    EXPECT_EQ(written->PlayerEnterSettlementCount(), held);
    EXPECT_EQ(written->kVarunelGameStart->startTimes, held);
    EXPECT_EQ(written->kVarunelGameStart->perDayStartTimes, held);
  }
}

using Values = std::vector<int>;

/// One field of each record in the list.
template <class T>
Values Each(const RecordList<T>& records, int T::*field) {
  // The values keep the order of the list. Each record is dereferenced first because a shared
  // pointer has no ->* operator.
  Values values;
  for (const auto& record : records) values.push_back((*record).*field);
  return values;
}

// Both bounds belong to the range, and an empty list passes.
std::function<bool(const Values&)> Within(int least, int most) {
  return [=](const Values& values) {
    return std::ranges::all_of(values, [&](int value) { return value >= least && value <= most; });
  };
}

// Takes a copy because it sorts: after that, equal values are neighbours.
bool AllDifferent(Values values) {
  std::ranges::sort(values);
  return std::ranges::adjacent_find(values) == values.end();
}

// Each case names a way to damage the save, a way to read the values concerned and the condition
// they must meet. The condition is checked after the load and again after a run. A second launch
// must then bring back exactly the values that the run left, without another warning.
TEST(DamagedSave, ValuesThatNoGameWritesAreMendedAtLoadAndStayMendedThroughARunAndARelaunch) {
  using Set = GoToWarCardCombinationSaveUnit;
  constexpr int kMost = std::numeric_limits<int>::max();
  const auto gold = [](const cGameSaveData& save) { return Values{save.PlayerGoldsNum()}; };
  const auto purse = Within(0, kMaxCurrency);
  const struct {
    const char* damage;
    std::function<void(cGameSaveData&)> edit;
    std::function<Values(const cGameSaveData&)> values;
    std::function<bool(const Values&)> inRange;
    int mends;  // warnings at the first load
  } cases[] = {
      {"gold below nothing", [](cGameSaveData& save) { save.playerGoldsUnitData->playerGoldsNum = -100; }, gold, purse,
       1},
      {"gold at the lowest int",
       [](cGameSaveData& save) { save.playerGoldsUnitData->playerGoldsNum = std::numeric_limits<int>::min(); }, gold,
       purse, 1},
      {"gold past the cap", [](cGameSaveData& save) { save.playerGoldsUnitData->playerGoldsNum = kMost; }, gold, purse,
       1},
      {"crystals below nothing", [](cGameSaveData& save) { save.playerLongJingUnitData->playerLongJingNum = -3; },
       [](const cGameSaveData& save) { return Values{save.PlayerLongJingNum()}; }, purse, 1},
      {"a card's copies below nothing", [](cGameSaveData& save) { save.cardSaveData->FindCard(kKun)->CardNum = -4; },
       [](const cGameSaveData& save) { return Each(save.cardSaveData->kAllSaveCardList, &CardSaveUnit::CardNum); },
       Within(0, kMost), 1},
      {"twelve eggs with one SID",
       [](cGameSaveData& save) {
         // The eggs go straight into the list, all with SID 7. The condition asks for at least
         // twelve different SIDs, so mending has to renumber the eggs and may not drop them, while
         // an egg from the run may join them. One warning covers the whole list.
         DanSaveUnit egg;
         egg.danSID = 7;
         egg.danIniID = kEggKind;
         for (int i = 0; i < 12; ++i) save.danSaveData->kAllGetedDan.push_back(egg.InstanceOnSelf());
       },
       [](const cGameSaveData& save) { return Each(save.danSaveData->kAllGetedDan, &DanSaveUnit::danSID); },
       [](const Values& sids) { return sids.size() >= 12 && AllDifferent(sids); }, 1},
      {"a card twice among the assists",
       [](cGameSaveData& save) {
         CardSaveData& cards = *save.cardSaveData;
         cards.AddNewCard(kFrog, 1, 1);
         // Three open slots make the repeated card the only thing wrong with this set, which is
         // why one warning is expected.
         cards.unlockedAssistCardBitNum = 3;
         cards.FindCardCombination(CardSaveData::kFirstSet)->AssistCardIDList = {kFrog, 0, kFrog};
       },
       [](const cGameSaveData& save) {
         Values named = save.cardSaveData->FindCardCombination(CardSaveData::kFirstSet)->AssistCardIDList;
         // Zero marks an empty slot and may occur more than once. A mended list such as 10002, 0,
         // 0 would otherwise fail the check for different values.
         std::erase(named, 0);
         return named;
       },
       AllDifferent, 1},
      {"two sets on one slot",
       [](cGameSaveData& save) {
         // The second set's battle card is added first, so that the shared slot is the only
         // damage.
         save.cardSaveData->AddNewCard(kFrog, 1, 1);
         save.cardSaveData->AddNewCardCombination(std::make_shared<Set>(CardSaveData::kFirstSet, kFrog, Values{kKun}));
       },
       [](const cGameSaveData& save) {
         return Each(save.cardSaveData->kGoToWarCardCombinationSaveUnits, &Set::slotIndex);
       },
       AllDifferent, 1},
      {"items of no count and below nothing",
       [](cGameSaveData& save) {
         // Counts of 0 and -5 both fall below 1 and give a warning each, hence the two expected.
         // The item with a count of 3 is sound and sits between them.
         save.itemSaveData->kAllSaveItems = {std::make_shared<ItemSaveUnit>(kShell, 0, true),
                                             std::make_shared<ItemSaveUnit>(kShell + 1, 3, false),
                                             std::make_shared<ItemSaveUnit>(kShell + 2, -5, true)};
       },
       [](const cGameSaveData& save) { return Each(save.itemSaveData->kAllSaveItems, &ItemSaveUnit::itemNum); },
       Within(1, kMost), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    Game game;
    game.Launch();
    RelaunchOnRewrittenSave(game, [&](cGameSaveData& save) {
      c.edit(save);
      return EncodeSave(save, {});
    });
    // Asks for the live save at each call, so that after the relaunch it gives the record loaded
    // then and not the earlier one.
    const auto live = []() -> const cGameSaveData& { return *SaveLoadData::LiveSave(); };
    EXPECT_TRUE(c.inRange(c.values(live()))) << fmt::format("{}", c.values(live()));
    // Counts the warnings in the log so far. The same number is expected after the second launch,
    // which shows that the mended values were what got written.
    EXPECT_EQ(game.log.Count("The save"), c.mends);

    PlayARunToTheSettlementAndBack(game);
    // Copied out before the relaunch, to be compared with what the next load reads.
    const Values played = c.values(live());
    game.Relaunch();
    EXPECT_EQ(c.values(live()), played);
    EXPECT_TRUE(c.inRange(played));
    EXPECT_EQ(game.log.Count("The save"), c.mends) << "a mended save needs no mending again";
  }
}

TEST(DamagedSave, APipeInPlaceOfTheSaveHoldsUpNothingAndIsLeftThere) {
  // At the save's own name it may be what the player put there, so it stays. Beside a missing save, where a write cut
  // short leaves a regular file, it is no save and gives way to the next write.
  const struct {
    const char *file, *shot;
    bool leftThere;
  } cases[] = {{"GameRXDataThreadSave.sav", "a-save", true}, {"GameRXDataThreadSave_Pre.sav", "a-pre-file", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Game game;
    const std::string pipe = game.DataFolder() + "/" + c.file;
    // The game hasn't been launched yet, so its data folder may not be there for mkfifo to use.
    std::filesystem::create_directories(game.DataFolder());
    // Opening a pipe to read normally waits until somebody opens it to write. A load that simply
    // opened whatever has the save's name would therefore never reach the lobby.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);

    game.Launch();
    EXPECT_EQ(game.log.TakeErrors("The save is left as it is"), c.leftThere ? 1 : 0);
    Screenshot(fmt::format("lobby-beside-a-pipe-for-{}", c.shot));
    PlayARunToTheSettlementAndBack(game);
    game.Quit();

    // In the first case the pipe keeps its place, so there is no regular file at the save's name
    // even after a whole run. In the second the pipe is gone and the save was written beside it as
    // usual.
    EXPECT_EQ(std::filesystem::is_fifo(pipe), c.leftThere);
    EXPECT_EQ(std::filesystem::is_regular_file(SavePath(game)), !c.leftThere);
    // A pipe isn't treated as a damaged save either, so no copy is set aside.
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() + "/GameRXDataThreadSave_Damaged.sav"));
  }
}

}  // namespace
}  // namespace fathom

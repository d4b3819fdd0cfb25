#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <set>

#include "app/GameSceneManager.h"
#include "app/save/SaveBody.h"
#include "app/save/SaveLoadData.h"
#include "app/save/cGameSaveData.h"
#include "meta/cards/CardSaveData.h"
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
constexpr int kShell = 101;  // an item in the drop table

std::string SavePath(const Game& game) { return game.DataFolder() + "/GameRXDataThreadSave.sav"; }

std::shared_ptr<cGameSaveData> OnDisk(const Game& game) {
  return DecodeSaveInAnyEncoding(ReadFile(SavePath(game)), {});
}

/// Quits, rewrites the save that the game left on disk, and launches again on what was written.
void RelaunchOnRewrittenSave(Game& game, const std::function<Bytes(cGameSaveData&)>& rewrite) {
  game.Quit();
  WriteFile(SavePath(game), rewrite(*OnDisk(game)));
  game.Relaunch();
}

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
    EXPECT_TRUE(HasEverySubRecord(*SaveLoadData::LiveSave()));
    PlayARunToTheSettlementAndBack(game, fmt::format("settlement-of-a-save-without-{}", &c - cases));
    game.Quit();

    const auto written = OnDisk(game);
    ASSERT_TRUE(written);
    EXPECT_TRUE(HasEverySubRecord(*written));
    EXPECT_EQ(written->PlayerEnterSettlementCount(), 1);
    EXPECT_EQ(written->playerThroughData->MaxRank, -1);
  }
}

TEST(DamagedSave, ASaveThatLeavesNoFishToFightWithStillStartsARun) {
  constexpr int kStartingCard = 10001;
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
         cards.kGoToWarCardCombinationSaveUnits[0]->mainCardID = 0;
       }},
      {"a battle card that isn't there",
       [](CardSaveData& cards) { cards.kGoToWarCardCombinationSaveUnits[0]->mainCardID = -1; }},
      {"a set below the first", [](CardSaveData& cards) { cards.currentSelectedCardCombinationIndex = -1; }},
      {"a set beyond the last", [](CardSaveData& cards) { cards.currentSelectedCardCombinationIndex = 2; }},
  };
  for (const auto& c : cases) {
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
      if (!started) {
        ADD_FAILURE() << "出战 started no run";
        continue;
      }
      EXPECT_EQ(MainRoleManager::KInstance()->ShouldActivatedMainRoleTemplateID(), kStartingCard);
      game.Quit();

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
  const auto end = [highest]<class T>(T*) {
    return highest ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
  };
  for (const RecordField& field : record.Layout().fields) {
    if (ids.contains(field.name)) continue;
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
    EXPECT_EQ(written->iLoadTimes, held);
    EXPECT_EQ(written->PlayerEnterSettlementCount(), held);
    EXPECT_EQ(written->kVarunelGameStart->startTimes, held);
    EXPECT_EQ(written->kVarunelGameStart->perDayStartTimes, held);
  }
}

TEST(DamagedSave, APipeInPlaceOfTheSaveHoldsUpNothingAndIsLeftThere) {
  // Without the save, the file of a write cut short stands for it.
  const std::pair<const char*, const char*> cases[] = {{"GameRXDataThreadSave.sav", "a-save"},
                                                       {"GameRXDataThreadSave_Pre.sav", "a-pre-file"}};
  for (const auto& [file, shot] : cases) {
    SCOPED_TRACE(file);
    Game game;
    const std::string pipe = game.DataFolder() + "/" + file;
    std::filesystem::create_directories(game.DataFolder());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);

    game.Launch();
    EXPECT_EQ(game.log.TakeErrors("The save is left as it is"), 1);
    Screenshot(fmt::format("lobby-beside-a-pipe-for-{}", shot));
    PlayARunToTheSettlementAndBack(game);
    game.Quit();

    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_FALSE(std::filesystem::exists(SavePath(game)) && !std::filesystem::is_fifo(SavePath(game)));
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() + "/GameRXDataThreadSave_Damaged.sav"));
  }
}

}  // namespace
}  // namespace fathom

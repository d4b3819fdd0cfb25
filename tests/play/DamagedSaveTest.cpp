#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "app/GameSceneManager.h"
#include "app/save/SaveBody.h"
#include "app/save/SaveLoadData.h"
#include "app/save/cGameSaveData.h"
#include "platform/storage/Files.h"
#include "support/Game.h"
#include "ui/settlement/MainRoleThroughData.h"

namespace fathom {
namespace {

constexpr SaveEncoding kJson{.json = true, .gzip = false};

std::string SavePath(const Game& game) { return game.DataFolder() + "/GameRXDataThreadSave.sav"; }

std::shared_ptr<cGameSaveData> OnDisk(const Game& game) {
  return DecodeSaveInAnyEncoding(ReadFile(SavePath(game)), {});
}

bool HasEverySubRecord(const cGameSaveData& save) {
  return save.danLvData && save.playerGoldsUnitData && save.playerLongJingUnitData && save.playerThroughData &&
         save.itemSaveData && save.danSaveData && save.cardSaveData && save.soulPowerSaveData && save.stuffSaveData &&
         save.kAdvaseRawardSave && save.kVarunelGameStart;
}

/// Gives up a run and goes back to the lobby, as a player who doesn't wait for the egg.
void PlayARunToTheSettlementAndBack(Game& game) {
  game.StartRun();
  game.Advance(0.5s);
  game.Tap("UIHUD/Root/Pause");
  game.Tap("UIOnPause/Root/Panel/GiveUp");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.At("UISettlement").IsActive(); }, 12s));
  game.TapAt({540, 60});
  game.Advance(1s);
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
    game.Quit();
    WriteFile(SavePath(game), c.edit(*OnDisk(game)));

    game.Relaunch();
    EXPECT_TRUE(HasEverySubRecord(*SaveLoadData::LiveSave()));
    PlayARunToTheSettlementAndBack(game);
    game.Quit();

    const auto written = OnDisk(game);
    ASSERT_TRUE(written);
    EXPECT_TRUE(HasEverySubRecord(*written));
    EXPECT_EQ(written->PlayerEnterSettlementCount(), 1);
    EXPECT_EQ(written->playerThroughData->MaxRank, -1);
  }
}

TEST(DamagedSave, APipeInPlaceOfTheSaveHoldsUpNothingAndIsLeftThere) {
  Game game;
  std::filesystem::create_directories(game.DataFolder());
  ASSERT_EQ(::mkfifo(SavePath(game).c_str(), 0644), 0);

  game.Launch();
  EXPECT_EQ(game.log.TakeErrors("The save is left as it is"), 1);
  PlayARunToTheSettlementAndBack(game);
  game.Quit();

  EXPECT_TRUE(std::filesystem::is_fifo(SavePath(game)));
  EXPECT_FALSE(std::filesystem::exists(game.DataFolder() + "/GameRXDataThreadSave_Damaged.sav"));
}

}  // namespace
}  // namespace fathom

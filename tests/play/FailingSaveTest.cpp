#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/events/AppEvents.h"
#include "app/events/InterfaceEvents.h"
#include "app/save/SaveLoadData.h"
#include "platform/widgets/Text.h"
#include "support/Game.h"
#include "support/Heard.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

constexpr std::string_view kTold = "存档失败，进度可能无法保存";

/// A player whose saves stop reaching the disk, for a folder where the new save is written before it is swapped in.
/// The writer keeps the real clock, so it is let finish before the folder changes.
class FailingSave : public testing::Test {
 protected:
  FailingSave() {
    game.Launch();
    SaveLoadData::kInstance()->FinishWriting();
  }

  void BlockSaves() {
    SaveLoadData::kInstance()->FinishWriting();
    std::filesystem::create_directory(preFile);
  }
  void UnblockSaves() {
    SaveLoadData::kInstance()->FinishWriting();
    std::filesystem::remove(preFile);
  }
  int FailuresLogged() {
    return game.log.TakeErrors("Could not write the save: cannot create " + preFile + ": Is a directory");
  }

  std::string Tip() const {
    if (!game.At("UITipsMessage/Root/Simple").IsActive()) return "";
    return game.Get<Text>("UITipsMessage/Root/Simple/Text").GetText();
  }

  /// Plays on for that long, and counts the times that the player is told.
  int TimesToldIn(Seconds time) {
    int told = 0;
    bool telling = Tip() == kTold;  // one that is showing is no new one
    const bool stoppedEarly = game.AdvanceUntil(
        [&] {
          told += !telling && Tip() == kTold;
          telling = Tip() == kTold;
          return false;
        },
        time);
    EXPECT_FALSE(stoppedEarly);
    return told;
  }

  Game game;
  const std::string preFile = game.DataFolder() + "/GameRXDataThreadSave_Pre.sav";
};

TEST_F(FailingSave, ThePlayerIsToldOnceWhileSavesFailAndAgainAfterOneWorked) {
  const Heard<E_SaveDataFinished> saved;
  BlockSaves();
  EventManager::Call(E_SimpleTips{"金币不足"});
  SaveLoadData::kInstance()->SaveGameSaveData(false);
  SaveLoadData::kInstance()->FinishWriting();

  ASSERT_TRUE(game.AdvanceUntil([&] { return Tip() == kTold; }, 3s)) << "after the tip that was showing";
  Screenshot("told-of-a-failed-save");
  EXPECT_EQ(TimesToldIn(40s), 0);
  UnblockSaves();
  EXPECT_GT(FailuresLogged(), 1);

  EXPECT_EQ(TimesToldIn(10s), 0);
  BlockSaves();
  EXPECT_EQ(TimesToldIn(10s), 1);
  EXPECT_FALSE(saved.empty());
  game.Quit();
  EXPECT_GT(FailuresLogged(), 0);
}

}  // namespace
}  // namespace fathom

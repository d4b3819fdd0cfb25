/*
 * Runs the save service on real files in a stage's data folder, from launch through autosave and
 * quitting to the next launch. A writer works beside the game, so tests settle or quit before they
 * read the finished save; launching also quits the running game, which saves it. Many tests first
 * lay out the folder with samples, cut saves, links, pipes or folders at the names a write uses,
 * then launch and look at the gold, the files left and the errors logged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "SampleSaves.h"
#include "app/events/AppEvents.h"
#include "app/events/InterfaceEvents.h"
#include "app/save/SaveBody.h"
#include "meta/cards/CardSaveData.h"
#include "meta/items/ItemSaveData.h"
#include "meta/soul/SoulPowerSaveData.h"
#include "platform/storage/Preferences.h"
#include "support/FullDisk.h"
#include "support/Heard.h"
#include "support/SaveServices.h"

namespace fathom {
namespace {

namespace fs = std::filesystem;

constexpr int kNewerGold = 467010679;  // in save-v10
constexpr int kOlderGold = 165998670;  // in save-v9

class Saving : public testing::Test {
 protected:
  /// Starts the game on whatever is in the data folder, after quitting the one that runs.
  void Launch(const std::string& fields = "{}") {
    stage.Restart();
    service = &SpawnSaveServices(stage, fields);
    // Registered anew for each launch and before the load, which raises its event within the call.
    // The counts themselves run on from launch to launch.
    EventManager::Register<E_LoadDataFinished>([this](const auto&) { ++loadEvents; });
    EventManager::Register<E_SaveDataFinished>([this](const auto&) { ++saveEvents; });
    service->LoadGameSaveData();
  }

  /// Lets the writer finish, and the game hear of it.
  void Settle() {
    service->FinishWriting();
    stage.Step();
  }

  void EmptyDataFolder() {
    // Quitting writes a save, so it has to come before the folder is removed.
    stage.Quit();
    fs::remove_all(stage.DataFolder());
  }

  cGameSaveData& Live() const { return *service->MyGameSaveData; }
  std::string Path(const std::string& suffix = "") const {
    return stage.DataFolder() + "/GameRXDataThreadSave" + suffix + ".sav";
  }
  std::shared_ptr<cGameSaveData> OnDisk(SaveEncoding encoding = {}) const {
    return DecodeSave(ReadFile(Path()), encoding);
  }
  int Preference(const char* key) const {
    // Reads the file afresh rather than the running game's copy, so it shows what reached the
    // disk; -1 means that the key is absent.
    return Preferences(stage.DataFolder() + "/preferences.json").GetInt(key, -1);
  }
  // Counts saves as they are handed over, which the log tells even when no finished event follows.
  int HandOffs() const { return stage.log.Count("Save Finished"); }

  double SecondsToNextSave() {
    const double start = stage.clock.Seconds();
    const int before = HandOffs();
    EXPECT_TRUE(stage.AdvanceUntil([&] { return HandOffs() > before; }));
    return stage.clock.Seconds() - start;
  }

  Stage stage;
  Ref<SaveLoadData> service;
  int loadEvents = 0, saveEvents = 0;
};

TEST_F(Saving, AFirstLaunchWritesANewGameAndTheSecondLoadsIt) {
  Launch();
  EXPECT_TRUE(service->LoadFinishedFirstCreateSaveData);
  EXPECT_EQ(Preference("ExistDataEncrypted"), 1);
  EXPECT_EQ(Preference("UsingJson2Bytes"), 0);
  // Still absent: it is set once the save is written, not when it is handed over.
  EXPECT_EQ(Preference("ExistDataSave"), -1);
  Settle();
  EXPECT_EQ(Preference("ExistDataSave"), 1);
  EXPECT_EQ(std::pair(loadEvents, saveEvents), std::pair(1, 1));

  const auto saved = OnDisk();
  EXPECT_EQ(saved->iSaveVerison, 10);
  EXPECT_FALSE(saved->bFirstCreateSaveFlag);
  EXPECT_EQ(saved->fMusicEffectVolume, 0.5f);
  EXPECT_EQ(saved->cardSaveData->FindCardCombination(1)->mainCardID, 10001);
  EXPECT_GT(saved->soulPowerSaveData->soulPowerValue, 0);
  EXPECT_FALSE(FileExists(Path("_Pre")));

  Launch();
  // A new game counts as its own first load, so the second launch makes 2.
  EXPECT_EQ(Live().iLoadTimes, 2);
  EXPECT_FALSE(service->LoadFinishedFirstCreateSaveData);
}

TEST_F(Saving, QuittingKeepsWhatChangedSinceTheLastSave) {
  Launch();
  Live().PlayerGoldsDataChange(77);
  stage.Quit();

  EXPECT_EQ(OnDisk()->PlayerGoldsNum(), 77);
  // The new game's write made it 1, and the one at quitting makes it 2.
  EXPECT_EQ(Preference("ExistDataSave"), 2);
  EXPECT_FALSE(FileExists(Path("_Temp")));
}

TEST_F(Saving, NothingIsWrittenBeforeTheLoad) {
  WriteFile(Path(), SampleFile("save-v10.sav"));
  // The service is spawned but not told to load. A direct request, 10 seconds of autosave time and
  // a quit each get a chance to overwrite the file.
  SpawnSaveServices(stage).SaveGameSaveData(true);
  stage.Advance(10s);
  stage.Quit();
  EXPECT_EQ(ReadFile(Path()), SampleFile("save-v10.sav"));
}

TEST_F(Saving, TheAutosaveKeepsItsPeriodUnlessItIsBroughtForward) {
  Launch();
  EXPECT_NEAR(SecondsToNextSave(), 7.77, 0.02);
  // This brings the next save to 2.313 seconds from now. After 1 second 1.313 are left, and the
  // second request must not start the 2.313 again.
  service->ActivateNextChanceSave(false, true);
  stage.Advance(1s);
  service->ActivateNextChanceSave(false, true);
  EXPECT_NEAR(SecondsToNextSave(), 1.313, 0.02) << "a second request doesn't put it off";
  // With false as the second argument the save is due at once, in the next frame.
  service->ActivateNextChanceSave(false, false);
  EXPECT_NEAR(SecondsToNextSave(), Stage::kFrame, 0.001);

  // An existing save is loaded this time, and the first autosave then comes after the short wait
  // instead of the full period.
  Launch();
  EXPECT_NEAR(SecondsToNextSave(), 2.313, 0.02);
}

TEST_F(Saving, WithoutTheLoopSavesReachTheFileUnannounced) {
  // The one hand-off is that of the new game; 10 seconds would be enough for an autosave at 7.77.
  Launch("{UseAutoLoopSave: false}");
  Settle();
  stage.Advance(10s);
  EXPECT_EQ(std::pair(HandOffs(), saveEvents), std::pair(1, 0));
  EXPECT_NE(OnDisk(), nullptr);
}

TEST_F(Saving, AHandlerOfAFinishedSaveMaySaveAgain) {
  Launch();
  // Settling delivers one finished event, and its handler hands over the second save. The service
  // must therefore be ready for a new save by the time it raises the event.
  EventManager::Register<E_SaveDataFinished>([this](const auto&) { service->SaveGameSaveData(false); });
  Settle();
  EXPECT_EQ(HandOffs(), 2);
}

TEST_F(Saving, AnOlderSaveLoadsWithoutAnyPreferencesAndGainsTheLaterRecords) {
  WriteFile(Path(), SampleFile("save-v9.sav"));
  // Without preferences nothing but the file itself tells the service that there is a save and how
  // it is encoded.
  Launch();
  stage.Quit();

  const auto saved = OnDisk();
  EXPECT_EQ(saved->PlayerGoldsNum(), kOlderGold);
  EXPECT_EQ(std::pair(saved->iSaveVerison, saved->iLoadTimes), std::pair(10, 203));
  EXPECT_NE(saved->cardSaveData->FindCard(10001), nullptr);
  // A sub-record left unfilled would appear as null in the JSON.
  EXPECT_EQ(TextOf(EncodeSave(*saved, {.json = true, .gzip = false})).find("null"), std::string::npos);
}

TEST_F(Saving, ANewEncodingReadsTheOldFileAndTakesOverWithTheNextSave) {
  Launch();
  Live().PlayerGoldsDataChange(77);

  // Starting this quits the first game, which writes gzipped binary; the new service expects plain
  // JSON and must still read that file.
  Launch("{bUseJsonTransform: true, bEncryptSaveData: false}");
  stage.Quit();

  EXPECT_EQ(OnDisk({.json = true, .gzip = false})->PlayerGoldsNum(), 77);
  EXPECT_EQ(std::pair(Preference("UsingJson2Bytes"), Preference("ExistDataEncrypted")), std::pair(1, 0));
}

TEST_F(Saving, ALargeJsonSaveIsWrittenInTheBinaryFormAndLoadsAgain) {
  auto save = DecodeSave(SampleFile("save-v10.sav"), {});
  // Makes 75,000 list entries, loaded once from plain JSON and once from what the service itself
  // wrote.
  save->itemSaveData->kAllSaveItems.clear();
  for (int i = 0; i < 60'000; ++i)
    save->itemSaveData->kAllSaveItems.push_back(std::make_shared<ItemSaveUnit>(i, 1, false));
  save->soulPowerSaveData->soulAwardStage.assign(15'000, 3);
  WriteFile(Path(), EncodeSave(*save, {.json = true, .gzip = false}));

  Launch();
  stage.Quit();
  Launch();

  EXPECT_EQ(Live().itemSaveData->kAllSaveItems.size(), 60'000u);
  EXPECT_EQ(Live().soulPowerSaveData->soulAwardStage.size(), 15'000u);
  EXPECT_FALSE(FileExists(Path("_Damaged")));
}

TEST_F(Saving, StoppedAtAnyStepOfAWriteTheNextLaunchHasTheOldSaveOrTheNew) {
  const Bytes older = SampleFile("save-v9.sav"), newer = SampleFile("save-v10.sav");
  // Gzip data cut short can't be unpacked to its end, so this half doesn't pass for a save.
  const Bytes half(newer.begin(), newer.begin() + 700);
  // A write goes in four steps: the new save to _Pre, the old one renamed to _Temp, _Pre renamed
  // to the save, _Temp deleted. Each row is the folder as a stop would leave it. The save wins if
  // it is there, then a whole _Pre, then _Temp; with only half a _Pre a new game begins with 0
  // gold.
  const struct {
    const char* step;
    const Bytes *save, *pre, *temp;
    int gold;
  } cases[] = {{"while writing the pre-file", &older, &half, nullptr, kOlderGold},
               {"before the first rename", &older, &newer, nullptr, kOlderGold},
               {"between the renames", nullptr, &newer, &older, kNewerGold},
               {"between the renames, the pre-file spoilt", nullptr, &half, &older, kOlderGold},
               {"before the clean-up", &newer, nullptr, &older, kNewerGold},
               {"in the first write of all", nullptr, &half, nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    EmptyDataFolder();
    if (c.save) WriteFile(Path(), *c.save);
    if (c.pre) WriteFile(Path("_Pre"), *c.pre);
    if (c.temp) WriteFile(Path("_Temp"), *c.temp);

    Launch();
    EXPECT_EQ(Live().PlayerGoldsNum(), c.gold);
    stage.Quit();
    EXPECT_EQ(OnDisk()->PlayerGoldsNum(), c.gold);
    EXPECT_FALSE(FileExists(Path("_Pre")) || FileExists(Path("_Temp")));
  }
}

TEST_F(Saving, ASaveThatCouldNotBeRenamedBackIsLoadedWhereItLies) {
  for (const char* survivor : {"_Pre", "_Temp"}) {
    SCOPED_TRACE(survivor);
    EmptyDataFolder();
    // Launch would load right after creating the service; here the file must appear between the
    // two.
    stage.Restart();
    service = &SpawnSaveServices(stage);
    WriteFile(Path(survivor), SampleFile("save-v10.sav"));  // as a failed recovery at the service's creation leaves it

    service->LoadGameSaveData();
    stage.Quit();

    EXPECT_EQ(OnDisk()->PlayerGoldsNum(), kNewerGold);
    EXPECT_FALSE(FileExists(Path(survivor)));
  }
}

TEST_F(Saving, AFullDiskKeepsTheOldSaveAndTheNextWriteSucceeds) {
  WriteFile(Path(), SampleFile("save-v10.sav"));
  Launch();
  Live().PlayerGoldsDataChange(1);

  {
    // Writes fail for as long as this object lives, so both the hand-off and its settling belong
    // in the block.
    const FullDisk full;
    service->SaveGameSaveData(false);
    Settle();
  }
  EXPECT_EQ(stage.log.TakeErrors("Could not write the save: cannot write " + Path("_Pre") + ": File too large"), 1);
  stage.log.TakeErrors("The preferences were not saved");
  EXPECT_EQ(OnDisk()->PlayerGoldsNum(), kNewerGold);
  EXPECT_FALSE(FileExists(Path("_Pre")));
  EXPECT_EQ(saveEvents, 0);

  // The change stayed in memory, so this save carries it without being told again.
  service->SaveGameSaveData(false);
  Settle();
  EXPECT_EQ(OnDisk()->PlayerGoldsNum(), kNewerGold + 1);
  EXPECT_EQ(saveEvents, 1);
}

TEST_F(Saving, WhatIsLeftAtTheNameOfAFileAboutToBeWrittenIsReplacedUnopenedOrStopsTheWrite) {
  // Lies beside the data folder, so that emptying the folder between cases leaves this file alone.
  const std::string elsewhere = stage.DataFolder() + "-elsewhere";
  // A write that opened the link would change the file it leads to, and one that opened the pipe
  // would wait for a reader.
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
  } things[] = {{"a link", [&](const std::string& at) { fs::create_symlink(elsewhere, at); }},
                {"a pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
                {"a folder", [](const std::string& at) { fs::create_directory(at); }}};
  // The names that a write uses before its renames, and what a folder there does.
  const struct {
    std::string at;
    const char* failure;
    // False for the preferences: their failure is logged while the save itself goes through.
    bool stopsTheSave;
  } names[] = {{Path("_Pre"), "Could not write the save: cannot create ", true},
               {Path("_Temp"), "Could not write the save: cannot delete ", true},
               {stage.DataFolder() + "/preferences.json.new", "The preferences were not saved: cannot create ", false}};
  for (const auto& thing : things) {
    for (const auto& name : names) {
      SCOPED_TRACE(testing::Message() << thing.what << " at " << name.at);
      EmptyDataFolder();
      WriteFile(Path(), SampleFile("save-v10.sav"));
      WriteFile(elsewhere, BytesOf("someone else's"));
      thing.make(name.at);

      Launch();
      Live().PlayerGoldsDataChange(1);
      service->SaveGameSaveData(false);
      Settle();
      stage.Quit();

      EXPECT_TRUE(ReadFile(elsewhere) == BytesOf("someone else's")) << "written through the link";
      const bool folder = fs::is_directory(name.at);
      EXPECT_EQ(OnDisk()->PlayerGoldsNum(), folder && name.stopsTheSave ? kNewerGold : kNewerGold + 1);
      if (folder) {
        EXPECT_GT(stage.log.TakeErrors(name.failure + name.at + ": Is a directory"), 0);
        stage.log.TakeErrors("Could not recover the save: cannot delete " + name.at + ": Is a directory");
      } else {
        EXPECT_FALSE(FileExists(name.at));
      }
      EXPECT_EQ(stage.log.TakeErrors(""), 0) << "every failure gives its own cause";
    }
  }
  fs::remove(elsewhere);
}

TEST_F(Saving, EverySaveThatCannotBeDecodedIsKeptBesideANewGame) {
  const Bytes whole = SampleFile("save-v10.sav");
  const Bytes cut(whole.begin(), whole.end() - 1);
  WriteFile(Path(), cut);
  Launch();
  EXPECT_EQ(stage.log.TakeErrors("存档损坏！"), 1);

  // The new game has to end first, or its own save could come over the empty file laid down next.
  stage.Quit();
  WriteFile(Path(), {});
  Launch();  // an empty file is no error

  Settle();
  EXPECT_EQ(OnDisk()->iLoadTimes, 1);
  // The second file gets a number, so the first damaged save isn't overwritten.
  EXPECT_EQ(ReadFile(Path("_Damaged")), cut);
  EXPECT_TRUE(ReadFile(Path("_Damaged2")).empty());
}

TEST_F(Saving, ASaveThatCannotBeReadIsLeftAsItIsAndNothingIsSaved) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
  } cases[] = {{"a folder", [](const std::string& path) { fs::create_directory(path); }},
               {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
               {"a link that leads to itself", [](const std::string& path) { fs::create_symlink(path, path); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyDataFolder();
    fs::create_directories(stage.DataFolder());
    c.make(Path());
    // Looks at the entry itself without following links, as the link to itself can't be followed.
    const fs::file_type type = fs::symlink_status(Path()).type();

    loadEvents = 0;
    Launch();
    EXPECT_EQ(stage.log.TakeErrors("The save is left as it is, and this session won't be saved"), 1);
    EXPECT_TRUE(service->LoadFinishedFirstCreateSaveData);
    EXPECT_EQ(loadEvents, 1);
    Live().PlayerGoldsDataChange(5);
    // The request, the autosave period and the quit are three chances to write, and none may be
    // used.
    service->SaveGameSaveData(true);
    stage.Advance(10s);
    stage.Quit();

    EXPECT_EQ(fs::symlink_status(Path()).type(), type);
    EXPECT_EQ(std::distance(fs::directory_iterator(stage.DataFolder()), fs::directory_iterator()), 1)
        << "neither a save nor a preference";
  }
}

TEST_F(Saving, WithoutTheSaveWhatIsNoRegularFileBesideItIsNoSave) {
  const std::string elsewhere = stage.DataFolder() + "-elsewhere";
  // The link to a real save is the telling case: following it would load 467010679 gold from
  // outside the folder.
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
  } things[] = {{"a pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
                {"a link to nothing", [&](const std::string& at) { fs::create_symlink(elsewhere + "-gone", at); }},
                {"a link to a save elsewhere", [&](const std::string& at) { fs::create_symlink(elsewhere, at); }},
                {"a folder", [](const std::string& at) { fs::create_directory(at); }}};
  const struct {
    const char* name;
    const char* failure;  // of every save, with a folder there
  } names[] = {{"_Pre", "Could not write the save: cannot create "},
               {"_Temp", "Could not write the save: cannot delete "}};
  for (const auto& thing : things) {
    for (const auto& name : names) {
      SCOPED_TRACE(testing::Message() << thing.what << " at " << name.name);
      EmptyDataFolder();
      fs::create_directories(stage.DataFolder());
      WriteFile(elsewhere, SampleFile("save-v10.sav"));
      thing.make(Path(name.name));

      Launch();
      const Heard<E_SimpleTips> tips;
      EXPECT_TRUE(service->LoadFinishedFirstCreateSaveData) << "a save was read from outside the folder";
      Live().PlayerGoldsDataChange(5);
      service->SaveGameSaveData(false);
      Settle();
      stage.Quit();

      EXPECT_EQ(ReadFile(elsewhere), SampleFile("save-v10.sav"));
      EXPECT_EQ(stage.log.TakeErrors("The save is left as it is"), 0);
      if (fs::is_directory(Path(name.name))) {
        EXPECT_FALSE(FileExists(Path()));
        EXPECT_EQ(tips.size(), 1u) << "the player is told";
        EXPECT_GT(stage.log.TakeErrors(name.failure + Path(name.name) + ": Is a directory"), 0);
        stage.log.TakeErrors("Could not recover the save: cannot delete " + Path(name.name) + ": Is a directory");
      } else {
        // Checks the entry without following links before reading it. A new game starts with 0
        // gold, so 5 is what was added, and -1 stands for no save.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(Path())) ? OnDisk()->PlayerGoldsNum() : -1, 5)
            << "the game was not saved";
        EXPECT_FALSE(FileExists(Path(name.name)));
      }
      EXPECT_EQ(stage.log.TakeErrors(""), 0) << "every failure gives its own cause";
    }
  }
  fs::remove(elsewhere);
}

TEST_F(Saving, ClearingBeginsANewGameWithOrWithoutAWriterRunning) {
  for (const bool writerRuns : {false, true}) {
    EmptyDataFolder();
    WriteFile(Path(), SampleFile("save-v10.sav"));
    Launch();
    Global<Preferences>().SetInt("PlayedStartShow", 1);
    // A loaded game doesn't save at once, so without this call the writer is idle when clearing
    // starts. With it, a save of the old gold is under way and must not be what remains on the
    // disk.
    if (writerRuns) service->SaveGameSaveData(false);
    bool calledBack = false;

    service->ClearGameSaveData([&] { calledBack = true; });
    Settle();

    EXPECT_TRUE(calledBack);
    EXPECT_FALSE(Engine::QuitRequested());
    EXPECT_EQ(OnDisk()->PlayerGoldsNum(), 0);
    // The count of saves starts over at 1, and the preference set above is gone.
    EXPECT_EQ(std::pair(Preference("ExistDataSave"), Preference("PlayedStartShow")), std::pair(1, -1));
  }
}

}  // namespace
}  // namespace fathom

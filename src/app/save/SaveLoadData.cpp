/*
 * Takes the player's record from file to memory and back. Creation recovers the files and builds
 * the writer; a load then ends in Resume or BeginNewGame, which set LoadFinished and raise the
 * event. A save stamps the live record, clones it and hands the clone to the writer, whose thread
 * encodes it and replaces the file. The late frame update collects the results, so that logging,
 * tips and preferences stay on the main thread.
 */
#include "app/save/SaveLoadData.h"

#include <algorithm>

#include "app/events/AppEvents.h"
#include "app/events/InterfaceEvents.h"
#include "app/save/SaveBody.h"
#include "app/save/SaveFiles.h"
#include "app/save/SaveWriter.h"
#include "foundation/PublicConst.h"
#include "foundation/utilities/TimeSystemHelper.h"
#include "foundation/utilities/UT_Helper.Platform.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/host/Engine.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "ui/framework/StringTableManager.h"

namespace fathom {
namespace {

constexpr float kStartingVolume = 0.5f;
// Below zero because the autosave check is a strict >. At time 100 with the default pause of 7.77,
// fLastSaveTime becomes 91.23, and the 8.77 seconds since then exceed the pause.
constexpr float kOverdue = -1;  // seconds
constexpr std::chrono::seconds kClearTimeOut{10};
constexpr int kSavingFailedText = 1009;  // in the string table

[[maybe_unused]] const bool kTextsNeeded = StringTableManager::NeededByCode({kSavingFailedText}, "a failed save says");

std::string NowAsText() { return std::to_string(TimeSystemHelper::GetCurrentNowlongTime()); }

void StorePreference(const char* key, int value) {
  Global<Preferences>().SetInt(key, value);
  Global<Preferences>().Save();
}

/// The game goes on whatever happens to its files.
void TryTo(const char* what, const std::function<void()>& fileWork) {
  try {
    fileWork();
  } catch (const StorageError& failure) {
    Log::Error("Could not {}: {}", what, failure.what());
  }
}

}  // namespace

FATHOM_REGISTER(SaveLoadData);

void SaveLoadData::Describe(Schema<SaveLoadData>& schema) {
  schema.Field("fAutoSaveTimePause", &SaveLoadData::fAutoSaveTimePause);
  schema.Field("fProtect2PauseTimeLen", &SaveLoadData::fProtect2PauseTimeLen);
  schema.Field("bUseJsonTransform", &SaveLoadData::bUseJsonTransform);
  schema.Field("bEncryptSaveData", &SaveLoadData::bEncryptSaveData);
  schema.Field("UseAutoLoopSave", &SaveLoadData::UseAutoLoopSave);
}

// Both are defined here, where SaveFiles and SaveWriter are complete types, as the unique_ptr
// members need.
SaveLoadData::SaveLoadData() = default;
SaveLoadData::~SaveLoadData() = default;

std::shared_ptr<cGameSaveData> SaveLoadData::LiveSave() { return kInstance() ? kInstance()->MyGameSaveData : nullptr; }
DateTime SaveLoadData::GameStartTime() { return kInstance() ? kInstance()->gameStartTime_ : DateTime{}; }
int SaveLoadData::CurrentVerison() const { return PublicConst::kInstance()->ciGameCurrentVerison; }

void SaveLoadData::OnCreated() {
  PublishInstance();
  gameStartTime_ = TimeSystemHelper::GetCurrentNowDateTime();
  files_ = std::make_unique<SaveFiles>(UT_Helper::GetPersistentDataPath());
  TryTo("recover the save", [this] {
    try {
      files_->Recover();
    } catch (const UnreadableFile&) {
      // Everything stays where it is, and the load says why.
    }
  });

  // The lambda runs on the writer thread, so it gets its own copy of the encoding and reads no
  // field of this object.
  const SaveEncoding encoding{.json = bUseJsonTransform, .gzip = bEncryptSaveData};
  writer_ = std::make_unique<SaveWriter>(
      [files = files_.get(), encoding](cGameSaveData& copy) { files->Replace(EncodeSave(copy, encoding)); });
}

void SaveLoadData::OnLateFrameUpdate() {
  HearFromWriter();
  if (!LoadFinished || !UseAutoLoopSave) return;
  if (Time::Real() - fLastSaveTime > fAutoSaveTimePause) SaveGameSaveData(false);
  // A hand-off just above has cleared the flag, so a success not yet collected gives way to that
  // of the newer copy.
  if (!writer_->TakeSuccess()) return;
  SetPlayerPrefsSaveTimes();
  EventManager::Call(E_SaveDataFinished{});
}

void SaveLoadData::OnAppQuit() {
  if (!LoadFinished) return;
  SaveGameSaveData(false);
  FinishWriting();
  if (writer_->TakeSuccess()) SetPlayerPrefsSaveTimes();
}

void SaveLoadData::LoadGameSaveData(const Callback& whenLoaded) {
  // The last copy handed off has to be in the file before it is read, and the thread must be done
  // with the files.
  FinishWriting();
  saveLeftAlone_ = false;
  if (!IfExistSaveData()) {
    SetPlayerPrefsSaveEncrypted(bEncryptSaveData, true);
    return BeginNewGame(whenLoaded);
  }
  MyGameSaveData = ReadSaveFile();
  if (saveLeftAlone_) return BeginNewGame(whenLoaded);
  // Comes after the read, which takes its expected encoding from this preference, and after the
  // return above, since a file left alone keeps the preferences that describe it.
  SetPlayerPrefsSaveEncrypted(bEncryptSaveData, false);
  if (MyGameSaveData) return Resume(whenLoaded);
  // The file has to be moved before BeginNewGame, whose forced save would take its name.
  TryTo("keep the damaged save", [this] { files_->KeepDamaged(); });
  BeginNewGame(whenLoaded);
}

// Null alone means that the bytes gave no record, and the caller moves the file away; null with
// saveLeftAlone_ set means that they couldn't be read.
std::shared_ptr<cGameSaveData> SaveLoadData::ReadSaveFile() {
  const SaveEncoding expected{.json = IfSavedDataUseJson2Bytes(), .gzip = IfSaveDataEncrypted()};
  try {
    return DecodeSaveInAnyEncoding(ReadBytesFromFile(files_->Survivor()), expected);
  } catch (const UnreadableFile& failure) {
    Log::Error("The save is left as it is, and this session won't be saved: {}", failure.what());
    saveLeftAlone_ = true;
    return nullptr;
  } catch (const StorageError& failure) {
    Log::Error("存档损坏！{}", failure.what());
    return nullptr;
  }
}

void SaveLoadData::Resume(const Callback& whenLoaded) {
  MyGameSaveData->strLastLoadTime = NowAsText();
  Log::Info("this time Load Time~{}", MyGameSaveData->GetLastLoadeTime().ToString());
  MyGameSaveData->FixSelf();
  if (whenLoaded) whenLoaded();
  OnLoadOrCreateFinished2Do();
  LoadFinished = true;
  EventManager::Call(E_LoadDataFinished{});
}

void SaveLoadData::BeginNewGame(const Callback& whenLoaded) {
  MyGameSaveData = std::make_shared<cGameSaveData>();
  LoadFinished = true;
  OnFirstCreateSaveData2Do();
  LoadFinishedFirstCreateSaveData = true;
  if (whenLoaded) whenLoaded();
  OnLoadOrCreateFinished2Do();
  // Comes after the load is counted, so that the file holds the count. Unless the old file is left
  // alone, this also restarts the autosave interval that was shortened a line earlier.
  SaveGameSaveData(true);
  EventManager::Call(E_LoadDataFinished{});
}

void SaveLoadData::OnFirstCreateSaveData2Do() {
  Log::Warning("FirstCreate save data");
  cGameSaveData& save = *MyGameSaveData;
  save.bFirstCreateSaveFlag = false;
  save.lFirstCreateSaveTimeStamp = TimeSystemHelper::GetCurrentNowlongTime();
  save.SetVolume(kStartingVolume, kStartingVolume);
  save.FixSelf();  // a new record lacks every sub-record
}

void SaveLoadData::OnLoadOrCreateFinished2Do() {
  MyGameSaveData->iLoadTimes = SaturatingAdd(MyGameSaveData->iLoadTimes, 1);
  AutoSaveWithin(fProtect2PauseTimeLen);
}

void SaveLoadData::SaveGameSaveData(bool force) {
  if (saveLeftAlone_ || !MyGameSaveData || !(force || LoadFinished)) return;
  SetPlayerPrefsSaveEncrypted(bEncryptSaveData, force);
  SetSaveDataUseJson2Bytes(bUseJsonTransform);
  iSaveTimes = SaturatingAdd(iSaveTimes, 1);
  // The stamps go in before the clone, or the file would lack them. The clone shares no sub-record
  // with the live one, which the game may change while the writer encodes.
  MyGameSaveData->iSaveVerison = CurrentVerison();
  MyGameSaveData->strLastSaveTime = NowAsText();
  SaveGameData_B_Thread(cGameSaveData::CreateBySrc(*MyGameSaveData));
  Log::Info("Save Finished");
  // Set at the hand-off, whatever becomes of the write: after a failure, the next autosave brings
  // a fresh copy.
  fLastSaveTime = Time::Real();
}

void SaveLoadData::SaveGameData_B_Thread(std::shared_ptr<cGameSaveData> copy) { writer_->HandOff(std::move(copy)); }

void SaveLoadData::ActivateNextChanceSave(bool saveNow, bool protectPause) {
  if (saveNow) return SaveGameSaveData(false);
  AutoSaveWithin(protectPause ? fProtect2PauseTimeLen : kOverdue);
}

void SaveLoadData::AutoSaveWithin(float seconds) {
  // The minimum can bring the autosave forward but not put it off. At time 100, with 7.77 and
  // 2.313, the new value is 94.543 and the save falls due after 102.313; a last save at 93 stays,
  // due after 100.77.
  fLastSaveTime = std::min<double>(fLastSaveTime, Time::Real() - fAutoSaveTimePause + seconds);
}

void SaveLoadData::ClearGameSaveData(const Callback& whenLoaded) {
  const bool writerStopped = writer_->Abandon(kClearTimeOut);
  if (!writerStopped) Log::Error("清除存档出现错误~！超时");
  // Keeps OnAppQuit from writing the old record after the quit requested below.
  LoadFinished = false;
  Global<Preferences>().DeleteAll();
  Global<Preferences>().Save();
  TryTo("delete the save", [this] { files_->DeleteAll(); });
  if (!writerStopped) {
    Log::Error("清除存档出现错误~！");
    return Engine::RequestQuit();
  }
  LoadGameSaveData(whenLoaded);
}

void SaveLoadData::FinishWriting() {
  writer_->Finish();
  LogWriteFailures();
}

void SaveLoadData::HearFromWriter() {
  LogWriteFailures();
  const std::optional<bool> worked = writer_->TakeLastWriteWorked();
  if (!worked) return;
  // Worked, failed, failed, worked, failed gives a tip at the second and the fifth.
  const bool workedBefore = std::exchange(savingWorks_, *worked);
  if (*worked || !workedBefore) return;
  EventManager::Call(
      E_SimpleTips{.SimpleTips = StringTableManager::SGetStringBySID(kSavingFailedText), .waitsItsTurn = true});
}

void SaveLoadData::LogWriteFailures() {
  for (const std::string& failure : writer_->TakeFailures()) Log::Error("Could not write the save: {}", failure);
}

Bytes SaveLoadData::ReadBytesFromFile(const std::string& path) { return ReadFile(path); }
std::string SaveLoadData::ReadStringFromFile(const std::string& path) { return TextOf(ReadFile(path)); }

void SaveLoadData::WriteBytes2Path(ByteView bytes, const std::string& path, int size) {
  // Any other negative size turns into a huge count and is refused below, like one past the end.
  const std::size_t count = size == -1 ? bytes.size() : static_cast<std::size_t>(size);
  if (count > bytes.size()) throw StorageError("there aren't that many bytes to write to " + path);
  WriteFile(path, bytes.first(count));
}

void SaveLoadData::WriteStringFile2Path(std::string_view text, const std::string& path) {
  WriteFile(path, BytesOf(text));
}

// The count may be missing or behind, since it is only written after the file. The file alone decides.
bool SaveLoadData::IfExistSaveData() {
  iSaveTimes = Global<Preferences>().GetInt(EXIST_DATA_SAVE);
  try {
    return FileExists(files_->Survivor());
  } catch (const UnreadableFile&) {
    return true;  // there is something, which the load then leaves alone
  }
}

bool SaveLoadData::IfSaveDataEncrypted() {
  // The -1 of a preference that was never stored differs from both 0 and 1, so the next unforced
  // store writes it.
  iLastSaveEncrypted = Global<Preferences>().GetInt(EXIST_DATA_ENCRYPTED, -1);
  return iLastSaveEncrypted == 1;
}

bool SaveLoadData::IfSavedDataUseJson2Bytes() const { return Global<Preferences>().GetInt(USING_JSON_2_BYTES) == 1; }

void SaveLoadData::SetPlayerPrefsSaveTimes() { StorePreference(EXIST_DATA_SAVE, iSaveTimes); }

void SaveLoadData::SetPlayerPrefsSaveEncrypted(bool encrypted, bool force) {
  const int value = encrypted ? 1 : 0;
  // ClearGameSaveData deletes the preferences but not this remembered value, so an unchanged one
  // is stored again only by force.
  if (!force && value == iLastSaveEncrypted) return;
  iLastSaveEncrypted = value;
  StorePreference(EXIST_DATA_ENCRYPTED, value);
}

void SaveLoadData::SetSaveDataUseJson2Bytes(bool useJson) { StorePreference(USING_JSON_2_BYTES, useJson ? 1 : 0); }

}  // namespace fathom

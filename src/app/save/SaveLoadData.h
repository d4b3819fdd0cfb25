#pragma once

#include <functional>
#include <memory>

#include "app/save/cGameSaveData.h"
#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/storage/Bytes.h"

namespace fathom {

class SaveFiles;
class SaveWriter;

/// The keeper of the player's progress. It loads the save or starts a new one, owns the live record that the rest of
/// the game changes in place, and has a copy written in the background every few seconds, on request and at quit.
class SaveLoadData : public EventIDDestroierAndRecorder, public Singleton<SaveLoadData> {
 public:
  using Callback = std::function<void()>;

  // Preference keys: the number of saves written, and whether the body is gzipped and whether it is JSON.
  static constexpr char EXIST_DATA_SAVE[] = "ExistDataSave";
  static constexpr char EXIST_DATA_ENCRYPTED[] = "ExistDataEncrypted";
  static constexpr char USING_JSON_2_BYTES[] = "UsingJson2Bytes";

  static void Describe(Schema<SaveLoadData>& schema);

  SaveLoadData();
  ~SaveLoadData() override;

  /// The live record; none while there is no service or it has nothing loaded.
  static std::shared_ptr<cGameSaveData> LiveSave();

  /// When the service was created, by the wall clock.
  static DateTime GameStartTime();

  int CurrentVerison() const;

  /// Ends with `E_LoadDataFinished`. A file that can't be decoded is kept under another name, and a new game begins;
  /// so does one that can't be read, but it stays where it is and nothing is saved.
  void LoadGameSaveData(const Callback& whenLoaded = {});

  /// Hands a copy to the writer; `E_SaveDataFinished` follows once it is on the disk. Until the load has finished,
  /// only a forced save does anything.
  void SaveGameSaveData(bool force);

  /// Saves now; or else brings the autosave forward, to within a moment if `protectPause` and otherwise to this frame.
  void ActivateNextChanceSave(bool saveNow, bool protectPause);

  /// Deletes the save and every preference, then begins a new game.
  void ClearGameSaveData(const Callback& whenLoaded = {});

  /// Blocks until everything that has been handed off is written.
  void FinishWriting();

  // Whole files, as bytes or UTF-8 text. A size of -1 writes all the bytes. Failures throw StorageError.
  static Bytes ReadBytesFromFile(const std::string& path);
  static void WriteBytes2Path(ByteView bytes, const std::string& path, int size = -1);
  static std::string ReadStringFromFile(const std::string& path);
  static void WriteStringFile2Path(std::string_view text, const std::string& path);

  std::shared_ptr<cGameSaveData> MyGameSaveData;
  bool LoadFinished = false;
  bool LoadFinishedFirstCreateSaveData = false;  // a new game has been begun since the launch
  bool UseAutoLoopSave = true;                   // without it there is no autosave and no E_SaveDataFinished

 private:
  void OnCreated() override;
  void OnLateFrameUpdate() override;
  void OnAppQuit() override;

  std::shared_ptr<cGameSaveData> ReadSaveFile();
  void Resume(const Callback& whenLoaded);
  void BeginNewGame(const Callback& whenLoaded);
  void OnFirstCreateSaveData2Do();
  void OnLoadOrCreateFinished2Do();

  void SaveGameData_B_Thread(std::shared_ptr<cGameSaveData> copy);
  void AutoSaveWithin(float seconds);
  void HearFromWriter();
  void LogWriteFailures();

  bool IfExistSaveData();
  bool IfSaveDataEncrypted();
  bool IfSavedDataUseJson2Bytes() const;
  void SetPlayerPrefsSaveTimes();
  void SetPlayerPrefsSaveEncrypted(bool encrypted, bool force);
  void SetSaveDataUseJson2Bytes(bool useJson);

  bool bUseJsonTransform = false;
  bool bEncryptSaveData = true;  // which means gzip

  // Seconds of real time.
  float fAutoSaveTimePause = 7.77f;
  float fProtect2PauseTimeLen = 2.313f;  // before the first autosave, and before one that was asked for
  double fLastSaveTime = -1;

  // A save that is there but can't be read may yet be whole, so nothing is written over it, nor over the preferences
  // that describe it, until the next load.
  bool saveLeftAlone_ = false;

  // The player is told when a write fails after one that worked, or after the launch, and hears no more of it until
  // a write has worked again.
  bool savingWorks_ = true;

  int iSaveTimes = 0;
  int iLastSaveEncrypted = -1;  // as the preference was last read or written
  DateTime gameStartTime_;

  // The files are the writer's while it runs, so it has to end first.
  std::unique_ptr<SaveFiles> files_;
  std::unique_ptr<SaveWriter> writer_;
};

}  // namespace fathom

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/utilities/DateTime.h"
#include "platform/storage/Record.h"

namespace fathom {

class AdvaseRawardSave;
class CardSaveData;
class DanLvData;
class DanSaveData;
class GoldsUnitData;
class ItemSaveData;
class LongJingUnit;
class MainRoleThroughData;
class SoulPowerSaveData;
class StuffThingData;
class VarunelGameStart;
struct DanLvUpDataUnit;

/// Everything that the player keeps from one launch to the next: the root of the save file.
/// A sub-record can be missing. Its accessors then give 0, and its changes are refused.
class cGameSaveData : public Record {
 public:
  RecordLayout Layout() override;

  /// A copy that shares nothing with its source, for the writer thread.
  static std::shared_ptr<cGameSaveData> CreateBySrc(const cGameSaveData& source);

  /// Gives the save every sub-record that it lacks, as a new player's: all of them for a new game, and some for a save
  /// of another version or a damaged one. Then it puts back in range the values that no game writes, and mends a
  /// battle set that leaves no card to fight with, saying each mend in a warning. A save that a game wrote is left as
  /// it is, with the ids that no table knows.
  void FixSelf();

  int Lv() const;
  float LvHP() const;
  float LvSP() const;
  float LvHPW() const;
  float LvEXPF() const;
  bool DanLvDataChange(const DanLvUpDataUnit* row);

  int PlayerGoldsNum() const;
  int PlayerLongJingNum() const;

  // False, and no change, when the player can't afford it.
  bool PlayerGoldsDataChange(int changeNum);
  bool PlayerLongJingDataChange(int changeNum);

  // Each keeps a value that beats the best so far, and tells whether it did.
  bool IfMaxRank(int rank);
  bool IfMaxRepair(std::int64_t repair);
  bool IfMaxAliveTime(double aliveTime);

  int PlayerEnterSettlementCount() const;
  void AddPlayerEnterSettlementCount();

  // The minimum date-time when the text isn't a valid tick count.
  DateTime GetLastLoadeTime() const;
  DateTime GetLastSaveTime() const;

  void SetVolume(float sound, float music);
  void SetSoundEffectVolume(float volume) { fSoundEffectVolume = volume; }
  void SetMusicEffectVolume(float volume) { fMusicEffectVolume = volume; }

  // Each replaces a sub-record with a new player's. The card and soul records ask the card service for the first card.
  void InitDanLvData();
  void InitPlayerGoldsData();
  void InitPlayerLongJingData();
  void InitPlayerThroughData();
  void InitItemSaveData();
  void InitDanSaveData();
  void InitCardSaveData();
  void InitSoulPowerSaveData();
  void InitStuffSaveData();
  void InitAdvaseRawardSave();
  void InitVarunelGameStart();

  int iSaveVerison = 0;
  bool bFirstCreateSaveFlag = true;            // not yet set up for a new player
  std::int64_t lFirstCreateSaveTimeStamp = 0;  // local wall-clock ticks
  int iLoadTimes = 0;                          // the creation counts as one
  std::string strLastLoadTime;                 // local wall-clock ticks, in decimal
  std::string strLastSaveTime;
  float fSoundEffectVolume = 0;
  float fMusicEffectVolume = 0;
  std::shared_ptr<DanLvData> danLvData;
  std::shared_ptr<GoldsUnitData> playerGoldsUnitData;
  std::shared_ptr<LongJingUnit> playerLongJingUnitData;
  std::shared_ptr<MainRoleThroughData> playerThroughData;
  std::shared_ptr<ItemSaveData> itemSaveData;
  std::shared_ptr<DanSaveData> danSaveData;
  std::shared_ptr<CardSaveData> cardSaveData;
  std::shared_ptr<SoulPowerSaveData> soulPowerSaveData;
  std::shared_ptr<StuffThingData> stuffSaveData;
  std::shared_ptr<AdvaseRawardSave> kAdvaseRawardSave;
  std::shared_ptr<VarunelGameStart> kVarunelGameStart;
};

}  // namespace fathom

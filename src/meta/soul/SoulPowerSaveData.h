#pragma once

#include <vector>

#include "app/save/cSaveDataBase.h"
#include "platform/core/Enum.h"
#include "platform/core/Saturating.h"

namespace fathom {

/// The attribute that a soul stage's award raises.
FATHOM_ENUM(ATTRIBUTESUP_TYPE, ATTRIBUTES_NULL, ATTRIBUTES_EXPUP);

/// The attribute bonuses that soul stage awards have given.
class SourSystemValue : public Record {
 public:
  RecordLayout Layout() override;
  std::shared_ptr<SourSystemValue> InstanceOnSelf() const { return std::make_shared<SourSystemValue>(*this); }

  /// The value replaces the earlier bonus; it isn't added to it.
  void SourSystemValueUp(ATTRIBUTESUP_TYPE type, float value);

  float LvExp = 0;  // added to the experience factor
};

/// The player's place on the two soul ladders, and the stage awards taken so far.
class SoulPowerSaveData : public cSaveDataBase {
 public:
  RecordLayout Layout() override;

  /// First gives this record its bonuses, if it has none.
  std::shared_ptr<SoulPowerSaveData> InstanceOnSelf();

  void InitSoulPowerSaveData(int initSoulValue);

  const std::vector<int>& RecordSoulStageAward(int stage);
  void SourSystemValueUp(ATTRIBUTESUP_TYPE type, float value);

  int SoulPowerValueUp(int gain) { return soulPowerValue = SaturatingAdd(soulPowerValue, gain); }
  int SoulLvUp(int levels) { return soulLv = SaturatingAdd(soulLv, levels); }
  int SoulStageUp(int stages) { return soulStage = SaturatingAdd(soulStage, stages); }

  int soulLv = 0;     // from 0; the player sees one more
  int soulStage = 0;  // the number of stages reached
  int soulPowerValue = 0;
  std::vector<int> soulAwardStage;  // stage numbers, in the order taken
  std::shared_ptr<SourSystemValue> sourSystemValue;

 private:
  SourSystemValue& Bonuses();
};

}  // namespace fathom

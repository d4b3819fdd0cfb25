#pragma once

#include <cstdint>

#include "app/save/cSaveDataBase.h"

namespace fathom {

/// One egg that the player holds.
class DanSaveUnit : public Record {
 public:
  RecordLayout Layout() override;
  std::shared_ptr<DanSaveUnit> InstanceOnSelf() const { return std::make_shared<DanSaveUnit>(*this); }

  int danSID = 0;                        // unique among the held eggs
  int danIniID = 0;                      // its kind
  std::int64_t startIncubationTime = 0;  // local wall-clock ticks; a speed-up moves it back
  bool bStartIncubation = false;
};

/// The eggs that wait in the lobby's slots. Slot i shows entry i, so they move up when an earlier one is opened.
class DanSaveData : public cSaveDataBase {
 public:
  RecordLayout Layout() override;
  std::shared_ptr<DanSaveData> InstanceOnSelf() const;

  std::shared_ptr<DanSaveUnit> FindDanSaveUnit(int sid) const;

  /// Appends a copy without the time stamp and gives it; none when an egg with that SID is already held.
  std::shared_ptr<DanSaveUnit> Add(const DanSaveUnit& egg);
  bool Delete(int sid);

  std::shared_ptr<DanSaveUnit> StartIncubation(int sid);

  /// Takes that many seconds off the egg's incubation.
  bool ExpediteOpenDan(int sid, int seconds);

  RecordList<DanSaveUnit> kAllGetedDan;  // in the order awarded
};

}  // namespace fathom

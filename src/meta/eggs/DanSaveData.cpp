/*
 * Keeps the held eggs in the save and changes them by SID. A lookup gives the shared record
 * itself, so what StartIncubation and ExpediteOpenDan write to it is already in the list. Writing
 * the save out is left to the callers.
 */
#include "meta/eggs/DanSaveData.h"

#include "foundation/utilities/TimeSystemHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"

namespace fathom {

RecordLayout DanSaveUnit::Layout() {
  return {"DanSaveUnit",
          {{"danSID", &danSID},
           {"danIniID", &danIniID},
           {"startIncubationTime", &startIncubationTime},
           {"bStartIncubation", &bStartIncubation}}};
}

RecordLayout DanSaveData::Layout() { return {"DanSaveData", {{"kAllGetedDan", &kAllGetedDan}}}; }

std::shared_ptr<DanSaveData> DanSaveData::InstanceOnSelf() const {
  auto copy = std::make_shared<DanSaveData>();
  copy->kAllGetedDan = CopyRecords(kAllGetedDan);
  return copy;
}

std::shared_ptr<DanSaveUnit> DanSaveData::FindDanSaveUnit(int sid) const {
  return FindRecord(kAllGetedDan, &DanSaveUnit::danSID, sid);
}

std::shared_ptr<DanSaveUnit> DanSaveData::Add(const DanSaveUnit& egg) {
  if (FindDanSaveUnit(egg.danSID)) return nullptr;
  auto held = egg.InstanceOnSelf();
  held->startIncubationTime = 0;
  return kAllGetedDan.emplace_back(held);
}

bool DanSaveData::Delete(int sid) { return EraseRecord(kAllGetedDan, &DanSaveUnit::danSID, sid); }

std::shared_ptr<DanSaveUnit> DanSaveData::StartIncubation(int sid) {
  auto egg = FindDanSaveUnit(sid);
  if (!egg) return nullptr;
  egg->bStartIncubation = true;
  // Starting an egg again sets a new stamp, so its countdown begins afresh.
  egg->startIncubationTime = TimeSystemHelper::GetCurrentNowlongTime();
  return egg;
}

bool DanSaveData::ExpediteOpenDan(int sid, int seconds) {
  const auto egg = FindDanSaveUnit(sid);
  if (!egg) {
    Log::Error("没有此蛋的存档");
    return false;
  }
  // Moving the start back lengthens the time gone by: with 1800 seconds taken off, an egg started
  // 600 seconds ago counts as 2400 seconds along. The subtraction saturates instead of wrapping
  // round.
  egg->startIncubationTime = SaturatingSub(egg->startIncubationTime, seconds * kTicksPerSecond);
  return true;
}

}  // namespace fathom

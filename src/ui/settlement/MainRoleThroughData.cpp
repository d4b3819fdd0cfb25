/*
 * Names the saved fields for the record and updates the three bests through one shared comparison.
 */
#include "ui/settlement/MainRoleThroughData.h"

namespace fathom {
namespace {

template <class T>
bool Beat(T& best, T value) {
  // Equalling a record does not count: against a best of 5, another 5 returns false and 6 is
  // stored.
  const bool better = value > best;
  if (better) best = value;
  return better;
}

}  // namespace

RecordLayout MainRoleThroughData::Layout() {
  return {"MainRoleThroughData",
          {{"MaxRank", &MaxRank},
           {"MaxRepairValue", &MaxRepairValue},
           {"MaxAliveTime", &MaxAliveTime},
           {"PlayerEnterSettlementCount", &PlayerEnterSettlementCount}}};
}

void MainRoleThroughData::InitMainRoleThroughData() {
  // This lies below rank 0, so even a run that ends at rank 0 sets a record.
  MaxRank = kNoRank;
  MaxRepairValue = 0;
  MaxAliveTime = 0;
}

bool MainRoleThroughData::IfMaxRank(int rank) { return Beat(MaxRank, rank); }
bool MainRoleThroughData::IfMaxRepairValue(std::int64_t value) { return Beat(MaxRepairValue, value); }
bool MainRoleThroughData::IfMaxAliveTime(double seconds) { return Beat(MaxAliveTime, seconds); }

}  // namespace fathom

#pragma once

#include <cstdint>

#include "app/save/cSaveDataBase.h"
#include "platform/core/Saturating.h"

namespace fathom {

/// The player's lifetime bests, and the number of runs that have ended in a settlement.
class MainRoleThroughData : public cSaveDataBase {
 public:
  static constexpr int kNoRank = -1;

  RecordLayout Layout() override;
  std::shared_ptr<MainRoleThroughData> InstanceOnSelf() const { return std::make_shared<MainRoleThroughData>(*this); }

  /// Forgets the bests and keeps the count of settlements.
  void InitMainRoleThroughData();

  // Each keeps a value that beats the best so far, and tells whether it did.
  bool IfMaxRank(int rank);
  bool IfMaxRepairValue(std::int64_t value);
  bool IfMaxAliveTime(double seconds);

  int AddPlayerEnterSettlementCount() {
    return PlayerEnterSettlementCount = SaturatingAdd(PlayerEnterSettlementCount, 1);
  }

  int MaxRank = kNoRank;
  std::int64_t MaxRepairValue = 0;  // cultivation
  double MaxAliveTime = 0;          // seconds
  int PlayerEnterSettlementCount = 0;
};

}  // namespace fathom

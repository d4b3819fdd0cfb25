#pragma once

#include <cstdint>

#include "app/save/cSaveDataBase.h"

namespace fathom {

/// Where the player stands with the day's advert gold. Times are local wall-clock ticks, and 0 until first set.
class AdvaseRawardSave : public cSaveDataBase {
 public:
  RecordLayout Layout() override;

  /// Counts a reward and starts the cool-down before the next.
  void GetRewardSuccess();

  /// Starts a new day. Moving the time of the next reset is left to the caller.
  void ResetData();

  std::int64_t StartCDTime = 0;
  int reciveTotalTimes = 0;        // rewards taken since the last reset
  std::int64_t ResetDataTime = 0;  // the next reset
  int AutoPlay = 1;                // 1: the popup waits for the player; 0: it starts the advert as it opens

 private:
  std::shared_ptr<cSaveDataBase> Clone() const override { return std::make_shared<AdvaseRawardSave>(*this); }
};

}  // namespace fathom

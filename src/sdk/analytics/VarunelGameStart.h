#pragma once

#include <cstdint>

#include "app/save/cSaveDataBase.h"

namespace fathom {

/// How often, and on how many days, the game has been launched. The publisher's analytics get these figures.
class VarunelGameStart : public cSaveDataBase {
 public:
  RecordLayout Layout() override;

  /// Counts one launch. With the clock set back it belongs to the current counting day, so no day counts twice.
  void GameStart();

  int startTimes = 0;
  int startDays = 0;
  int perDayStartTimes = 0;       // within the current counting day
  std::int64_t dayStartTime = 0;  // that day's first launch, in local wall-clock ticks

 private:
  std::shared_ptr<cSaveDataBase> Clone() const override { return std::make_shared<VarunelGameStart>(*this); }
};

}  // namespace fathom

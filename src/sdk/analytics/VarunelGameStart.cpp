/*
 * Keeps the launch figures as named record fields and updates them at each launch, opening a new
 * counting day once the date has moved forward.
 */
#include "sdk/analytics/VarunelGameStart.h"

#include "foundation/utilities/TimeSystemHelper.h"
#include "platform/core/Saturating.h"

namespace fathom {

RecordLayout VarunelGameStart::Layout() {
  return {"VarunelGameStart",
          {{"startTimes", &startTimes},
           {"startDays", &startDays},
           {"perDayStartTimes", &perDayStartTimes},
           {"dayStartTime", &dayStartTime}}};
}

void VarunelGameStart::GameStart() {
  const DateTime now = TimeSystemHelper::GetCurrentNowDateTime();
  startTimes = SaturatingAdd(startTimes, 1);
  // Launches on days 10, 10 and 12 leave startTimes at 3, startDays at 2 and perDayStartTimes at
  // 1. The first of them skips the next block, its day being equal.
  if (dayStartTime <= 0) {
    startDays = 1;
    dayStartTime = now.ticks;
  }
  if (now.DayNumber() > DateTime{dayStartTime}.DayNumber()) {
    startDays = SaturatingAdd(startDays, 1);
    perDayStartTimes = 0;
    dayStartTime = now.ticks;
  }
  perDayStartTimes = SaturatingAdd(perDayStartTimes, 1);
}

}  // namespace fathom

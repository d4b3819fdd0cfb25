#include "sdk/analytics/VarunelGameStart.h"

#include "foundation/utilities/TimeSystemHelper.h"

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
  ++startTimes;
  if (dayStartTime <= 0) {
    startDays = 1;
    dayStartTime = now.ticks;
  }
  if (now.DayNumber() > DateTime{dayStartTime}.DayNumber()) {
    ++startDays;
    perDayStartTimes = 0;
    dayStartTime = now.ticks;
  }
  ++perDayStartTimes;
}

}  // namespace fathom

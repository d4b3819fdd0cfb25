/*
 * Times a scale request on the real clock, from its construction until it runs out or is ended
 * early.
 */
#include "app/time/TimeScaleUnits.h"

#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace fathom {

cSystemTimeScaleUnitBase::cSystemTimeScaleUnitBase(float per, float duration)
    : Per(per), Duration(duration), StartTime(Time::Real()), sid_(NextId()) {}

bool cSystemTimeScaleUnitBase::NeedDelete() const { return Duration <= 0.0f || Time::Real() - StartTime > Duration; }

void cSystemTimeScaleUnitBase::DeleteSelf() {
  // A Duration of 0 makes NeedDelete true at once, whatever the clock says.
  Duration = 0.0f;
  StartTime = -1.0;
}

}  // namespace fathom

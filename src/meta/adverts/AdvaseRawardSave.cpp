/*
 * Maps the advert record's fields to their saved names, and updates its count and cool-down for a
 * claim or a new day.
 */
#include "meta/adverts/AdvaseRawardSave.h"

#include "foundation/utilities/TimeSystemHelper.h"
#include "platform/core/Saturating.h"

namespace fathom {

RecordLayout AdvaseRawardSave::Layout() {
  return {"AdvaseRawardSave",
          {{"StartCDTime", &StartCDTime},
           {"reciveTotalTimes", &reciveTotalTimes},
           {"ResetDataTime", &ResetDataTime},
           {"AutoPlay", &AutoPlay}}};
}

void AdvaseRawardSave::GetRewardSuccess() {
  StartCDTime = TimeSystemHelper::GetCurrentNowlongTime();
  reciveTotalTimes = SaturatingAdd(reciveTotalTimes, 1);
}

void AdvaseRawardSave::ResetData() {
  // Zero lets AdsRewardBase::MyResidueTime start the first cool-down afresh.
  StartCDTime = 0;
  reciveTotalTimes = 0;
  AutoPlay = 1;
}

}  // namespace fathom

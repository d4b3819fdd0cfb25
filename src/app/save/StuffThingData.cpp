/*
 * Names the record's fields for the save and keeps the tutorial's two step numbers, which
 * DoRepairGuidingID brings into line.
 */
#include "app/save/StuffThingData.h"

namespace fathom {

RecordLayout StuffThingData::Layout() {
  return {"StuffThingData",
          {{"iClickTimesOfADSpeedUpEgging", &iClickTimesOfADSpeedUpEgging},
           {"iFreshGuidingStepFinished", &iFreshGuidingStepFinished},
           {"iFixFreshGuidingStepIDWhenQuitWhileDOing", &iFixFreshGuidingStepIDWhenQuitWhileDOing}}};
}

void StuffThingData::SetFreshGuidingLastFinished(int finishedStep, int resumeStep) {
  iFreshGuidingStepFinished = finishedStep;
  iFixFreshGuidingStepIDWhenQuitWhileDOing = resumeStep;
}

void StuffThingData::JustSetFixFreshGuidingStepIDWhenQuitWhileDOing(int resumeStep) {
  iFixFreshGuidingStepIDWhenQuitWhileDOing = resumeStep;
}

void StuffThingData::DoRepairGuidingID() {
  // With step 7 finished and resume step 5, the finished step becomes 5; with resume step 0 it
  // stays 7. The resume step is kept, so repeating the call changes nothing.
  if (iFixFreshGuidingStepIDWhenQuitWhileDOing == 0) return;
  iFreshGuidingStepFinished = iFixFreshGuidingStepIDWhenQuitWhileDOing;
}

}  // namespace fathom

#pragma once

#include "app/save/cSaveDataBase.h"
#include "platform/core/Saturating.h"

namespace fathom {

/// The odds and ends of the save: how far the tutorial has come, and how often an advert has sped up an egg.
class StuffThingData : public cSaveDataBase {
 public:
  RecordLayout Layout() override;
  void DoNessaryInit() override { *this = {}; }

  void AddClickTimesOfADSpeedUpEgging() {
    iClickTimesOfADSpeedUpEgging = SaturatingAdd(iClickTimesOfADSpeedUpEgging, 1);
  }
  void SetFreshGuidingLastFinished(int finishedStep, int resumeStep);
  void JustSetFixFreshGuidingStepIDWhenQuitWhileDOing(int resumeStep);

  /// After a relaunch the resume step, if there is one, counts as the last one finished.
  void DoRepairGuidingID();

  int iClickTimesOfADSpeedUpEgging = 0;
  int iFreshGuidingStepFinished = 0;
  int iFixFreshGuidingStepIDWhenQuitWhileDOing = 0;  // the resume step; 0 for none

 private:
  std::shared_ptr<cSaveDataBase> Clone() const override { return std::make_shared<StuffThingData>(*this); }
};

}  // namespace fathom

#include "meta/tutorial/FreshGuidingSystemBase.h"

#include <algorithm>

#include "foundation/ContentNames.h"
#include "meta/tutorial/UIFreshGuidingUnitHoster.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

using Step = FreshGuidingSystemBase::cFreshGuidingUnit;

auto HasId(int id) {
  return [id](const std::optional<Step>& step) { return step && step->iMyIniID == id; };
}

}  // namespace

void Step::Describe(Schema<Step>& schema) {
  schema.Field("iMyIniID", &Step::iMyIniID).Defines(kTutorialStep);
  schema.Field("kComent", &Step::kComent);
  schema.Field("iIDForRestart", &Step::iIDForRestart).Names(kTutorialStep, 0);
  schema.Field("fDelayClickCheck", &Step::fDelayClickCheck);
  schema.Field("fDelayNextGuicCheck", &Step::fDelayNextGuicCheck);
  schema.Field("kNeedCallWhenOpenThisGuidInDetailInstance", &Step::kNeedCallWhenOpenThisGuidInDetailInstance);
  schema.Field("kNeedCallWhenFinsihThisGuidInDetailInstance", &Step::kNeedCallWhenFinsihThisGuidInDetailInstance);
}

void Step::DoOpenSelf() const {
  if (MyUIHoster) MyUIHoster->OpenSelf();
}

void Step::DoCloseSelf() const {
  if (MyUIHoster) MyUIHoster->CloseSelf();
}

void Step::SetDelayClick2UI() const {
  if (MyUIHoster) MyUIHoster->DelayClickCheck = fDelayClickCheck;
}

void FreshGuidingSystemBase::Describe(Schema<FreshGuidingSystemBase>& schema) {
  schema.Field("kFreshGuidingAllUnits", &FreshGuidingSystemBase::kFreshGuidingAllUnits);
}

void FreshGuidingSystemBase::OnCreated() {
  for (const auto& step : kFreshGuidingAllUnits) {
    if (step) step->DoCloseSelf();
  }
}

void FreshGuidingSystemBase::OnLateFrameUpdate() {
  if (bNoNeedUpdateAtAll) return;
  OnLoopSubDelayNextFresh(Time::Delta());
  if (!current_) return;
  if (!current_->MyUIHoster) return Log::Error("CurrentOpenUIFreshGuidingUnitHoster error:{}", current_->iMyIniID);
  if (!current_->MyUIHoster->SelfOpen()) current_ = nullptr;
}

void FreshGuidingSystemBase::OnLoopSubDelayNextFresh(float seconds) {
  fDelayNextFresh -= seconds;
  if (fDelayNextFresh < 0) fDelayNextFresh = kNoWait;
}

Step* FreshGuidingSystemBase::FindUnitByID(int id) {
  const auto found = std::ranges::find_if(kFreshGuidingAllUnits, HasId(id));
  return found != kFreshGuidingAllUnits.end() ? &**found : nullptr;
}

void FreshGuidingSystemBase::InitSrcFromGuidingUI(Ref<UIFreshGuidingUnitHoster> overlay) {
  if (!overlay) return;
  Step* step = FindUnitByID(overlay->MyStepID());
  if (!step) return Log::Error("InitSrcFromGuidingUI error:{}", overlay->GetObject().Name());
  if (step->MyUIHoster) return Log::Error("InitSrcFromGuidingUI error 1:{}", overlay->GetObject().Name());
  step->MyUIHoster = overlay;
}

Step* FreshGuidingSystemBase::GetCurrentNeedChargeGuidingUnit(int lastFinished) {
  const auto end = kFreshGuidingAllUnits.end();
  auto next = kFreshGuidingAllUnits.begin();
  if (lastFinished != 0) next = std::ranges::next(std::find_if(next, end, HasId(lastFinished)), 1, end);
  return next != end && *next ? &**next : nullptr;
}

const Step* FreshGuidingSystemBase::FinnalGuidingUnit() const {
  const auto last = std::find_if(kFreshGuidingAllUnits.rbegin(), kFreshGuidingAllUnits.rend(),
                                 [](const auto& step) { return step.has_value(); });
  return last != kFreshGuidingAllUnits.rend() ? &**last : nullptr;
}

bool FreshGuidingSystemBase::IfAllFinished(int lastFinished) const {
  const Step* last = FinnalGuidingUnit();
  return !last || last->iMyIniID == lastFinished;
}

int FreshGuidingSystemBase::RefreshAllFinished(int lastFinished) {
  kAllFInishedTempCache.clear();
  for (const auto& step : kFreshGuidingAllUnits) {
    if (step && step->iMyIniID <= lastFinished) kAllFInishedTempCache.push_back(&*step);
  }
  return static_cast<int>(kAllFInishedTempCache.size());
}

void FreshGuidingSystemBase::RefreshCurrentOpenUIFreshGuidingUnitHoster(const Step& step, bool open) {
  if (open == IsCurrent(step.iMyIniID)) return;
  current_ = open ? &step : nullptr;
  if (open) step.SetDelayClick2UI();
}

bool FreshGuidingSystemBase::OnFinishStepCalled(int id) {
  if (!IsCurrent(id)) return false;
  SetDelayNextFresh(current_->fDelayNextGuicCheck);
  current_->DoCloseSelf();
  current_ = nullptr;
  return true;
}

}  // namespace fathom

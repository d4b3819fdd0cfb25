/*
 * Keeps the rush energy and moves it once a frame: down while in use, then a rest, then up to the
 * maximum. StartUseSP and StopUseSP choose the direction, and the rates are worked out anew in
 * each frame, so modifiers act at once.
 */
#include "movement/input/SPLogicBase.h"

#include <algorithm>

#include "app/events/MainRoleEvents.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

float Modified(float rate, float addend, float percentage) {
  // A rate of 10 with addend 2 and percentage 0.5 gives 18. The floor at zero keeps a strong
  // reduction from turning drain into gain.
  return std::max(0.0f, (rate + addend) * (1 + percentage));
}

}  // namespace

FATHOM_REGISTER(SPLogicBase);

void SPLogicBase::Describe(Schema<SPLogicBase>& schema) {
  schema.Field("iMaxSP", &SPLogicBase::iMaxSP);
  schema.Field("bSPConsume", &SPLogicBase::bSPConsume);
  schema.Field("bSPReply", &SPLogicBase::bSPReply);
  schema.Field("bSPReplyDelay", &SPLogicBase::bSPReplyDelay);
  schema.Field("bSPValueUpperLimit", &SPLogicBase::bSPValueUpperLimit);
  schema.Field("bSPValueForOneRank", &SPLogicBase::bSPValueForOneRank);
  schema.Field("bLockSP", &SPLogicBase::bLockSP);
}

void SPLogicBase::OnInitSPValue(float maxSP, RateFunction reply, RateFunction consume) {
  currentSP = iMaxSP = std::min(maxSP, bSPValueUpperLimit);
  SPReplyFun = std::move(reply);
  SPConsumeFun = std::move(consume);
}

void SPLogicBase::SetSPMaxValue(float maxSP, bool refill, bool announce) {
  iMaxSP = std::min(maxSP, bSPValueUpperLimit);
  // With 80 SP, a new maximum of 60 leaves 60, and one of 150 leaves 80.
  currentSP = refill ? iMaxSP : std::min(currentSP, iMaxSP);
  SPReplyReplyCold = -1.0f;
  if (announce) EventManager::Call(E_MainRoleMaxSPChange{iMaxSP, currentSP});
}

void SPLogicBase::ChangeCurrentSP(float delta) { currentSP = std::min(iMaxSP, currentSP + delta); }

float SPLogicBase::SPReply() const {
  return Modified(SPReplyFun ? SPReplyFun() : bSPReply, SPReplyFinnalChangeDltVal, SPReplyFinnalChangeDltPer);
}

float SPLogicBase::SPConsume() const {
  return Modified(SPConsumeFun ? SPConsumeFun() : bSPConsume, SPConsumeFinnalChangeDltVal, SPConsumeFinnalChangeDltPer);
}

void SPLogicBase::StopUseSP() {
  using_ = false;
  // Each stop restarts the full rest, however short the use was.
  SPReplyReplyCold = bSPReplyDelay;
}

void SPLogicBase::OpenUnlimitedSPState() {
  unlimited_ = true;
  currentSP = iMaxSP;
}

void SPLogicBase::OnFrameUpdate() {
  // This also freezes the rest countdown.
  if (unlimited_ || bLockSP) return;
  if (using_) {
    // The last step may end just below zero, which SPCanUse counts as empty.
    if (currentSP > 0) currentSP -= SPConsume() * Time::Delta();
  } else if (SPReplyColding()) {
    SPReplyReplyCold -= Time::Delta();
  } else if (!SPFull()) {
    currentSP = std::min(iMaxSP, currentSP + SPReply() * Time::Delta());
  }
}

}  // namespace fathom

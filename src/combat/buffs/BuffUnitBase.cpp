/*
 * Runs the clock of a single buff. The factory loads the row, which sends the start call, and only
 * then hands the unit to its host; after that OnUpdate counts down the pulse timer and the life,
 * and sends the pulses and the end. Calls go out with shared_from_this, so a unit must be owned by
 * a shared_ptr before InitBuff runs.
 */
#include "combat/buffs/BuffUnitBase.h"

#include "combat/buffs/BuffGBMonoHosterBase.h"
#include "combat/buffs/BuffManager.h"
#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {
namespace {

constexpr double kHeadStart = 0.0001;  // so that a unit has started by the instant at which it was added

}  // namespace

void cBuffDebuffIniDataUnit::Describe(Schema<cBuffDebuffIniDataUnit>& schema) {
  schema.Field("BuffIniID", &cBuffDebuffIniDataUnit::BuffIniID).Defines(kBuffId);
  schema.Field("fLifeLen", &cBuffDebuffIniDataUnit::fLifeLen);
}

std::shared_ptr<BuffUnitBase> BuffUnitBase::SGenerateSingleBuffUnitBase(int buffID, Ref<BuffGBMonoHosterBase> host,
                                                                        double now, float duration) {
  if (!host) return nullptr;
  auto unit = std::make_shared<BuffUnitBase>();
  if (!unit->InitBuff(buffID, host, now, duration)) {
    Log::Error("SGenerateSingleBuffUnitBase error:{}  {}", buffID, host->GetObject().Name());
    return nullptr;
  }
  host->AddSingleBuff(unit);
  return unit;
}

bool BuffUnitBase::InitBuff(int buffID, Ref<BuffGBMonoHosterBase> host, double now, float duration) {
  bEndCalled = false;
  const Ref<BuffManager> manager = BuffManager::Instance();
  MyBuffIniUnit = manager ? manager->GetBuffIniUnit(buffID) : nullptr;
  if (!MyBuffIniUnit) {
    Log::Error("InitBuff :{}", buffID);
    return false;
  }
  HosterObj = host;
  if (!HosterObj) {
    Log::Error("INIT BUFF )_OPL:");
    return false;
  }

  // IfStarted compares with a strict less-than, so a unit added at 10.0 is stored as 9.9999 and
  // counts as started at 10.0.
  StartTime = now - kHeadStart;
  LifeLen = duration < 0.0f ? MyBuffIniUnit->fLifeLen : duration;
  // Told last of all, when the row, host, start time and life are set and the host can read them.
  if (MyBuffIniUnit->NeedStartCall()) Tell(E_CALL_TYPE::E_CALL_TYPE_START);
  // The first pulse comes a full interval after the start, not with it.
  if (MyBuffIniUnit->NeedIntervalCall()) fNextTriggerWhenNeedLoopTriggerTimer = MyBuffIniUnit->IntervalCallInterval();
  return true;
}

bool BuffUnitBase::OnUpdate(float dt, bool& removed) {
  removed = false;
  if (!ValidOfThis() || !HosterObj) return false;

  // Pulses go before the life is reduced, so one that falls due in the last step still reaches the
  // host ahead of the end call.
  if (MyBuffIniUnit->NeedIntervalCall()) {
    fNextTriggerWhenNeedLoopTriggerTimer -= dt;
    if (fNextTriggerWhenNeedLoopTriggerTimer < 0.0f) {
      Tell(E_CALL_TYPE::E_CALL_TYPE_INTERVAL);
      fNextTriggerWhenNeedLoopTriggerTimer = MyBuffIniUnit->IntervalCallInterval();
    }
  }

  LifeLen -= dt;
  removed = !ValidOfThis();
  if (removed) CallEndCallDirectly(true);
  return true;
}

void BuffUnitBase::CallEndCallDirectly(bool setLifeBelowZero) {
  if (bEndCalled) return;
  // Set before the host is told, so a host that ends the unit again from inside the end call does
  // not get a second one.
  bEndCalled = true;
  if (MyBuffIniUnit->NeedEndCall()) Tell(E_CALL_TYPE::E_CALL_TYPE_END);
  if (setLifeBelowZero) LifeLen = -1.0f;
}

void BuffUnitBase::Tell(E_CALL_TYPE call) {
  if (HosterObj) HosterObj->InvokeMyFunction(shared_from_this(), call);
}

}  // namespace fathom

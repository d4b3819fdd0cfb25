/*
 * Applies and reverts the two buffs that work on any fish, longer reach and dizziness, on the
 * parts found at creation. Start and end calls arrive in OnInvokeMyFunction, which picks the
 * effect by the row's kind. Reach is a sum of shares, so each start needs its matching end;
 * dizziness is a single state, which lasts until no dizzy unit is left. Both are announced on the
 * bus if this fish announces.
 */
#include "combat/buffs/BuffMonoFishGameCommon.h"

#include <algorithm>

#include "app/events/BuffEvents.h"
#include "combat/buffs/BuffKinds.h"
#include "movement/input/SPLogicBase.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/health/HPLogicBase.h"

namespace fathom {

FATHOM_REGISTER(BuffMonoFishGameCommon);
FATHOM_REGISTER(BuffMonoFishEnemyRole);

void BuffMonoFishGameCommon::Describe(Schema<BuffMonoFishGameCommon>& schema) {
  schema.Field("bNPCAnnounceBuffTriggerEvent", &BuffMonoFishGameCommon::bNPCAnnounceBuffTriggerEvent);
}

void BuffMonoFishGameCommon::OnCreated() {
  // The base registers the host before the parts are found, so the manager's add hook must not
  // count on them.
  BuffGBMonoHosterBase::OnCreated();
  MyHPLogic = GetObject().Find<HPLogicBase>();
  MySPLogic = GetObject().Find<SPLogicBase>();
  MyRoleAttackedTargetUnitAgent = GetObject().Find<RoleAttackedTargetUnitAgent>();
  MyRoleEatAttackLogic = GetObject().Find<RoleEatAttackLogic>();
}

// The agent resets its reach when the fish is switched off, which leaves those buffs nothing to take back.
void BuffMonoFishGameCommon::OnDisabled() {
  // If only this component is disabled, the agent keeps its reach, so the ids must stay for the
  // end calls to take their shares back.
  if (!GetObject().IsActive()) extendingReach_.clear();
  BuffGBMonoHosterBase::OnDisabled();
}

void BuffMonoFishGameCommon::OnBuffAddedOrRemoved(bool /*added*/, int count) {
  if (count != 0) RefreshCaculateBuff();
}

bool BuffMonoFishGameCommon::OnInvokeMyFunction(const BuffUnitBase& unit, E_CALL_TYPE call) {
  if (!IsEnabled()) return false;
  // Interval calls stop here because anything that is not a start is treated as an end below.
  if (call == E_CALL_TYPE::E_CALL_TYPE_INTERVAL) return true;

  const bool starting = call == E_CALL_TYPE::E_CALL_TYPE_START;
  const int kind = unit.MyBuffIniUnit->MyBuffType();
  if (kind == BUFF_TYPE_FISH_GAME_cBuffUnitChangeAttackRange) starting ? ExtendReach(unit) : RestoreReach(unit);
  if (kind == BUFF_TYPE_FISH_GAME_cBuffUnitDizzy) SetDizzy(unit, starting);
  return true;
}

float BuffMonoFishGameCommon::BonusOf(const BuffUnitBase& unit) {
  // The row must be a BonusBuff. Dizzy and cold rows are not, so the kind has to be checked before
  // this is called.
  return unit.MyBuffIniUnit->Convert2T<BonusBuff>()->fValue;
}

void BuffMonoFishGameCommon::ExtendReach(const BuffUnitBase& unit) {
  if (MyRoleAttackedTargetUnitAgent) {
    MyRoleAttackedTargetUnitAgent->ChangeMyAttackBoundsRangePer(BonusOf(unit));
    // Recorded only once the share is applied. With 0.1 and 0.2 running, the end of the first
    // takes back 0.1 and leaves 0.2.
    extendingReach_.push_back(unit.MyLogicSID());
  } else {
    Log::Error("MyRoleAttackedTargetUnitAgent !@#$%^&{}", GetObject().Name());
  }
  Announce<E_BuffChangeAttackRange>(BonusOf(unit));
}

void BuffMonoFishGameCommon::RestoreReach(const BuffUnitBase& unit) {
  if (!MyRoleAttackedTargetUnitAgent)
    return Log::Error("MyRoleAttackedTargetUnitAgent !@#$%^&11{}", GetObject().Name());
  // An id that OnDisabled has cleared is not found, so a reach that was already reset is not
  // reduced again.
  if (std::erase(extendingReach_, unit.MyLogicSID()) > 0) {
    MyRoleAttackedTargetUnitAgent->ChangeMyAttackBoundsRangePer(-BonusOf(unit));
  }
  Announce<E_BuffChangeAttackRange>(-BonusOf(unit));
}

void BuffMonoFishGameCommon::SetDizzy(const BuffUnitBase& unit, bool dizzy) {
  // With two stuns running, the end of the first leaves the fish dizzy, though its end is still
  // announced.
  if (MyRoleEatAttackLogic && (dizzy || !HasDizzinessLeft())) MyRoleEatAttackLogic->Set2Dizzy(dizzy);
  Announce<E_BuffDizzyStatus>(dizzy, unit.MyBuffIniUnit->fLifeLen);
}

// A unit that is being removed still has life during its end call, and must not count.
bool BuffMonoFishGameCommon::HasDizzinessLeft() const {
  return std::ranges::any_of(kMyUsingBuffUnit, [](const Unit& unit) {
    // Both tests are needed, as a unit that has run out can stay listed until the next tick.
    return unit->ValidOfThis() && !unit->bEndCalled &&
           unit->MyBuffIniUnit->MyBuffType() == BUFF_TYPE_FISH_GAME_cBuffUnitDizzy;
  });
}

bool BuffMonoFishEnemyRole::InPlay() const { return MyRoleEatAttackLogic && !MyRoleEatAttackLogic->OutOfPlay(); }

}  // namespace fathom

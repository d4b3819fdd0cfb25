/*
 * Keeps an enemy drifting about its birth point until it flees, finds prey or sets off on patrol.
 * Act asks in that order, and a later accepted request replaces an earlier one, so patrol wins
 * over the hunt and the hunt over flight within one frame. Drifting and resting take turns on a
 * single time stamp. The time to patrol comes from the state's own stay length or, if so set, from
 * the group.
 */
#include "enemies/ai/states/AIStateGUARD.h"

#include "enemies/ai/AIControllerBridge.h"
#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "enemies/steering/EnemyJoyControlerBase.h"
#include "foundation/utilities/UT_Helper.Random.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace fathom {

FATHOM_REGISTER(AIStateGUARD);

void AIStateGUARD::Describe(Schema<AIStateGUARD>& schema) {
  using Self = AIStateGUARD;
  schema.Base<AIStateBase>();
  schema.Field("bChargeInGuardingMove", &Self::bChargeInGuardingMove);
  schema.Field("kInGuardingMoveTriggerColdTime", &Self::kInGuardingMoveTriggerColdTime);
  schema.Field("kInGuardingMoveDurationPerOnce", &Self::kInGuardingMoveDurationPerOnce);
  schema.Field("kInGuardingMoveJoyDirRangeH", &Self::kInGuardingMoveJoyDirRangeH);
  schema.Field("kInGuardingMoveJoyDirRangeV", &Self::kInGuardingMoveJoyDirRangeV);
  schema.Field("fScallInJoyR", &Self::fScallInJoyR);
  schema.Field("fBornPointR", &Self::fBornPointR);
  schema.Field("kRetreatChecker", &Self::kRetreatChecker);
  schema.Field("bCouldTriggerRetreat", &Self::bCouldTriggerRetreat);
  schema.Field("bIfCouldEnter2Patrolling", &Self::bIfCouldEnter2Patrolling);
  schema.Field("bEnterProtrallingByUsingGroupAIDesision", &Self::bEnterProtrallingByUsingGroupAIDesision);
  schema.Field("kRandomEnterPratrollingDelayWhenGroupDeside", &Self::kRandomEnterPratrollingDelayWhenGroupDeside);
}

void AIStateGUARD::OnAnimStateEnter(Animator& animator, const AnimatorState& state) {
  AIStateBase::OnAnimStateEnter(animator, state);
  // Lifts the search delay that an attack may have left on the bridge, so guarding can look for
  // prey at once.
  Enemy().TargetSearchProtectionDelay = -1.0f;
}

void AIStateGUARD::OnAnimStateExit(Animator& animator, const AnimatorState& state) {
  AIStateBase::OnAnimStateExit(animator, state);
  ClearInGuardingMoving();
  ClearEnterProtralling();
  fRandomEnterPratrollingDelayWhenGroupDeside = -1.0f;
}

bool AIStateGUARD::IfStayEnoughInThisState() const {
  return bEnterProtrallingByUsingGroupAIDesision ? GroupDeside2Pratrolling() : AIStateBase::IfStayEnoughInThisState();
}

bool AIStateGUARD::GroupDeside2Pratrolling() const {
  const SpawnGroup* group = bEnterProtrallingByUsingGroupAIDesision ? MyBaseGroup() : nullptr;
  // An enemy without a valid group gets false here, so with the group setting on it doesn't leave
  // for patrol on its own.
  return group && group->ShouldGo2Patrolling();
}

void AIStateGUARD::Act(float delta) {
  const double now = Time::Real();
  if (bCouldTriggerRetreat) OnLoopChargeTriggerRetreat(kRetreatChecker);
  OnLoopChargeSearchAttackTarget(now, delta);
  if (bChargeInGuardingMove) OnLoopChargeGuardingMoving(now);
  if (bIfCouldEnter2Patrolling && IfStayEnoughInThisState()) OnLoopChargeTriggerPatrolling(delta);
}

void AIStateGUARD::ClearInGuardingMoving() {
  // With the flag down and no time stamp, the next entry begins with a drift and not with a pause.
  bCurrentInGuardingMoving = false;
  fNextCheckChargeGuardingMovingTimeStamp.reset();
}

void AIStateGUARD::OnLoopChargeTriggerPatrolling(float delta) {
  float& delay = fRandomEnterPratrollingDelayWhenGroupDeside;
  if (!bEnterProtrallingByUsingGroupAIDesision) {
    SEnter2Protrolling(*this);
  } else if (delay < 0) {
    delay = UT_Helper::GetRandomValueInVector2Range(kRandomEnterPratrollingDelayWhenGroupDeside);
  } else if ((delay -= delta) < 0) {
    SEnter2Protrolling(*this);
  }
}

void AIStateGUARD::OnLoopChargeGuardingMoving(double now) {
  std::optional<double>& until = fNextCheckChargeGuardingMovingTimeStamp;
  if (until) {
    // The frame that finds the time over only clears it; the switch between drift and pause comes
    // with the next call.
    if (now > *until) until.reset();
    return;
  }

  EnemyJoyControlerBase& stick = *Enemy().MyEnemyJoyControlerBase;
  bCurrentInGuardingMoving = !bCurrentInGuardingMoving;
  if (bCurrentInGuardingMoving) {
    until = now + Random::Within(kInGuardingMoveDurationPerOnce);
    stick.SetCurrentJoyInputSingle(DriftDirection(), fScallInJoyR);
  } else {
    until = now + Random::Within(kInGuardingMoveTriggerColdTime);
    stick.ClearCurrentJoyInput();
  }
}

Vec2 AIStateGUARD::DriftDirection() const {
  // Asked once as a drift starts, so an enemy that crosses fBornPointR midway is steered home only
  // by its next drift.
  if (Enemy().DistanceFromBorn() > fBornPointR) return Enemy().Dir2BornForJoy();
  return {Random::Within(kInGuardingMoveJoyDirRangeH), Random::Within(kInGuardingMoveJoyDirRangeV)};
}

}  // namespace fathom

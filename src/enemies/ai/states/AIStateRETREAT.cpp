/*
 * Steers the enemy away from a threat, or home when it has none. Act counts a timer down in each
 * frame and thinks when it runs out: a think settles which threat counts, sets the stick, and then
 * may warn the others. The threat is kept in the bridge's LastThreatEnemy and not in this state.
 * Arriving home ends the retreat once the state has lasted long enough; if the change to guarding
 * isn't made then, the next Act asks again before it does anything else.
 */
#include "enemies/ai/states/AIStateRETREAT.h"

#include <algorithm>

#include "app/events/RoleEvents.h"
#include "enemies/ai/AIControllerBridge.h"
#include "enemies/ai/TurnedBy.h"
#include "enemies/steering/EnemyJoyControlerBase.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {
namespace {

constexpr float kShortestWarningInterval = 0.5f;
// Shares of the budget: what one warning uses, and from where on the enemy keeps quiet.
constexpr float kWarningCost = 0.1f;
// Starting from 0, nine warnings use 0.9 of the budget, which still allows one more. The tenth
// brings it to 1.0, and the enemy falls silent until it leaves the state.
constexpr float kBudgetSpent = 0.95f;

bool IsParked(const RoleAttackedTargetUnitAgent& role) { return role.MyAttackLogic()->ReturnedDeepDark(); }

}  // namespace

FATHOM_REGISTER(AIStateRETREAT);

void AIStateRETREAT::Describe(Schema<AIStateRETREAT>& schema) {
  using Self = AIStateRETREAT;
  schema.Base<AIStateBase>();
  schema.Field("fStopRetreatDistance", &Self::fStopRetreatDistance);
  schema.Field("kRunAwayThinkIntervaal", &Self::kRunAwayThinkIntervaal);
  schema.Field("kEscapeFromExistEureAngle", &Self::kEscapeFromExistEureAngle);
  schema.Field("fLevelForJoyInputLength", &Self::fLevelForJoyInputLength);
  schema.Field("fLevelForJoyInputLengthBack", &Self::fLevelForJoyInputLengthBack);
  schema.Field("fDistanceArraviedHome", &Self::fDistanceArraviedHome);
  schema.Field("iMaxCounterChangeThreatRunDir", &Self::iMaxCounterChangeThreatRunDir);
  schema.Field("kRetreatChecker", &Self::kRetreatChecker);
  schema.Field("bUseRetreatSpreadMsg", &Self::bUseRetreatSpreadMsg);
  schema.Field("kIntervalOfRetreatSpreadMsg", &Self::kIntervalOfRetreatSpreadMsg);
}

void AIStateRETREAT::OnAnimStateEnter(Animator& animator, const AnimatorState& state) {
  // Asked before the base class handles the entry, so that this entry can't count as an earlier
  // one.
  const bool firstOfLife = !HasBeenEnteredInThisLife();
  AIStateBase::OnAnimStateEnter(animator, state);
  // Later entries in the same life keep the remaining wait, so leaving and fleeing again doesn't
  // bring a warning at once.
  if (firstOfLife) fSendThreatMsgTimeColder = -1.0f;
  ClearThinkInterval();
  kRetreatChecker.RefreshNextRetreatCheckTimeStamp();
  bArrivedHome = false;
  iCounterChangeThreatRunDir = 0;
}

void AIStateRETREAT::OnAnimStateExit(Animator& animator, const AnimatorState& state) {
  AIStateBase::OnAnimStateExit(animator, state);
  CurrentThreatBoardcastLevel = 0;
}

Vec2 AIStateRETREAT::GetRunEscapeFromThreatJoyInput(const Agent& threat, Vec2 deviation) const {
  if (!threat || IsParked(*threat)) return Vec2(0);
  return GetRunEscapeFromDirectDirForJoyInput(Enemy().MyLocationPos() - threat->MyPosition(), deviation);
}

Vec2 AIStateRETREAT::GetRunEscapeFromDirectDirForJoyInput(Vec3 direction, Vec2 deviation) const {
  return TurnedBy(direction, Random::Within(deviation));
}

Vec2 AIStateRETREAT::IntervalOfRetreatSpreadMsg() const {
  // Both ends are raised separately: {0.2, 1.5} becomes {0.5, 1.5}. Without this, tiny values
  // would allow a warning in nearly each think.
  return {std::max(kIntervalOfRetreatSpreadMsg.x, kShortestWarningInterval),
          std::max(kIntervalOfRetreatSpreadMsg.y, kShortestWarningInterval)};
}

void AIStateRETREAT::Act(float delta) {
  if (bArrivedHome && SEnter2Guard(*this)) return;
  OnLoopChargeSearchAttackTarget(Time::Real(), delta);
  if (InFunctionalRetreat()) {
    // This steers in each frame, not just in thinks. A think that falls due below, in the same
    // frame, sets the stick again and wins.
    SteerHome(fLevelForJoyInputLength);
    if (IsHome()) ResetFunctionalRetreat(false);
  }

  // On entry the timer is below 0, so the first Act thinks at once instead of waiting for an
  // interval.
  if ((fNextTimeRunAwayThinkInterval -= delta) > 0) return;
  fNextTimeRunAwayThinkInterval = Random::Within(kRunAwayThinkIntervaal);
  if (!LoopLogic(delta) && IfStayEnoughInThisState()) SEnter2Guard(*this);
}

void AIStateRETREAT::On_E_MsgFromRunningUnitsWhileRetreatting(Agent, Agent) {
  CurrentThreatBoardcastLevel += fMaxThreatBoardcastLevel * kWarningCost;
}

bool AIStateRETREAT::LoopLogic(float delta) {
  ReconsiderThreat();
  // With the default limit of 5, thinks 1 to 4 turn the escape by a random angle. From the fifth
  // on the range is zero, and the enemy flees in a straight line.
  const bool jinks = ++iCounterChangeThreatRunDir < iMaxCounterChangeThreatRunDir;
  if (const Agent threat = Enemy().LastThreatEnemy) {
    const Vec2 away = GetRunEscapeFromThreatJoyInput(threat, jinks ? kEscapeFromExistEureAngle : Vec2(0));
    Enemy().MyEnemyJoyControlerBase->SetCurrentJoyInputSingle(away, fLevelForJoyInputLength);
  } else {
    SteerHome(fLevelForJoyInputLengthBack);
    bArrivedHome = IsHome();
  }
  Warn(delta);
  return !bArrivedHome;
}

void AIStateRETREAT::ReconsiderThreat() {
  Agent& threat = Enemy().LastThreatEnemy;
  // Distance drops only a threat that isn't parked. A parked one is kept, and as long as it is,
  // the escape input is zero.
  if (threat && !IsParked(*threat) && Distance(threat->MyPosition(), Enemy().MyLocationPos()) > fStopRetreatDistance) {
    threat = nullptr;
  }
  // The checker is asked only when no threat is left, so a new one doesn't replace the one being
  // fled from. A threat dropped just above can be followed by another in the same think.
  if (Agent seen; !threat && kRetreatChecker.OnLoopCharge2Retreat(Enemy(), seen)) threat = seen;
}

void AIStateRETREAT::SteerHome(float stickLength) {
  Enemy().MyEnemyJoyControlerBase->SetCurrentJoyInputSingle(Enemy().Dir2BornForJoy(), stickLength);
}

bool AIStateRETREAT::IsHome() const { return Enemy().DistanceFromBorn() < fDistanceArraviedHome; }

void AIStateRETREAT::Warn(float delta) {
  if (!bUseRetreatSpreadMsg || CurrentThreatBoardcastLevel >= fMaxThreatBoardcastLevel * kBudgetSpent) return;
  const AIControllerBridge& enemy = Enemy();
  // The wait runs down even while there is no threat, but it stands still once the budget is
  // spent, because of the return above.
  if ((fSendThreatMsgTimeColder -= delta) >= 0 || !enemy.LastThreatEnemy) return;
  EventManager::Call(E_MsgFromRunningUnitsWhileRetreatting{enemy.LastThreatEnemy, enemy.MyRoleAttackedTargetUnitAgent});
  fSendThreatMsgTimeColder = Random::Within(IntervalOfRetreatSpreadMsg());
}

}  // namespace fathom

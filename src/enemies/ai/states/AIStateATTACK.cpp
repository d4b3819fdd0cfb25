/*
 * Drives a fight as timed bursts of generated stick input, with a breather once enough fighting
 * time has added up. Each frame Act first asks whether to flee and whether the target still holds,
 * then moves the burst or breather on, and last announces the target. Three timers carry the
 * rhythm: burst time left, breather time left and time fought, which is below 0 on entry and
 * during a breather. Entering and leaving both pass through EndFight, so a fight begins with no
 * burst, breather or slowed model left over.
 */
#include "enemies/ai/states/AIStateATTACK.h"

#include <algorithm>

#include "app/events/RoleEvents.h"
#include "enemies/ai/AIControllerBridge.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "foundation/utilities/UT_Helper.Random.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {

using enum E_ATTACK_STRATEGY;

FATHOM_REGISTER(AIStateATTACK);

void AIStateATTACK::Describe(Schema<AIStateATTACK>& schema) {
  using Self = AIStateATTACK;
  schema.Base<AIStateBase>();
  schema.Field("kRetreatChecker", &Self::kRetreatChecker);
  schema.Field("kMaxDistanceByForInvalidTarget", &Self::kMaxDistanceByForInvalidTarget);
  schema.Field("fInterval2CheckTargetInvalid", &Self::fInterval2CheckTargetInvalid);
  schema.Field("bUseCheckTargetInvalidByDistance", &Self::bUseCheckTargetInvalidByDistance);
  schema.Field("bBoardcastMyWouldAttackTarget", &Self::bBoardcastMyWouldAttackTarget);
  schema.Field("kBoardcastMyWouldAttackTargetInterval", &Self::kBoardcastMyWouldAttackTargetInterval);
  schema.Field("kAttackChargeParemeters", &Self::kAttackChargeParemeters);
  schema.Field("kDodgeChargeParemeters", &Self::kDodgeChargeParemeters);
  schema.Field("kWanderingChargeParemeters", &Self::kWanderingChargeParemeters);
  schema.Field("bSelectStrategyByWeight", &Self::bSelectStrategyByWeight);
  schema.Field("kColdDownIni", &Self::kColdDownIni);
  schema.Field("iEnter2RetreatAfterExcuteTimes", &Self::iEnter2RetreatAfterExcuteTimes);
  schema.Field("fProtectionDelaySearchTimeLenAfterExcuteTimes", &Self::fProtectionDelaySearchTimeLenAfterExcuteTimes);
  schema.Field("kDetailAttackIni", &Self::kDetailAttackIni);
  schema.Field("kDetailDodgeIni", &Self::kDetailDodgeIni);
  schema.Field("kDetailWanderingIni", &Self::kDetailWanderingIni);
}

void AIStateATTACK::OnAnimStateEnter(Animator& animator, const AnimatorState& state) {
  AIStateBase::OnAnimStateEnter(animator, state);
  kForAttackSearchSet.bUseThisCharger = false;
  // Has to follow the base's entry, which finds the bridge; on the first entry the move sets would
  // otherwise get an empty reference.
  InitForDetails();
  EndFight();
  ClearCurrentAttackExcuteTimesAbout();
}

void AIStateATTACK::OnAnimStateExit(Animator& animator, const AnimatorState& state) {
  AIStateBase::OnAnimStateExit(animator, state);
  EndFight();
}

void AIStateATTACK::Act(float delta) {
  OnLoopChargeTriggerRetreat(kRetreatChecker);
  // Runs before the lost-target step, so that a target dropped for distance leads to a retreat
  // request in the same frame.
  OnLoopSetTarget2InvalidByDistance(delta);
  OnLoopChargeLoseTargetThenEnterRetreat();
  OnLoopChargeAttackDetails(delta, Time::Real());
  OnLoopChargeBoardcastMyWouldAttackTarget(delta);
}

void AIStateATTACK::InitForDetails() {
  for (auto* moves : {&kDetailAttackIni, &kDetailDodgeIni, &kDetailWanderingIni}) {
    moves->MyAIControllerBridge = MyAIControllerBridge();
  }
}

void AIStateATTACK::EndFight() {
  ClearDoingTimeInfo();
  ClearFightCold();
  ClearColdAnimatorSpeedSID();
}

// The target.

float AIStateATTACK::MaxAttackDistance() const {
  // With a greatest charge distance of 10 and factors from 1.2 to 1.5, the limit falls between 12
  // and 15. A target at 13 can thus pass one check and be dropped by the next.
  return kAttackChargeParemeters.GetMaxChargeDistance() *
         UT_Helper::GetRandomValueInVector2Range(kMaxDistanceByForInvalidTarget);
}

void AIStateATTACK::OnLoopSetTarget2InvalidByDistance(float delta) {
  if (!bUseCheckTargetInvalidByDistance || (fLastTimeCheckInvalidByDistanceTimeCold -= delta) > 0) return;
  fLastTimeCheckInvalidByDistanceTimeCold = fInterval2CheckTargetInvalid;
  if (!Enemy().IfDistanceFromWouldAttackTargetInRange(MaxAttackDistance())) Enemy().MyWouldAttackTarget = nullptr;
}

void AIStateATTACK::OnLoopChargeLoseTargetThenEnterRetreat() {
  kForAttackSearchSet.OnInvalidExistTargetSet(Enemy(), Time::Real(), true);
  if (!Enemy().MyWouldAttackTarget) SEnter2Retreat(*this);
}

void AIStateATTACK::OnLoopChargeBoardcastMyWouldAttackTarget(float delta) {
  if (!bBoardcastMyWouldAttackTarget || (fLastTimeBoardcastMyWouldAttackTarget -= delta) > 0) return;
  const AIControllerBridge& enemy = Enemy();
  if (!enemy.MyWouldAttackTarget) return;
  fLastTimeBoardcastMyWouldAttackTarget = UT_Helper::GetRandomValueInVector2Range(
      UT_Helper::LimitSrcInRange(kBoardcastMyWouldAttackTargetInterval, ckBoardcastMyWouldAttackTargetIntervalLimit));
  EventManager::Call(
      E_MsgFromAttackAIStatusOfMyWouldAttackTarget{enemy.MyWouldAttackTarget, enemy.MyRoleAttackedTargetUnitAgent});
}

// Bursts and breathers.

void AIStateATTACK::OnLoopChargeAttackDetails(float delta, double now) {
  if (Doing()) {
    fStartDoingTimeLeft -= delta;
    fCurrentStrategyLastTimeLen += delta;
    return;
  }
  // The flag counts a burst once, in the first frame that finds its time used up. If it was the
  // last one, the return keeps a breather or a new burst from starting on top of the retreat
  // request.
  if (std::exchange(bJustStartDoing, false) && OnAddCurrentAttackStatusExcuteTimes()) return;

  const float fought = fCurrentStrategyLastTimeLen;
  // A breather sets the time fought to -1, and the test against 0 keeps that from starting
  // another. With a trigger of 6 seconds, bursts of 4 and 3 add up to 7, so the breather follows
  // the second.
  if (fought >= 0 && fought > kColdDownIni.fTriggerFightWaitTimeLen_) StartCoolDown(now);
  if (!InFightCold()) return StartBurst(now);

  fTimerColdOfFight -= delta;
  if (kColdDownIni.bIfCloseAttackSwitchWhenInCold) Enemy().MyRoleEatAttackLogic->bIfCouldAttack = false;
}

bool AIStateATTACK::OnAddCurrentAttackStatusExcuteTimes() {
  ++CurrentAttackStausExcuteTimes;
  const int limit = iEnter2RetreatAfterExcuteTimes;
  // With a limit of 3, two bursts only raise the count and the third asks for the retreat. If the
  // request is refused, the count stays and the end of the next burst asks again.
  if (limit <= 0 || CurrentAttackStausExcuteTimes < limit || !SEnter2Retreat(*this)) return false;
  Enemy().TargetSearchProtectionDelay = fProtectionDelaySearchTimeLenAfterExcuteTimes;
  ClearCurrentAttackExcuteTimesAbout();
  return true;
}

void AIStateATTACK::ClearCurrentAttackExcuteTimesAbout() {
  CurrentAttackStausExcuteTimes = 0;
  bJustStartDoing = false;
}

void AIStateATTACK::Reset2EnterCountFightTime() {
  fTimerColdOfFight = -1.0f;
  fCurrentStrategyLastTimeLen = 0.001f;
}

void AIStateATTACK::StartCoolDown(double now) {
  fCurrentStrategyLastTimeLen = -1.0f;
  // If 0 or less is drawn, InFightCold stays false and the caller starts a burst in the same
  // frame, which also takes the speed unit off again.
  fTimerColdOfFight = UT_Helper::GetRandomValueInVector2Range(kColdDownIni.kFightColdTimeRange);
  SetColdAnimatorSpeedSID();
  if (Random::Float(0, 1) >= kColdDownIni.fCold2MovePer) return;
  Enemy().MyAutoJoyInputSystem->InitJoyInputUnits(kColdDownIni.GenerateAutoMoveInput(Enemy(), fTimerColdOfFight), now,
                                                  true);
}

void AIStateATTACK::SetColdAnimatorSpeedSID() {
  ClearColdAnimatorSpeedSID();
  // The sign is dropped and a value above 1 is inverted, so 2 gives 0.5 and -0.8 gives 0.8. The
  // unit's value thus never exceeds 1.
  const float drawn = std::abs(UT_Helper::GetRandomValueInVector2Range(kColdDownIni.kColdDownAnimatorSpeed));
  iAnimatorSpeedInCold =
      Enemy().MyAnimatorHelper->AddSingleAnimatorSpeedOverlapUnit(drawn > 1 ? 1 / drawn : drawn, true);
}

void AIStateATTACK::StartBurst(double now) {
  if (kColdDownIni.bIfCloseAttackSwitchWhenInCold) {
    RoleEatAttackLogic& mouth = *Enemy().MyRoleEatAttackLogic;
    mouth.bIfCouldAttack = bIfControlSwitchOfAttack ? bOpenSwitchOfAttackIfCharge : mouth.CouldAttackSrc();
  }
  ClearColdAnimatorSpeedSID();

  const auto steps = MovesOf(GetAttackStrategy()).GenerateAutoJoyInputArray(fStartDoingTimeLeft);
  Enemy().MyAutoJoyInputSystem->InitJoyInputUnits(*this, steps, now, true);
  bJustStartDoing = true;
  if (fCurrentStrategyLastTimeLen < 0) Reset2EnterCountFightTime();
}

E_ATTACK_STRATEGY AIStateATTACK::GetAttackStrategy() const {
  const float attack = kAttackChargeParemeters.GetFinnalLengthWeight(Enemy());
  const float dodge = kDodgeChargeParemeters.GetFinnalLengthWeight(Enemy());
  const float wander = kWanderingChargeParemeters.GetFinnalLengthWeight(Enemy());

  if (!bSelectStrategyByWeight) {
    const float total = attack + dodge + wander;
    const float drawn = Random::Float(0, total);
    if (drawn < attack) return E_ATTACK_STRATEGY_ATT;
    if (drawn < attack + dodge) return E_ATTACK_STRATEGY_DODGE;
    if (drawn < total) return E_ATTACK_STRATEGY_WANDERING;
  }
  // Also reached when the draw isn't below the total, as when all three weights are 0. Ties favour
  // attack over dodge, and either of them over wandering, so three zeros give an attack. In the
  // draw above, weights of 3, 2 and 1 with 4 drawn give a dodge, since 4 is past 3 but below 5.
  if (wander > std::max(attack, dodge)) return E_ATTACK_STRATEGY_WANDERING;
  return attack < dodge ? E_ATTACK_STRATEGY_DODGE : E_ATTACK_STRATEGY_ATT;
}

cDetailJoyOPParemeter& AIStateATTACK::MovesOf(E_ATTACK_STRATEGY strategy) {
  if (strategy == E_ATTACK_STRATEGY_ATT) return kDetailAttackIni;
  return strategy == E_ATTACK_STRATEGY_DODGE ? kDetailDodgeIni : kDetailWanderingIni;
}

}  // namespace fathom

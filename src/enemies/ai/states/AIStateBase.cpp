/*
 * Gives the AI states their common frame: setup on entry, a routine for each frame that ends in
 * the state's own Act, and cleanup on exit. What has to outlive a change of state, such as the
 * target, the last threat and the time left of a functional retreat, is kept on the bridge that an
 * enemy's states share. Requests for another state go through SSetTrigger, and the animator makes
 * the actual switch. Entry has to come first, because it sets the bridge and the animator that the
 * other steps use.
 */
#include "enemies/ai/states/AIStateBase.h"

#include <algorithm>

#include "app/events/RoleEvents.h"
#include "enemies/ai/AIControllerBridge.h"
#include "enemies/ai/senses/TriggerRetreatChecker.h"
#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "foundation/ContentNames.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "foundation/utilities/UT_Helper.Rays.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {
namespace {

constexpr Vec2 kFunctionalCheckInterval{0.987f, 1.5f};  // seconds
constexpr double kAttackAnimationInterval = 0.125;      // real seconds

Vec2 Widened(Vec2 range, float by) { return {range.x - by, range.y + by}; }

}  // namespace

FATHOM_REGISTER(AIStateBase);

void AIStateBase::Describe(Schema<AIStateBase>& schema) {
  using Self = AIStateBase;
  schema.Field("kAIStateType", &Self::kAIStateType);
  schema.Field("kMyStateName", &Self::kMyStateName);
  schema.Field("kAtleastStayInStatusTimeLen", &Self::kAtleastStayInStatusTimeLen);
  schema.Field("OnStateEnterSoundEffect", &Self::OnStateEnterSoundEffect).Names(kSound);
  schema.Field("bUseAnimationAnimatorSpeedAddjustment", &Self::bUseAnimationAnimatorSpeedAddjustment);
  schema.Field("fAnimationAnimatorSpeedBy", &Self::fAnimationAnimatorSpeedBy);
  schema.Field("bIfChargeRetreatBoardcastedThreatMsg", &Self::bIfChargeRetreatBoardcastedThreatMsg);
  schema.Field("iThreatMsgHearedCounterMax", &Self::iThreatMsgHearedCounterMax);
  schema.Field("fThreatMsgHearedInterval", &Self::fThreatMsgHearedInterval);
  schema.Field("kBelieveRetreatBoardcastedThreatMsgPer", &Self::kBelieveRetreatBoardcastedThreatMsgPer);
  schema.Field("kGo2RetreatConditionAfterReceivedRetreatMsg", &Self::kGo2RetreatConditionAfterReceivedRetreatMsg);
  schema.Field("fMaxThreatBoardcastLevel", &Self::fMaxThreatBoardcastLevel);
  schema.Field("bSupportFunctionalRetreat", &Self::bSupportFunctionalRetreat);
  schema.Field("kForAttackSearchSet", &Self::kForAttackSearchSet);
  schema.Field("bIfControlSwitchOfAttack", &Self::bIfControlSwitchOfAttack);
  schema.Field("bOpenSwitchOfAttackIfCharge", &Self::bOpenSwitchOfAttackIfCharge);
  schema.Field("bUseSingleAttackAnimationSet", &Self::bUseSingleAttackAnimationSet);
  schema.Field("fDistanceSwitch2ATTACKAnimationState", &Self::fDistanceSwitch2ATTACKAnimationState);
}

// Entering, running and leaving.

void AIStateBase::OnAnimStateEnter(Animator& animator, const AnimatorState&) {
  EnteredTime = Time::Real();
  timeInState_ = 0;
  if (!OnStateEnterSoundEffect.empty()) {
    SoundEffectsManager::PlaySoundEffect_NamePos(OnStateEnterSoundEffect, animator.GetObject().Position());
  }
  // Looked up on the first entry and then kept. The steps below reach the enemy through it, so
  // none of them can move above this line.
  if (!bridge_) bridge_ = animator.GetObject().Find<AIControllerBridge>();
  animator_ = &animator;

  RegeistEventEntrance();
  ResetTriggerSetAlready(true);
  OnEnter2ChargeSwitchOfAttack();
  const auto& membership = Enemy().MyGroupGBMonoHosterBase;
  const bool inGroup = membership && membership->IfIBelong2ValidGroup();
  fThisTimeStayTimeLen = inGroup ? kAtleastStayInStatusTimeLen.x : Random::Within(kAtleastStayInStatusTimeLen);
  SetAnimatorSpeedAddjustment();
}

void AIStateBase::OnAnimStateUpdate(Animator&, const AnimatorState&) {
  const float delta = Time::Delta();
  timeInState_ += delta;
  AIControllerBridge& enemy = Enemy();
  enemy.CurrentAIState = enemy.LastAIState = kAIStateType;
  enemy.ForgetInactiveRoles();
  if (enemy.LastTrigger2AIState == kAIStateType) RepairRepeatedTrigger();

  OnLoopTriggerFunctionalRetreat(delta);
  // While a functional retreat lasts, the clip attack and the deafness to warnings stand still,
  // but Act below still runs.
  if (!InFunctionalRetreat()) {
    OnLoopUsingSingleAttackAnimationSet(Time::Real());
    OnLoopSubThreatRadiusTime(delta);
  }
  if (!bTriggerSetAlready) Act(delta);
}

void AIStateBase::OnAnimStateExit(Animator&, const AnimatorState&) {
  LastExitTime = Time::Real();
  ClearAnimatorSpeedAddjustment();
  // Passing false leaves LastTrigger2AIState on the shared bridge alone; entering a state is what
  // clears it.
  ResetTriggerSetAlready(false);
}

std::optional<std::string_view> AIStateBase::FindStateInfoStateName(const AnimatorState& state) {
  const auto name = std::ranges::find(skTempAllState, state.name);
  // The view returned points into the static table and not into the caller's state, so it stays
  // valid after that state is gone.
  return name != skTempAllState.end() ? std::optional(*name) : std::nullopt;
}

// An empty enteredInLife_ equals no life number, so this is false before the first entry, and
// false again once the bridge's life number has changed.
bool AIStateBase::HasBeenEnteredInThisLife() const { return bridge_ && enteredInLife_ == bridge_->Life(); }

SpawnGroup* AIStateBase::MyBaseGroup() const {
  const auto& membership = Enemy().MyGroupGBMonoHosterBase;
  if (!membership || !membership->IfIBelong2ValidGroup()) return nullptr;
  // The typed group is looked up again only when the membership names another group than the
  // cached one. The cache is mutable because this is a const query.
  if (membership->GetMyBaseGroupInfo() != kMyBaseGroup.Get()) kMyBaseGroup = membership->GetMyGroupInfo<SpawnGroup>();
  return kMyBaseGroup.Get();
}

// Triggers.

bool AIStateBase::SSetTrigger(AIStateBase& from, std::string_view trigger, AI_STATE_TYPE destination) {
  // Before the first entry there is no bridge, so ActivateTriggerSetAlready fails and the request
  // ends here, ahead of any use of the animator.
  if (trigger.empty() || !from.ActivateTriggerSetAlready()) return false;
  if (destination == from.Enemy().LastTrigger2AIState || destination == from.kAIStateType) return false;
  // Clearing all four first leaves at most one pending: if a state asks for 2RETREAT and then for
  // 2ATTACK, only 2ATTACK remains. True means that the trigger was set, not that the state has
  // changed.
  SResetAllTrigger(from);
  from.animator_->SetTrigger(trigger);
  return true;
}

void AIStateBase::SResetAllTrigger(AIStateBase& from) {
  for (const std::string_view trigger : sAllTriggerOfAIState) from.animator_->ResetTrigger(trigger);
}

std::string_view AIStateBase::FindStateTriggerNameByState(AI_STATE_TYPE type) {
  const auto index = static_cast<size_t>(type);
  // The cast turns a negative value into a huge index, so this one test covers both ends of the
  // table. SSetTrigger then refuses the empty name.
  return index < sAllTriggerOfAIState.size() ? sAllTriggerOfAIState[index] : "";
}

bool AIStateBase::ActivateTriggerSetAlready() const { return bridge_ && bridge_->LastTrigger2AIState != kAIStateType; }

void AIStateBase::ResetTriggerSetAlready(bool resetLastTrigger2AIState) {
  bTriggerSetAlready = false;
  if (resetLastTrigger2AIState) Enemy().LastTrigger2AIState = AI_STATE_TYPE::AI_STATE_INVALID;
}

void AIStateBase::RepairRepeatedTrigger() {
  animator_->ResetTrigger(FindStateTriggerNameByState(kAIStateType));
  Log::Error("{}OnStateUpdate 内出现TRIGGER重复设置异常:{}已进行TRIGGER保护重置", Enemy().GetObject().Name(),
             kAIStateType);
}

// Turning back.

bool AIStateBase::IfExistObstacleColliderInDir(Vec3 from, Vec3 direction, float distance) {
  return UT_Helper::IfExistHitByGivenSrcPointDirAndLayer(from, direction, "Obstacles", distance);
}

bool AIStateBase::InFunctionalRetreat() const { return Enemy().FunctionalRetreatTimeLeft > 0; }

bool AIStateBase::IfPositionBeyondMyMaxRangeFromBornPosition() const { return !Enemy().IfCurrentPositionInMyAIRange(); }

void AIStateBase::ResetFunctionalRetreat(bool start, float seconds) {
  float& timeLeft = Enemy().FunctionalRetreatTimeLeft;
  if (!start) {
    timeLeft = -1.0f;
    return;
  }
  // A call with 3 seconds gives exactly 3; with 0 or less, a range of 2 to 4 is drawn from 1.99 to
  // 4.01. The time is set even if the request below is refused, as it is in the retreat state
  // itself, where the retreat simply goes on.
  timeLeft = seconds > 0 ? seconds : Random::Within(Widened(Enemy().kFunctionalRetreatTimeDuration, 0.01f));
  SEnter2Retreat(*this);
}

void AIStateBase::OnLoopTriggerFunctionalRetreat(float delta) {
  if (!bSupportFunctionalRetreat || (fLastTimeCheckTriggerFunctionalRetreatCold -= delta) > 0) return;
  AIControllerBridge& enemy = Enemy();
  if (InFunctionalRetreat()) {
    enemy.FunctionalRetreatTimeLeft -= delta;
    // Leaves before a new check interval is drawn. The check timer thus stays at or below 0, and
    // the retreat's time left goes down in every following frame.
    return;
  }

  fLastTimeCheckTriggerFunctionalRetreatCold = Random::Within(kFunctionalCheckInterval);
  // The range test comes first, so the ray is cast only for an enemy that is still inside its
  // range.
  if (IfPositionBeyondMyMaxRangeFromBornPosition() ||
      IfExistObstacleColliderInDir(enemy.MyLocationPos(), enemy.MyForward(), enemy.fFunctionalCheckDistance)) {
    ResetFunctionalRetreat(true);
  }
}

// Prey and danger.

bool AIStateBase::OnLoopChargeSearchAttackTarget(double now, float delta) {
  float& blocked = Enemy().TargetSearchProtectionDelay;
  // The delay runs down only through these calls. With 0.01 left and a frame of 0.016 it drops to
  // -0.006, and the search goes ahead in that same frame.
  if (blocked > 0 && (blocked -= delta) > 0) return false;
  if (!kForAttackSearchSet.bUseThisCharger || kAIStateType == AI_STATE_TYPE::AI_STATE_ATTACK) return false;

  const auto& targets = kForAttackSearchSet.DoDearchTarget(now, Enemy());
  return !targets.empty() && kForAttackSearchSet.OneTriggered2AttackPer() && DoEnterAttack2Do(targets);
}

bool AIStateBase::DoEnterAttack2Do(const cSearchAttackTargetCharger::List& targets) {
  if (targets.empty()) return false;
  // The target has to be on the bridge before the attack state runs, since that state asks for a
  // retreat as soon as it finds none.
  kForAttackSearchSet.PickOneTargetAndSet2Bridge(targets, Enemy());
  return SEnter2Attack(*this);
}

void AIStateBase::OnLoopChargeTriggerRetreat(cTriggerRetreatChecker& checker, bool setThreater2AIBridge) {
  Agent threat;
  if (!checker.OnLoopCharge2Retreat(Enemy(), threat)) return;
  // Without setThreater2AIBridge, the threat just found only sets off the retreat, and the bridge
  // keeps the one it had.
  DoEnter2Retreat2Do(setThreater2AIBridge ? threat : Enemy().LastThreatEnemy);
}

void AIStateBase::DoEnter2Retreat2Do(Agent threat) {
  if (bTriggerSetAlready) return;
  Enemy().LastThreatEnemy = threat;
  SEnter2Retreat(*this);
}

// The mouth and the model.

void AIStateBase::OnEnter2ChargeSwitchOfAttack() {
  if (bIfControlSwitchOfAttack) Enemy().MyRoleEatAttackLogic->bIfCouldAttack = bOpenSwitchOfAttackIfCharge;
}

void AIStateBase::OnLoopUsingSingleAttackAnimationSet(double now) {
  if (!bUseSingleAttackAnimationSet) return;
  // The start value of -1 lets the first call through. After that it works at most eight times a
  // second, however high the frame rate.
  if (now - fLastTimeOnLoopUsingSingleAttackAnimationSet < kAttackAnimationInterval) return;
  fLastTimeOnLoopUsingSingleAttackAnimationSet = now;

  AIControllerBridge& enemy = Enemy();
  enemy.MyRoleEatAttackLogic->bIfCouldAttack = false;
  if (!enemy.MyWouldAttackTarget) return;
  enemy.MyAnimatorHelper->SetAnimatorStateParemeter_b(
      "b2ATTACK", enemy.IfDistanceFromWouldAttackTargetInRange(fDistanceSwitch2ATTACKAnimationState));
}

void AIStateBase::SetAnimatorSpeedAddjustment() {
  // Taking the old unit off first matters because its id is about to be overwritten, and without
  // the id it could no longer be removed.
  ClearAnimatorSpeedAddjustment();
  if (!bUseAnimationAnimatorSpeedAddjustment) return;
  iSrcSpeedByAnimatorSpeeSID =
      Enemy().MyAnimatorHelper->AddSingleAnimatorSpeedOverlapUnit(fAnimationAnimatorSpeedBy, true);
}

void AIStateBase::RemoveAnimatorSpeedUnit(int& sid) {
  // An id of 0 means no unit. The exchange zeroes the caller's field, so a second call does
  // nothing and callers may clear without checking.
  if (sid != 0) Enemy().MyAnimatorHelper->RemoveSingleAnimatorSpeedOverlapUnit(std::exchange(sid, 0));
}

// Warnings.

void AIStateBase::RegeistEventEntrance() {
  // Entering the state again in the same life must neither register a second handler nor wipe the
  // count of warnings heard.
  if (HasBeenEnteredInThisLife()) return;
  enteredInLife_ = Enemy().Life();
  ClearThreatMsgTimeCold();
  CurrentThreatBoardcastLevel = 0;
  if (!bIfChargeRetreatBoardcastedThreatMsg) return;

  using Warning = E_MsgFromRunningUnitsWhileRetreatting;
  Enemy().RegeistEvent2StoreInMyself<Warning>([self = Ref(this)](const Warning& warning) {
    // The handler holds a Ref and tests it, so a warning that comes after the state is gone is
    // dropped.
    if (self) self->On_E_MsgFromRunningUnitsWhileRetreatting(warning.kThreatAgent, warning.kSender);
  });
}

void AIStateBase::On_E_MsgFromRunningUnitsWhileRetreatting(Agent threat, Agent sender) {
  if (LastTimeHearedThreatMsgTimeCold > 0 || iHearedValidThreatTimes > iThreatMsgHearedCounterMax) return;
  if (!threat || !sender || sender->MYGBSID() == Enemy().MyGBSID()) return;
  // Counted before the belief test, so a warning that isn't believed also uses up the count and
  // starts the deafness.
  ++iHearedValidThreatTimes;
  LastTimeHearedThreatMsgTimeCold = fThreatMsgHearedInterval;
  if (!Believes(*sender)) return;

  fThreatRadiusBy = Clamp(Random::Within(kGo2RetreatConditionAfterReceivedRetreatMsg), 0.001f, 999.0f);
  const Vec3 here = Enemy().MyLocationPos();
  // With the sender 10 away and a factor of 2.5, a threat at 24 sets off a retreat and one at 26
  // doesn't.
  if (Distance(here, threat->MyPosition()) < Distance(here, sender->MyPosition()) * fThreatRadiusBy) {
    DoEnter2Retreat2Do(threat);
  }
}

bool AIStateBase::Believes(const RoleAttackedTargetUnitAgent& sender) const {
  if (Enemy().IsGroupMate(sender)) return true;
  const float doubt = Random::Float(0.0001f, 0.999f);
  // Group mates skip the draw. For a stranger, a drawn chance of 0.7 means that a doubt of 0.4
  // believes and one of 0.8 doesn't.
  return doubt < Random::Within(Widened(kBelieveRetreatBoardcastedThreatMsgPer, 0.001f));
}

void AIStateBase::OnLoopSubThreatRadiusTime(float delta) {
  // The deafness wears off only while this state is the running one, since its update is what
  // calls this.
  if (bIfChargeRetreatBoardcastedThreatMsg) LastTimeHearedThreatMsgTimeCold -= delta;
}

void AIStateBase::ClearThreatMsgTimeCold() {
  LastTimeHearedThreatMsgTimeCold = -1.0f;
  iHearedValidThreatTimes = 0;
}

}  // namespace fathom

// The side of the target: being edible, bitten, stunned and dizzy.

#include "roles/eating/RoleEatAttackLogic.h"
#include "app/events/RoleEvents.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/input/InputControlerPublicLogic.h"
#include "movement/speed/RolePhyHelper.h"
#include "platform/core/Time.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/effects/TransEffectHosterCommon.h"
#include "roles/health/HPLogicBase.h"

namespace fathom {

void RoleEatAttackLogic::SetProtection(Protection reason, bool on) {
  // One bit for each reason and no count: a reason switched on twice is gone after being switched
  // off once, while the other reasons keep their bits.
  protections_ = on ? protections_ | BitOf(reason) : protections_ & ~BitOf(reason);
}

bool RoleEatAttackLogic::IfSelfCouldBeEaten(const RoleEatAttackLogic& attacker) const {
  if (bIfMainRoleFish || !bIfCouldBeEaten || !CouldBeAttack() || hpLogic_->DeadAlready()) return false;
  // An equal level is enough: an attacker of level 3 can eat a 3 but not a 4.
  if (attacker.SwallowAbilityLevelUse() < SwallowAbilityLevelUse()) return false;
  return CouldBeSwallowedByEverything || hpLogic_->CurrentHPPer() <= cfBeEatenHPLessThanPer ||
         hpLogic_->CurrentHP_() <= cfBeEatenHPLessThanVal;
}

float RoleEatAttackLogic::GetMyUnderAttackHurtValue(const RoleEatAttackLogic& attacker) const {
  // Negative whatever the sign of the attacker's value, because it is applied as a change of
  // health: 12 and -12 both give -12.
  return -std::abs(attacker.GetMyAttackHurtValue());
}

bool RoleEatAttackLogic::TryBeSwalled(const RoleEatAttackLogic& attacker, bool limitless) {
  if (bIfMainRoleFish || hpLogic_->DeadAlready()) return false;
  // A limitless attacker skips the tests of edibility, level and health, but the player's fish and
  // the dead are refused above all the same.
  if (!limitless && !IfSelfCouldBeEaten(attacker)) return false;
  if (!BeSwalledByAttacker(attacker, limitless)) return false;
  SwallowAttackerGBSID = attacker.MyGBSID();
  return true;
}

RoleEatAttackLogic::Bite RoleEatAttackLogic::TryUnderAttacked(RoleEatAttackLogic& attacker) {
  if (BeSwallowing() || !CouldBeAttack()) return Bite::kMissed;
  if (attacker.bIfMainRoleFish && attacker.SwallowAbilityLevelUse() < SwallowAbilityLevelUse()) {
    return Bite::kRefusedForLevel;
  }

  const float damage = GetMyUnderAttackHurtValue(attacker);
  // A bite that would kill an edible fish swallows it instead, whatever the levels: 30 damage
  // against 25 health makes the attempt limitless. A weaker bite can still swallow under the usual
  // conditions. If the swallow fails, the damage lands below.
  const bool lethal = bIfCouldBeEaten && ToInt(-damage) >= hpLogic_->CurrentHPInt();
  if (TryBeSwalled(attacker, lethal)) {
    attacker.AnnounceSwallowed({MyGBSID()});
    return Bite::kLanded;
  }

  if (attacker.IfThisTimeShotTarget2OnHit(*this)) {
    EnterOnHitStopForAShortTime();
    RefreshColdCache(attacker);
  }
  hpLogic_->ChangeCurrentHP(damage, false, true);
  PlayOnHurtEffect(damage);
  // Asked after the damage, so that a killing bite starts the countdown that
  // OnLoopChargeDeathDissappearFunction runs down.
  if (hpLogic_->DeadAlready()) fTimeDurationForDeathDissappear = fWaitHowLong2ReturnDeepDarkAfterDeath;
  return Bite::kLanded;
}

void RoleEatAttackLogic::RefreshColdCache(const RoleEatAttackLogic& attacker) {
  // Stored by attacker, as the time when immunity ends, so one attacker's stun doesn't protect
  // against another's.
  kDictFreezeCache[attacker.MyGBSID()] = Time::Real() + attacker.fTargetFreezeAgainColdTimeByMyAttack;
}

void RoleEatAttackLogic::EnterOnHitStopForAShortTime() {
  animator_->SetAnimatorStateParemeter_t("tONHIT", true);
  if (input_) input_->Set2NormalInvalidStop();
}

void RoleEatAttackLogic::PlayOnHurtEffect(float hurt) {
  if (effects_) {
    effects_->OpenOnHurtEffect();
    effects_->PlayHurtSoundEffect();
  }
  if (bIfMainRoleFish) EventManager::Call(E_RoleBeAttacked{MyGBSID(), hurt});
}

void RoleEatAttackLogic::Set2Dizzy(bool open) {
  if (inDizzy_ == open) return;
  // Only entering can be refused. Leaving always goes through, which OnEnabled and RebornReset
  // rely on to clear the state.
  if (open && (OutOfPlay() || hpLogic_->DeadAlready())) return;
  if (effects_) open ? effects_->OpenDizzyEffect() : effects_->CloseDizzyEffect();
  if (facing_) facing_->TempPauseFlag = open;
  if (physics_) physics_->SetRigbodyIsK(open);
  inDizzy_ = open;
}

}  // namespace fathom

/*
 * Decides when the player's fish opens its jaws, and collects the targets around it. Late in each
 * frame it refreshes kPreLookingForTargets, sets the attack clip by what is in reach, and then
 * calls OnLookedAround. The clip's event comes back through OnNormalAttackTriggered to do the
 * actual bite. A miss or a refused target sets fProtectionAttackTimeForNormalAtt, and until that
 * moment the clip is held off. The variants for particular fish pass the collected targets on to a
 * skill or to the suction.
 */
#include "roles/hosters/AnimationEventHosterFishRoleMain.h"

#include <string>

#include "app/events/RoleEvents.h"
#include "foundation/PublicConst.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/skills/CharacterSkills.h"
#include "roles/skills/Suck2MyPositionController.h"

namespace fathom {
namespace {

constexpr double kRestAfterMiss = 0.1;
/// The jaws begin to open for what is this much beyond the attack box, as a fraction of it.
constexpr float kAnticipation = 0.05f;

}  // namespace

FATHOM_REGISTER(AnimationEventHosterFishRoleMain);
FATHOM_REGISTER(AnimationEventHosterFishRoleMain_HLFish);
FATHOM_REGISTER(AnimationEventHosterFishRoleMain_JuNian);
FATHOM_REGISTER(AnimationEventHosterFishRoleMain_MC01Kun);

void AnimationEventHosterFishRoleMain::Describe(Schema<AnimationEventHosterFishRoleMain>& schema) {
  using Self = AnimationEventHosterFishRoleMain;
  schema.Base<AnimationEventHosterFishRoleCommon>();
  schema.Field("bAnimationTriggerNormalAttack", &Self::bAnimationTriggerNormalAttack);
  schema.Field("fIntervalForSearchTargets", &Self::fIntervalForSearchTargets);
  schema.Field("fPTimeForOpenNormalAttackWhenAttackFailed", &Self::fPTimeForOpenNormalAttackWhenAttackFailed);
  schema.Field("fDistanceForPreLookingFor", &Self::fDistanceForPreLookingFor);
}

void AnimationEventHosterFishRoleMain::OnCreated() {
  AnimationEventHosterFishRoleCommon::OnCreated();
  MyRoleSkillLogicFishGameMainPlayer = GetObject().FindAbove<RoleSkillLogicFishGameMainPlayer>();
  // The yardstick for growth: later searches divide the current scale by it, so it has to be taken
  // before the fish grows.
  SrcScallLengthWhenCreated = Length(GetObject().Scale());
  FliterGBSIDOfMySelf = {Role().Id()};

  AddRegeistID(&AnimationEventHosterFishRoleMain::OnEventCouldNotAttackTarget);
  // Registered under the id as text, the key that HPLogicBase posts a death with, so the deaths of
  // other fish don't empty the list. This relies on the HP component sitting on the same object as
  // RoleEatAttackLogic.
  AddRegeistID<E_EnterDeath>([this] { kPreLookingForTargets.clear(); }, std::to_string(Role().Id()));
}

void AnimationEventHosterFishRoleMain::OnLateFrameUpdate() {
  // The steps below use the mouth without checking it again.
  if (!MyRoleEatAttackLogic) return;
  OnPreLookingFOrTargets();
  if (bAnimationTriggerNormalAttack) OnLoopAnimationTriggerNormalAttack();
  OnLookedAround();
}

void AnimationEventHosterFishRoleMain::SetPreLookingForTargetsStatus(bool on, float seconds) {
  // Asking for the present state does nothing and starts no timer. After a call with true and 3
  // seconds, another with true and 5 a second later doesn't prolong it.
  if (PreLookingForTargets == on) return;
  PreLookingForTargets = on;
  if (seconds < 0) return;
  const auto switchBack = [this, on] { PreLookingForTargets = !on; };
  UT_Helper::SequenceSingleOP(this, switchBack, seconds);
}

int AnimationEventHosterFishRoleMain::OnPreLookingFOrTargets() {
  kPreLookingForTargets.clear();
  if (!PreLookingForTargets) return 0;
  // The search radius grows with the fish: created at scale (1, 1, 1) and now at (2, 2, 2), it
  // looks about twice as far. The small addend prevents a division by zero.
  const float growth = Length(GetObject().Scale()) / (SrcScallLengthWhenCreated + 0.0001f);
  return RoleAttackedTargetUnitAgent::SFindInRangedRoleAttackedTargetUnitAgent(
      kPreLookingForTargets, Role().Position(), fDistanceForPreLookingFor * growth, &FliterGBSIDOfMySelf);
}

void AnimationEventHosterFishRoleMain::OnLoopAnimationTriggerNormalAttack() {
  RoleEatAttackLogic& mouth = *MyRoleEatAttackLogic;
  // Cleared in each pass, even during a rest or between two searches, so a value set elsewhere
  // doesn't outlast the frame.
  mouth.bIfCouldAttack = false;

  const double now = Time::Real();
  if (now < fProtectionAttackTimeForNormalAtt) return PlayAttackClip(false);
  // Between two searches the clip keeps the state that the last one gave it.
  if (now - fLastTimeOnLoopAnimationTriggerNormalAttack < fIntervalForSearchTargets) return;
  fLastTimeOnLoopAnimationTriggerNormalAttack = now;

  // A range factor of 1.2 becomes 1.25, so the jaws start to open a little before the prey is
  // within the real reach.
  const float scale = mouth.MyRoleAttackedTargetUnitAgent()->FinnalAttackRangePerBy() + kAnticipation;
  PlayAttackClip(!mouth.GetAllRoleAttackLogicInMyAttackRange(scale, true, true, true).empty());
}

void AnimationEventHosterFishRoleMain::OnNormalAttackTriggered() {
  AnimationEventHosterFishRoleCommon::OnNormalAttackTriggered();
  const double now = Time::Real();
  // The base call above has just written the flag. A rest that is still running is left alone: if
  // it lasts until 10.5, a miss at 10.0 would otherwise shorten it to 10.1.
  if (!bLastTimeNormalAttackSuccessfullFlag && now > fProtectionAttackTimeForNormalAtt) {
    fProtectionAttackTimeForNormalAtt = now + kRestAfterMiss;
  }
}

void AnimationEventHosterFishRoleMain::OnEventCouldNotAttackTarget(const E_CouldNotAttackWhileAbility& event) {
  // The event may concern another attacker. The null check matters too: without it, an event with
  // no attacker would match a fish with no mouth, and PlayAttackClip would dereference null.
  if (!event.kAttacker || event.kAttacker != MyRoleEatAttackLogic) return;
  PlayAttackClip(false);
  fProtectionAttackTimeForNormalAtt = Time::Real() + fPTimeForOpenNormalAttackWhenAttackFailed;
}

// Needs a mouth, which the callers have made sure of.
void AnimationEventHosterFishRoleMain::PlayAttackClip(bool play) {
  MyRoleEatAttackLogic->MyAniHelper()->SetAnimatorStateParemeter_b("b2ATTACK", play);
}

Ref<Object> AnimationEventHosterFishRoleMain::LockedBulletTarget() {
  if (!bBulletLockTarget || !MyRoleEatAttackLogic) return nullptr;
  // A reference to the member, so the choice below is remembered. Successive bullets follow the
  // same target until it is gone or out of play, and then the nearest one takes its place.
  Ref<RoleEatAttackLogic>& target = kLastLockedBulletTarget;
  if (!target || target->OutOfPlay()) {
    target = MyRoleEatAttackLogic->GetNearestAliveRoleInRangeExcludeSelf(PublicConst::cStrTag_Player, true, true);
  }
  return target ? &target->GetObject() : nullptr;
}

void AnimationEventHosterFishRoleMain_HLFish::OnCreated() {
  AnimationEventHosterFishRoleMain::OnCreated();
  MySkillMainUserHLuoFish = GetObject().FindAbove<SkillMainUserHLuoFish>();
}

void AnimationEventHosterFishRoleMain_HLFish::OnLoopChargeCopyTargets() {
  const bool inUse = MySkillMainUserHLuoFish && MySkillMainUserHLuoFish->UsingSkill();
  // Uses the flag from the previous call. When the skill starts, this call only switches the
  // looking on, and the targets are handed over from the next call, once a search has had the
  // chance to fill the list.
  if (inUse && PreLookingForTargets) MySkillMainUserHLuoFish->SetSkillAttackTargetsPre(kPreLookingForTargets);
  PreLookingForTargets = inUse;
}

void AnimationEventHosterFishRoleMain_JuNian::OnLoopChargeTargets2MySkillPre() {
  const auto& skill = MyRoleSkillLogicFishGameMainPlayer;
  if (!skill) return;
  if (skill->UsingSkill() && !PreLookingForTargets) {
    PreLookingForTargets = true;
    // Searches at once instead of waiting for the late update, so the skill gets its targets in
    // the same call that switches the looking on.
    OnPreLookingFOrTargets();
  }
  if (PreLookingForTargets) skill->SetSkillAttackTargetsPre(kPreLookingForTargets);
}

void AnimationEventHosterFishRoleMain_MC01Kun::OnCreated() {
  AnimationEventHosterFishRoleMain::OnCreated();
  MySuck2MyPositionControllerFishGameMainPlayer = GetObject().FindAbove<Suck2MyPositionControllerFishGameMainPlayer>();
}

void AnimationEventHosterFishRoleMain_MC01Kun::OnLoopChargeTargets2MyMouse() {
  const bool rushing = MyRoleEatAttackLogic->InRushStatus();
  // Follows the rush even where there is no suction component. The list passed on below comes from
  // the last search, so it is still empty at the start of a rush if the looking was off until now.
  PreLookingForTargets = rushing;
  const auto& suction = MySuck2MyPositionControllerFishGameMainPlayer;
  if (!suction) return;
  suction->SelfOpen = rushing;
  if (rushing) suction->ConvertSrcList2TargetsBak(kPreLookingForTargets);
}

}  // namespace fathom

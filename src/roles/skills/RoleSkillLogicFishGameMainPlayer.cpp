/*
 * Links a skill of the player's fish to its button, its animator and its protection. OnStarted
 * announces how the button looks and behaves, and UseOnButtonPress lets a press reach the virtual
 * UseSkill. HoldSkillState and OnUseSkill2SetCouldNotBeAttacked are steps for a skill to build on,
 * and need the components found in OnCreated.
 */
#include "roles/skills/RoleSkillLogicFishGameMainPlayer.h"

#include "app/events/ControlEvents.h"
#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/effects/TransEffectHoster.h"
#include "roles/hosters/AnimationEventHosterFishRoleMain.h"

namespace fathom {

FATHOM_REGISTER(RoleSkillLogicFishGameMainPlayer);

void RoleSkillLogicFishGameMainPlayer::Describe(Schema<RoleSkillLogicFishGameMainPlayer>& schema) {
  using Self = RoleSkillLogicFishGameMainPlayer;
  schema.Base<RoleSkillLogicFishGameCommon>();
  schema.Field("bShowSkillButtonOnOP", &Self::bShowSkillButtonOnOP);
  schema.Field("bIsHoldingUsingSkill", &Self::bIsHoldingUsingSkill);
  schema.Field("bUsingSkillPower", &Self::bUsingSkillPower);
  schema.Field("fIniSkillColdDownTime", &Self::fIniSkillColdDownTime);
  schema.Field("bSkillButtonHostedEffect", &Self::bSkillButtonHostedEffect);
  schema.Field("kSkillButtonICONName", &Self::kSkillButtonICONName).Names(kSkillIcon);
  schema.Field("fCouldNotBeAttackedOnSkill", &Self::fCouldNotBeAttackedOnSkill);
}

void RoleSkillLogicFishGameMainPlayer::OnCreated() {
  // The base call fills the animator, attack logic and effect host that the methods below use.
  RoleSkillLogicFishGameCommon::OnCreated();
  MyAnimationEventHosterFishRoleMain = GetObject().FindBelow<AnimationEventHosterFishRoleMain>();
}

void RoleSkillLogicFishGameMainPlayer::OnStarted() {
  EventManager::Call(E_MainPlayerSkillUIOPInfo{bShowSkillButtonOnOP, bUsingSkillPower, fIniSkillColdDownTime,
                                               kSkillButtonICONName, bIsHoldingUsingSkill, bSkillButtonHostedEffect});
}

void RoleSkillLogicFishGameMainPlayer::UseOnButtonPress() {
  AddRegeistID<E_SkillButtonTriggered>(&RoleSkillLogicBase::UseSkill);
}

void RoleSkillLogicFishGameMainPlayer::HoldSkillState(bool hold, int effectID) {
  // A fish without an effect host still gets its animator flag; only the effect is left out.
  if (MyTransEffectHoster) {
    hold ? MyTransEffectHoster->ActivatePointedEffect(effectID) : MyTransEffectHoster->InactivePointedEffect(effectID);
  }
  MyAnimatorHelper->SetAnimatorStateParemeter_b(kSkillFlag, hold);
}

std::optional<std::string> RoleSkillLogicFishGameMainPlayer::LacksSkillEffect(int effectID) const {
  // An ID of 0 asks for no effect, so nothing can be lacking.
  if (effectID == 0) return std::nullopt;
  // Looks the host up afresh, so the answer does not depend on OnCreated having run.
  const Ref<TransEffectHoster> host = GetObject().Find<TransEffectHoster>();
  if (!host) return fmt::format("a TransEffectHoster for the effect {} of its iSkillEffectFromTransHoster", effectID);
  return host->LacksTransEffect(effectID, "iSkillEffectFromTransHoster");
}

void RoleSkillLogicFishGameMainPlayer::OnUseSkill2SetCouldNotBeAttacked() {
  if (fCouldNotBeAttackedOnSkill <= 0) return;
  MyEatAttackLogic->SetProtection(Protection::kSkill, true);
  // The older timer has to go first, or it would cut the renewed protection short: with 2 seconds
  // and uses at 0 and 1.5, protection lasts until 3.5 and not just until 2.
  endOfProtection_.Kill();
  endOfProtection_ =
      After(fCouldNotBeAttackedOnSkill, [this] { MyEatAttackLogic->SetProtection(Protection::kSkill, false); });
}

}  // namespace fathom

/*
 * Gathers what a skill needs from its fish, picks whom it may hurt, and starts the effect, sound
 * and shake after a use. Candidates come in through SetSkillAttackTargetsPre;
 * ChooseSuitableTargetsInPre filters them into kTempCacheRoleAttackedTargetUnitAgent, which stays
 * until the next choice and can then be turned into attack logics. The lookups of OnCreated have
 * to come first, since the choice and UsingSkill rely on them.
 */
#include "roles/skills/RoleSkillLogicFishGameCommon.h"

#include "app/events/InterfaceEvents.h"
#include "foundation/ContentNames.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/content/Schema.h"
#include "platform/physics/Collider.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/effects/TransEffectHoster.h"
#include "roles/health/HPLogicBase.h"

namespace fathom {

FATHOM_REGISTER(RoleSkillLogicFishGameEnemy);

void RoleSkillLogicFishGameCommon::Describe(Schema<RoleSkillLogicFishGameCommon>& schema) {
  using Self = RoleSkillLogicFishGameCommon;
  schema.Field("kHLFishHurtRange", &Self::kHLFishHurtRange);
  schema.Field("kEffectOnUseSkill", &Self::kEffectOnUseSkill).Names(kEffect);
  schema.Field("fDelayOfEffectOnUseSkill", &Self::fDelayOfEffectOnUseSkill);
  schema.Field("kSoundEffectOnUseSkill", &Self::kSoundEffectOnUseSkill).Names(kSound);
  schema.Field("fDelayOfSoundEffectOnUseSkill", &Self::fDelayOfSoundEffectOnUseSkill);
  schema.Field("kCameraShakeType", &Self::kCameraShakeType).Names(kCameraShake, CAMERA_SHAKE_TYPE::SHAKE_NONE);
  schema.Field("fDelayOfShakeCameraOnUseSkill", &Self::fDelayOfShakeCameraOnUseSkill);
}

void RoleSkillLogicFishGameCommon::OnCreated() {
  MyAnimatorHelper = GetObject().FindBelow<AnimatorHelper>();
  MyEatAttackLogic = GetObject().Find<RoleEatAttackLogic>();
  MyTransEffectHoster = GetObject().Find<TransEffectHoster>();
}

// Without an animator the skill counts as not in use.
bool RoleSkillLogicFishGameCommon::UsingSkill() const {
  return MyAnimatorHelper &&
         MyAnimatorHelper->IfCurrentStateEqual(FISH_ROLE_ANIMATOR_STATE::FISH_ROLE_ANIMATOR_STATE_SKILL);
}

// The old choice is cleared before anything else, so without a hurt box the result is 0 and no
// earlier targets are left over.
int RoleSkillLogicFishGameCommon::ChooseSuitableTargetsInPre(bool omitLevel, bool omitEdible) {
  Targets& chosen = kTempCacheRoleAttackedTargetUnitAgent;
  chosen.clear();
  // This shortens the candidate list itself, so a fish that was inactive here is a candidate again
  // only after the next SetSkillAttackTargetsPre.
  std::erase_if(kSkillAttackTargetsPre, [](const auto& agent) { return !agent || !agent->GetObject().IsActive(); });
  if (!kHLFishHurtRange) return 0;

  const Bounds hurtBox = kHLFishHurtRange->WorldBounds();
  for (const auto& agent : kSkillAttackTargetsPre) {
    const RoleEatAttackLogic& target = *agent->MyAttackLogic();
    if (target.OutOfPlay() || agent->MyHPkLogicBase()->DeadAlready()) continue;
    // Equal levels pass: for a fish of level 3, a target of level 3 stays and one of level 4 is
    // skipped, unless omitLevel is set.
    if (!omitLevel && MyEatAttackLogic->SwallowAbilityLevelUse() < target.SwallowAbilityLevelUse()) continue;
    if (!omitEdible && !target.IfSelfCouldBeEaten(*MyEatAttackLogic)) continue;
    if (hurtBox.Contains(agent->MyPosition())) chosen.push_back(agent);
  }
  return static_cast<int>(chosen.size());
}

// Null agents are left out, so the result can be shorter than the input and its indexes need not
// match.
std::vector<Ref<RoleEatAttackLogic>> RoleSkillLogicFishGameCommon::SConvertTargetFromListAgent2ListAttackLogic(
    const Targets& agents) {
  std::vector<Ref<RoleEatAttackLogic>> roles;
  for (const auto& agent : agents) {
    if (agent) roles.push_back(agent->MyAttackLogic());
  }
  return roles;
}

void RoleSkillLogicFishGameCommon::OnDoPlayEffectAfterUseSkill() {
  // The position is read when the action runs, so after a delay the effect appears where the fish
  // is then.
  const auto show = [this] { EffectsManager::CreateEffect(kEffectOnUseSkill, GetObject().Position(), &GetObject()); };
  const auto sound = [this] {
    SoundEffectsManager::PlaySoundEffect_NamePos(kSoundEffectOnUseSkill, GetObject().Position());
  };
  const auto shake = [this] { EventManager::Call(E_CameraShake{kCameraShakeType, true}); };

  if (!kEffectOnUseSkill.empty()) UT_Helper::SequenceSingleOP(this, show, fDelayOfEffectOnUseSkill);
  if (!kSoundEffectOnUseSkill.empty()) UT_Helper::SequenceSingleOP(this, sound, fDelayOfSoundEffectOnUseSkill);
  if (kCameraShakeType != CAMERA_SHAKE_TYPE::SHAKE_NONE) {
    UT_Helper::SequenceSingleOP(this, shake, fDelayOfShakeCameraOnUseSkill);
  }
}

}  // namespace fathom

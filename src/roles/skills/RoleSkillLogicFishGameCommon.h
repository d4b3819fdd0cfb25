#pragma once

#include <string>
#include <vector>

#include "roles/skills/RoleSkillLogicBase.h"
#include "ui/cameras/CameraShakeType.h"

namespace fathom {

class AnimatorHelper;
class BoxCollider;
class RoleAttackedTargetUnitAgent;
class RoleEatAttackLogic;
class TransEffectHoster;

/// What the skills of all fish share: the targets that the model has looked out, the box in which they can be hurt,
/// and the effect, sound and shake that follow a use. A skill is in use while the animator is in its SKILL state.
class RoleSkillLogicFishGameCommon : public RoleSkillLogicBase {
 public:
  using Targets = std::vector<Ref<RoleAttackedTargetUnitAgent>>;

  static void Describe(Schema<RoleSkillLogicFishGameCommon>& schema);

  static std::vector<Ref<RoleEatAttackLogic>> SConvertTargetFromListAgent2ListAttackLogic(const Targets& agents);

  bool UsingSkill() const override;

  void SetSkillAttackTargetsPre(const Targets& targets) { kSkillAttackTargetsPre = targets; }

  /// Picks the living targets inside the hurt box that this fish outranks and could eat, and gives their number.
  int ChooseSuitableTargetsInPre(bool omitLevel, bool omitEdible);

  void OnDoPlayEffectAfterUseSkill();

 protected:
  RoleSkillLogicFishGameCommon() = default;

  void OnCreated() override;

  Ref<AnimatorHelper> MyAnimatorHelper;
  Ref<RoleEatAttackLogic> MyEatAttackLogic;
  Ref<TransEffectHoster> MyTransEffectHoster;

  Targets kSkillAttackTargetsPre;
  Targets kTempCacheRoleAttackedTargetUnitAgent;  // those of the last choice

 private:
  Ref<BoxCollider> kHLFishHurtRange;

  // Each follows a use after its delay in seconds, or at once.
  std::string kEffectOnUseSkill;
  float fDelayOfEffectOnUseSkill = -1.0f;
  std::string kSoundEffectOnUseSkill;
  float fDelayOfSoundEffectOnUseSkill = -1.0f;
  CAMERA_SHAKE_TYPE kCameraShakeType = CAMERA_SHAKE_TYPE::SHAKE_NONE;
  float fDelayOfShakeCameraOnUseSkill = -1.0f;
};

/// The skill of an enemy, which has no behaviour of its own.
class RoleSkillLogicFishGameEnemy final : public RoleSkillLogicFishGameCommon {};

}  // namespace fathom

#pragma once

#include <string>

#include "platform/animation/StateBehaviour.h"

namespace fathom {

class AnimatorHelper;
class HPLogicBase;
class RoleEatAttackLogic;
class RoleFace2ControllerBase;
class RoleJumpWaterBaseLogic;
class RolePhyHelper;
class SpeedControllerBase;

/// The base of a role's animator states, which finds the role's parts on entry. The animator sits on the model, beside
/// the animator helper and the facing controller; the rest is on the model's parent, the role's root.
class RoleStateBehaviourBase : public StateBehaviour {
 public:
  static void Describe(Schema<RoleStateBehaviourBase>& schema);

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;

  /// None before the first entry.
  Ref<Animator> MyAnimator() const;

  std::string kMyStateName;

 protected:
  Ref<AnimatorHelper> MyAnimatorHelper;
  Ref<RoleFace2ControllerBase> kFace2RotationControllerBase;
  Ref<SpeedControllerBase> kSpeedControllerBase;
  Ref<RoleJumpWaterBaseLogic> kJumpWaterLogicBase;
  Ref<RolePhyHelper> kRolePhyHelper;
  Ref<HPLogicBase> kHPLogicBase;
  Ref<RoleEatAttackLogic> kMyRoleEatLogic;

 private:
  bool bApplyStateMotion = false;
};

}  // namespace fathom

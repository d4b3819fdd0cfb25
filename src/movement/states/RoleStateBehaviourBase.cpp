/*
 * Gathers the parts that a role's animator states work with, from the animator's object and from
 * its parent, each time a state is entered. References that were found stay, so a later entry
 * repeats just the searches that came back empty. The entry then gives the animator the state's
 * own root motion setting.
 */
#include "movement/states/RoleStateBehaviourBase.h"

#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/speed/SpeedControllerBase.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/health/HPLogicBase.h"

namespace fathom {
namespace {

template <class T>
void FindOnce(Ref<T>& part, const Object& holder) {
  if (!part) part = holder.Find<T>();
}

}  // namespace

FATHOM_REGISTER(RoleStateBehaviourBase);

void RoleStateBehaviourBase::Describe(Schema<RoleStateBehaviourBase>& schema) {
  schema.Field("kMyStateName", &RoleStateBehaviourBase::kMyStateName);
  schema.Field("bApplyStateMotion", &RoleStateBehaviourBase::bApplyStateMotion);
}

void RoleStateBehaviourBase::OnAnimStateEnter(Animator& animator, const AnimatorState&) {
  const Object& model = animator.GetObject();
  FindOnce(MyAnimatorHelper, model);
  FindOnce(kFace2RotationControllerBase, model);
  // Without a parent these five stay as they were, perhaps empty, so a derived state has to test
  // them before use.
  if (const Ref<Object> root = model.Parent()) {
    FindOnce(kSpeedControllerBase, *root);
    FindOnce(kJumpWaterLogicBase, *root);
    FindOnce(kRolePhyHelper, *root);
    FindOnce(kHPLogicBase, *root);
    FindOnce(kMyRoleEatLogic, *root);
  }
  if (MyAnimator()) MyAnimator()->SetRootMotion(bApplyStateMotion);
}

Ref<Animator> RoleStateBehaviourBase::MyAnimator() const {
  return MyAnimatorHelper ? MyAnimatorHelper->MyAnimator() : nullptr;
}

}  // namespace fathom

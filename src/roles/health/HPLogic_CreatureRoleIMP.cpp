/*
 * Plays a creature's death and revival on the animator found below it, after the inherited
 * bookkeeping, which also runs where there is no animator.
 */
#include "roles/health/HPLogic_CreatureRoleIMP.h"

#include "platform/content/Schema.h"
#include "roles/animation/AnimatorHelper.h"

namespace fathom {

FATHOM_REGISTER(HPLogic_RoleIMP);
FATHOM_REGISTER(HPLogic_CreatureRoleIMP);

void HPLogic_CreatureRoleIMP::OnCreated() { MyAnimatorHelper = GetObject().FindBelow<AnimatorHelper>(); }

void HPLogic_CreatureRoleIMP::OnEnterDead() {
  HPLogic_RoleIMP::OnEnterDead();
  if (!MyAnimatorHelper) return;
  // Withdraws the opposite request first, so that a leftover resurrection can't compete with the
  // death.
  MyAnimatorHelper->ResetAnimatorStateTrigger("tResurrection");
  MyAnimatorHelper->SetAnimatorStateParemeter_t("tDIE", true);
}

void HPLogic_CreatureRoleIMP::OnResurrection() {
  HPLogic_RoleIMP::OnResurrection();
  if (!MyAnimatorHelper) return;
  MyAnimatorHelper->ResetAnimatorStateTrigger("tDIE");
  MyAnimatorHelper->SetAnimatorStateParemeter_t("tResurrection", true);
}

}  // namespace fathom

#pragma once

#include "roles/health/HPLogicBase.h"

namespace fathom {

class AnimatorHelper;

/// The HP of a role that shows nothing of its death.
class HPLogic_RoleIMP : public HPLogicBase {};

/// The HP of a creature, whose animator plays its death and its return to life. Enemies carry this one.
class HPLogic_CreatureRoleIMP : public HPLogic_RoleIMP {
 protected:
  void OnCreated() override;
  void OnEnterDead() override;
  void OnResurrection() override;

 private:
  Ref<AnimatorHelper> MyAnimatorHelper;
};

}  // namespace fathom

/*
 * Gives some of an enemy's animation states work of their own, and registers them all. The ground
 * idle and the sideways move each feed the graph a float, one from a periodic ray and the other
 * from the stick, while entering the struggle kills the enemy. Each override calls its base class
 * first.
 */
#include "enemies/steering/EnemyRoleAnimatorStates.h"

#include "foundation/utilities/UT_Helper.Rays.h"
#include "movement/input/InputControlerJSInterfaceBase.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "roles/health/HPLogicBase.h"

namespace fathom {
namespace {

constexpr double kGroundCheckInterval = 0.3;  // real seconds
constexpr float kGroundRayLift = 1.0f;        // so that the ray doesn't start inside the ground
constexpr float kGroundRaySlack = 0.1f;

}  // namespace

FATHOM_REGISTER(EnemyRoleAnimatorStateBase);
FATHOM_REGISTER(EnemyRoleAnimatorState_IDLE);
FATHOM_REGISTER(EnemyRoleAnimatorState_IDLE_ObsStay);
FATHOM_REGISTER(EnemyRoleAnimatorState_MOVE);
FATHOM_REGISTER(EnemyRoleAnimatorState_MOVE_LR);
FATHOM_REGISTER(EnemyRoleAnimatorState_ATTACK);
FATHOM_REGISTER(EnemyRoleAnimatorState_ONHIT);
FATHOM_REGISTER(EnemyRoleAnimatorState_STRUGGLE);
FATHOM_REGISTER(EnemyRoleAnimatorState_DIE);

void EnemyRoleAnimatorState_IDLE_ObsStay::Describe(Schema<EnemyRoleAnimatorState_IDLE_ObsStay>& schema) {
  schema.Base<EnemyRoleAnimatorState_IDLE>();
  schema.Field("fCheckDistanceTowardFootDown", &EnemyRoleAnimatorState_IDLE_ObsStay::fCheckDistanceTowardFootDown);
}

void EnemyRoleAnimatorState_IDLE_ObsStay::OnAnimStateUpdate(Animator& animator, const AnimatorState& state) {
  EnemyRoleAnimatorState_IDLE::OnAnimStateUpdate(animator, state);
  const double now = Time::Real();
  // The stamp starts at -1, so the first update can check at once. Between checks the graph keeps
  // the last result.
  if (now - fLastCheck < kGroundCheckInterval) return;
  fLastCheck = now;

  const Vec3 from = animator.GetObject().Parent()->Position() + kUp * kGroundRayLift;
  // The lift is added back, or the ray would end above the feet. With 0.75 it is 0.75 + 1 + 0.1 =
  // 1.85 long, and ends 0.85 below the parent's position.
  const float reach = fCheckDistanceTowardFootDown + kGroundRayLift + kGroundRaySlack;
  const bool grounded = UT_Helper::IfExistHitByGivenSrcPointDirAndLayer(from, -kUp, "Obstacles", reach);
  animator.SetFloat(cStr_fIDLEObsStay, grounded ? cfOpenVal : cfCloseVal);
}

void EnemyRoleAnimatorState_MOVE_LR::Describe(Schema<EnemyRoleAnimatorState_MOVE_LR>& schema) {
  schema.Base<EnemyRoleAnimatorState_MOVE>();
  schema.Field("bCompare2ZPlus", &EnemyRoleAnimatorState_MOVE_LR::bCompare2ZPlus);
}

void EnemyRoleAnimatorState_MOVE_LR::OnAnimStateUpdate(Animator& animator, const AnimatorState& state) {
  EnemyRoleAnimatorState_MOVE::OnAnimStateUpdate(animator, state);
  // Leaves the parameter alone, so the graph keeps the last side.
  if (!bNeedJoyMove) return;
  const bool left = MyInputJoySticks->IfXWorkLeft();
  // The comparison works as a switch: with the flag on, left gives 0 and all else 1; with it off,
  // left gives 1 and all else 0. A push straight up or down counts as not left.
  animator.SetFloat("fLeftRight", left == bCompare2ZPlus ? cfLeftRight_Left : cfLeftRight_Right);
}

void EnemyRoleAnimatorState_STRUGGLE::OnAnimStateEnter(Animator& animator, const AnimatorState& state) {
  EnemyRoleAnimatorStateBase::OnAnimStateEnter(animator, state);
  // Runs on entry, so any transition into this state is lethal, whatever caused it.
  kHPLogicBase->KillMySelf();
}

}  // namespace fathom

/*
 * Answers an enemy's questions about place, strength and facing, using the parts found at creation
 * and the target and threat that are stored in its public fields. Queries about the target check
 * for one first, many through the small helpers at the end, so a state may ask without testing.
 * Switching the object off ends a life: the life number rises, and target, threat and retreat time
 * are cleared before the object is used again.
 */
#include "enemies/ai/AIControllerBridge.h"

#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "enemies/steering/AutoJoyInputSystem.h"
#include "enemies/steering/EnemyJoyControlerBase.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/speed/SpeedControllerBase.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {

FATHOM_REGISTER(AIControllerBridge);

void AIControllerBridge::Describe(Schema<AIControllerBridge>& schema) {
  schema.Field("kMyMaxRange", &AIControllerBridge::kMyMaxRange);
  schema.Field("kRangeType", &AIControllerBridge::kRangeType);
  schema.Field("fFunctionalCheckDistance", &AIControllerBridge::fFunctionalCheckDistance);
  schema.Field("kFunctionalRetreatTimeDuration", &AIControllerBridge::kFunctionalRetreatTimeDuration);
}

AIControllerBridge::Agent AIControllerBridge::FindInRangeHigherSwallowLevelTargetOrAttacker(
    const AIControllerBridge& searcher, float range, int levelsAbove, bool onlyCheckMain) {
  const Vec3 here = searcher.MyLocationPos();
  // The least level that counts as a threat. For a searcher at level 3 with `levelsAbove` 1 it is
  // 4, so a role at 4 is feared and one at 3 is not.
  const int leastLevel = searcher.MyRoleEatAttackLogic->SwallowAbilityLevelUse() + levelsAbove;
  // The null test must stay first, because the other tests dereference the role. A role exactly at
  // `range` still counts.
  const auto isThreat = [&](const Agent& role) {
    return role && role->GetObject().IsActive() && Distance(role->MyPosition(), here) <= range &&
           role->MYGBSID() != searcher.MyGBSID() && role->MyAttackLogic()->SwallowAbilityLevelUse() >= leastLevel &&
           !searcher.IsGroupMate(*role);
  };

  // The player has to pass the same tests as other roles, so this can give null even while a
  // player exists.
  if (onlyCheckMain) {
    const Agent player = RoleAttackedTargetUnitAgent::skMainRoleAttackedTargetUnitAgent();
    return isThreat(player) ? player : nullptr;
  }
  // The first match ends the search, even if a nearer or stronger role comes later.
  for (const auto& [sid, role] : RoleAttackedTargetUnitAgent::GetAllAgents()) {
    if (isThreat(role)) return role;
  }
  return nullptr;
}

Vec3 AIControllerBridge::MyForward() const { return MyRoleFace2ControllerBase->CurrentFaceWorldDir(); }

// An enemy without a group has no mates, whatever group the other belongs to.
bool AIControllerBridge::IsGroupMate(const RoleAttackedTargetUnitAgent& other) const {
  return MyGroupGBMonoHosterBase &&
         MyGroupGBMonoHosterBase->IfTargetWithSameGroupOfMine(other.MyAttackLogic()->MyGroupGBMonoHosterBase());
}

// Walks over pointers to the two fields, so that the assignment clears the fields themselves and
// not copies. A role that is merely inactive still leaves its reference non-null, hence the
// explicit test.
void AIControllerBridge::ForgetInactiveRoles() {
  for (Agent* role : {&MyWouldAttackTarget, &LastThreatEnemy}) {
    if (*role && !(*role)->GetObject().IsActive()) *role = nullptr;
  }
}

void AIControllerBridge::SetMyBornPosition(Vec3 position) {
  kMyBornPosition = position;
  GetObject().SetPosition(position);
}

bool AIControllerBridge::IfCurrentPositionInMyAIRange() const {
  // The edge is outside: with a radius of 80, a distance of 79.9 is in range and 80 is not. This
  // distance includes depth, while the rectangle below compares only x and y.
  if (kRangeType == AI_RANGE_TYPE::AI_RANGE_TYPE_CYCLE) return DistanceFromBorn() < kMyMaxRange.x;
  return UT_Helper::IfVector2InRange(Vec2(MyLocationPos()), Vec2(kMyBornPosition), kMyMaxRange);
}

bool AIControllerBridge::IfDistanceFromWouldAttackTargetInRange(float range) const {
  return MyWouldAttackTarget &&
         UT_Helper::IfDstVector3InRangedFromSrc(MyLocationPos(), MyWouldAttackTarget->MyPosition(), range);
}

// Positive when this fish is the stronger: level 5 against 3 gives 2. A result of 0 means either
// equal levels or no target, so a caller that cares must check the target too.
int AIControllerBridge::DltSwallowAbilityFromWouldAttackTarget() const {
  if (!MyWouldAttackTarget) return 0;
  return MyRoleEatAttackLogic->SwallowAbilityLevelUse() -
         MyWouldAttackTarget->MyAttackLogic()->SwallowAbilityLevelUse();
}

// Measured from the target's centre, whereas `OffsetFromTarget` starts from its position.
Vec3 AIControllerBridge::DirWouldAttackTarget2Me() const {
  return MyWouldAttackTarget ? Normalized(MyLocationPos() - MyWouldAttackTarget->MyCenterPosition()) : Vec3(0);
}

Vec3 AIControllerBridge::PositionOfMyWouldAttackTargetDistancedForwrard(float distance) const {
  return MyWouldAttackTarget ? MyWouldAttackTarget->MyHeadPosition() + TargetForward() * distance : Vec3(0);
}

Vec3 AIControllerBridge::PositionOfMyWouldAttackTargetDistancedBackwrard(float distance) const {
  return MyWouldAttackTarget ? MyWouldAttackTarget->MyTailPosition() - TargetForward() * distance : Vec3(0);
}

// The distance is added to the present gap. With the target's centre at x 4 and this fish at x 10
// on the same line, a distance of 3 gives x 13.
Vec3 AIControllerBridge::PositionOfMyWouldAttackTargetDistancedOnWorldPosOffCenter(float distance) const {
  return MyWouldAttackTarget ? MyLocationPos() + DirWouldAttackTarget2Me() * distance : Vec3(0);
}

void AIControllerBridge::OnCreated() {
  const Object& fish = GetObject();
  MyAIAnimator = fish.Find<Animator>();
  MyRoleAttackedTargetUnitAgent = fish.Find<RoleAttackedTargetUnitAgent>();
  MyRoleEatAttackLogic = fish.Find<RoleEatAttackLogic>();
  MyEnemyJoyControlerBase = fish.Find<EnemyJoyControlerBase>();
  MySpeedControllerBase = fish.Find<SpeedControllerBase>();
  MyRoleFace2ControllerBase = fish.FindBelow<RoleFace2ControllerBase>();
  MyGroupGBMonoHosterBase = fish.Find<GroupGBMonoHosterBase>();
  // Searched for below the root, unlike `MyAIAnimator`, because this helper belongs to the model's
  // animator.
  MyAnimatorHelper = fish.FindBelow<AnimatorHelper>();
  MyAutoJoyInputSystem = fish.Find<AutoJoyInputSystem>();
}

void AIControllerBridge::OnDisabled() {
  EventRegeisterWrapMono::OnDisabled();
  // Anything that noted the number earlier can tell by comparing that the object has since begun
  // another life.
  ++life_;
  MyWouldAttackTarget = LastThreatEnemy = nullptr;
  FunctionalRetreatTimeLeft = -1.0f;
  // Puts the attack flag back to its source value, so that a change made during this life does not
  // carry over into the next.
  if (MyRoleEatAttackLogic) MyRoleEatAttackLogic->bIfCouldAttack = MyRoleEatAttackLogic->CouldAttackSrc();
}

Vec3 AIControllerBridge::OffsetFromTarget() const {
  return MyWouldAttackTarget ? MyLocationPos() - MyWouldAttackTarget->MyPosition() : Vec3(0);
}

Vec3 AIControllerBridge::BesideTarget(Vec3 offset) const {
  return MyWouldAttackTarget ? MyWouldAttackTarget->MyCenterPosition() + offset : Vec3(0);
}

Vec3 AIControllerBridge::TargetForward() const {
  if (!MyWouldAttackTarget) return Vec3(0);
  return MyWouldAttackTarget->MyAttackLogic()->MyFace2RotationController()->CurrentFaceWorldDir();
}

}  // namespace fathom

// Finding other fish.

#include "roles/eating/RoleEatAttackLogic.h"
#include "platform/physics/Collider.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"

namespace fathom {
namespace {

bool IsExcluded(const RoleEatAttackLogic& role, bool excludeBeingSwallowed, bool excludeParked) {
  return (excludeBeingSwallowed && role.BeSwallowing()) || (excludeParked && role.ReturnedDeepDark());
}

}  // namespace

// The result refers to a list that the next call here or to GetMainPlayerRoleEatAttackLogic
// overwrites, so a caller that may set off further searches needs its own copy. It is empty when
// the attack box is missing or switched off.
const RoleEatAttackLogic::List& RoleEatAttackLogic::GetAllRoleAttackLogicInMyAttackRange(float scale, bool excludeSelf,
                                                                                         bool excludeBeingSwallowed,
                                                                                         bool excludeParked) {
  List& found = kRoleEatAttackLogicTempCache;
  found.clear();
  if (!RoleAttackedTargetUnitAgent::IsUsableAttackBox(attackBox_)) return found;

  // Taken once, as the box is the same for all targets of this search.
  const Bounds box = attackBox_->WorldBounds();
  for (const auto& [sid, agent] : RoleAttackedTargetUnitAgent::GetAllAgents()) {
    if (!agent->GetObject().IsActive() || (excludeSelf && sid == MyGBSID()) || !agent->IsTouchedBy(box, scale))
      continue;
    const Ref<RoleEatAttackLogic>& role = agent->MyAttackLogic();
    if (!IsExcluded(*role, excludeBeingSwallowed, excludeParked)) found.push_back(role);
  }
  return found;
}

const RoleEatAttackLogic::List& RoleEatAttackLogic::GetMainPlayerRoleEatAttackLogic(float scale) {
  List& found = kRoleEatAttackLogicTempCache;
  found.clear();
  const auto player = RoleAttackedTargetUnitAgent::skMainRoleAttackedTargetUnitAgent();
  if (!player || !player->GetObject().IsActive()) return found;
  // The attack box is checked inside this call, so a missing one leaves the list empty.
  if (player->IfColliderContainAtleastOneOfMyAttackedPosition(attackBox_, scale)) {
    found.push_back(player->MyAttackLogic());
  }
  return found;
}

// Looks through the whole registry, with no limit on distance and no test of health, and gives
// none if nobody passes. A disabled agent is passed over too, where the range search asks only for
// an active object.
Ref<RoleEatAttackLogic> RoleEatAttackLogic::GetNearestAliveRoleInRangeExcludeSelf(std::string_view excludeTag,
                                                                                  bool excludeBeingSwallowed,
                                                                                  bool excludeParked) const {
  const Vec3 here = MyLogicPostion();
  Ref<RoleEatAttackLogic> nearest;
  float nearestGap = std::numeric_limits<float>::infinity();  // squared
  for (const auto& [sid, agent] : RoleAttackedTargetUnitAgent::GetAllAgents()) {
    if (sid == MyGBSID() || !agent->IsActiveAndEnabled()) continue;
    if (IsExcluded(*agent->MyAttackLogic(), excludeBeingSwallowed, excludeParked)) continue;
    if (!excludeTag.empty() && agent->GetObject().Tag() == excludeTag) continue;
    const float gap = LengthSquared(agent->MyPosition() - here);
    // Squares sort like distances and need no root: offsets of (3, 4, 0) and (0, 6, 0) compare as
    // 25 and 36. On a tie the fish registered earlier stays.
    if (gap >= nearestGap) continue;
    nearest = agent->MyAttackLogic();
    nearestGap = gap;
  }
  return nearest;
}

}  // namespace fathom

/*
 * Finds prey in stages: a timed search collects candidates, one validity test thins them out, and
 * a pick stores one survivor as the hunter's target. A second, independent timer rechecks the
 * stored target and clears it once it fails the basic test. Both timers hold the moment when the
 * next run is due, and each run draws a new random gap.
 */
#include "enemies/ai/senses/SearchAttackTargetCharger.h"

#include <algorithm>

#include "enemies/ai/AIControllerBridge.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "foundation/utilities/UT_Helper.Random.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/health/HPLogicBase.h"

namespace fathom {

void cSearchAttackTargetCharger::Describe(Schema<cSearchAttackTargetCharger>& schema) {
  using Self = cSearchAttackTargetCharger;
  schema.Field("bUseThisCharger", &Self::bUseThisCharger);
  schema.Field("kSearchInterval", &Self::kSearchInterval);
  schema.Field("fSearchRange", &Self::fSearchRange);
  schema.Field("iTargetsSwallowAbilityDlt", &Self::iTargetsSwallowAbilityDlt);
  schema.Field("kTargetsCurrentHPPerRange", &Self::kTargetsCurrentHPPerRange);
  schema.Field("bCouldSearchGroupUnitsAsTarget", &Self::bCouldSearchGroupUnitsAsTarget);
  schema.Field("bPreSelectMainPlayerAsTarget", &Self::bPreSelectMainPlayerAsTarget);
  schema.Field("bSelectMainOnly", &Self::bSelectMainOnly);
  schema.Field("bLimitViewForSearch", &Self::bLimitViewForSearch);
  schema.Field("fLimitMaxViewEure", &Self::fLimitMaxViewEure);
  schema.Field("fSwitch2AttackStatusPerAfterFindTarget", &Self::fSwitch2AttackStatusPerAfterFindTarget);
  schema.Field("kInvalidExistTargetInterval", &Self::kInvalidExistTargetInterval);
}

// The null test guards the dereferences that follow. Range, level and view are left to
// `IfEnemyTargetValid`.
bool cSearchAttackTargetCharger::IfTargetValidBasicly(const Agent& target) {
  if (!target) return false;
  const RoleEatAttackLogic& role = *target->MyAttackLogic();
  return !role.OutOfPlay() && !role.BeSwallowing() && !target->MyHPkLogicBase()->DeadAlready();
}

// Gives null when the player is not in the list. Null entries are skipped.
cSearchAttackTargetCharger::Agent cSearchAttackTargetCharger::SelectMainPlayerTargetFromList(const List& targets) {
  const auto player =
      std::ranges::find_if(targets, [](const Agent& role) { return role && role->MyAttackLogic()->bIfMainRoleFish; });
  return player != targets.end() ? *player : nullptr;
}

const cSearchAttackTargetCharger::List& cSearchAttackTargetCharger::DoDearchTarget(double now,
                                                                                   const AIControllerBridge& hunter) {
  List& found = kSearchAttackedTargetCache;
  // Cleared before the early return, so a call between two searches gives an empty list and not
  // the previous finds.
  found.clear();
  if (!bUseThisCharger || now < fLastTimeDoSearch) return found;
  // Holds the time of the next search, not of the last. At `now` 10 with the interval (0.5, 1.1),
  // calls before about 10.5 to 11.1 find nothing. It is set before the search, so a fruitless one
  // also has to wait.
  fLastTimeDoSearch = now + UT_Helper::GetRandomValueInVector2Range(kSearchInterval);

  if (bPreSelectMainPlayerAsTarget || bSelectMainOnly || hunter.MyRoleEatAttackLogic->CanNotAttackNPC()) {
    const Agent player = RoleAttackedTargetUnitAgent::SFindMainPlayerAgent();
    // Distance is checked here because the player is looked up directly, without a range. The wide
    // search below passes false, since its query already takes `fSearchRange`.
    if (IfEnemyTargetValid(hunter, player, true)) found.push_back(player);
  }
  // A valid player ends the search, so the list then holds the player alone.
  if (bSelectMainOnly || !found.empty()) return found;

  RoleAttackedTargetUnitAgent::SFindInRangedRoleAttackedTargetUnitAgent(found, hunter.MyLocationPos(), fSearchRange,
                                                                        &MySearchFliter);
  std::erase_if(found, [&](const Agent& role) { return !IfEnemyTargetValid(hunter, role, false); });
  return found;
}

bool cSearchAttackTargetCharger::IfEnemyTargetValid(const AIControllerBridge& hunter, const Agent& target,
                                                    bool considerDistance) const {
  // The hunter itself is ruled out here, as a search around its own position can find it.
  if (!IfTargetValidBasicly(target) || target->MYGBSID() == hunter.MyGBSID()) return false;

  const int level = target->MyAttackLogic()->SwallowAbilityLevelUse();
  // The allowance is added to the hunter's level: at level 2 with an allowance of 5, targets up to
  // level 7 pass and level 8 fails. A negative level never passes.
  if (level < 0 || level > hunter.MyRoleEatAttackLogic->SwallowAbilityLevelUse() + iTargetsSwallowAbilityDlt) {
    return false;
  }
  if (considerDistance && !IfTargetInRangedDistance(*target, hunter.MyLocationPos())) return false;
  if (!UT_Helper::IfValueInRangeOfVector2(kTargetsCurrentHPPerRange, target->MyHPkLogicBase()->CurrentHPPer())) {
    return false;
  }
  if (!bCouldSearchGroupUnitsAsTarget && hunter.IsGroupMate(*target)) return false;
  return InView(hunter, target->MyPosition());
}

bool cSearchAttackTargetCharger::IfTargetInRangedDistance(const RoleAttackedTargetUnitAgent& target, Vec3 point) const {
  return UT_Helper::IfDstVector3InRangedFromSrc(point, target.MyPosition(), fSearchRange);
}

// The comparison is strict, so a chance of 0 never triggers. A chance of 0.25 triggers on about
// one call in four.
bool cSearchAttackTargetCharger::OneTriggered2AttackPer() const {
  return UT_Helper::GetRandomValueInVector2Range({0, 1}) < fSwitch2AttackStatusPerAfterFindTarget;
}

// With an empty list the hunter keeps the target it had. Otherwise the player is taken first if so
// configured, and a random candidate if not or if the player is not listed.
cSearchAttackTargetCharger::Agent cSearchAttackTargetCharger::PickOneTargetAndSet2Bridge(
    const List& targets, AIControllerBridge& hunter) const {
  if (targets.empty()) return nullptr;
  Agent chosen = bPreSelectMainPlayerAsTarget ? SelectMainPlayerTargetFromList(targets) : nullptr;
  if (!chosen) chosen = targets[targets.size() > 1 ? Random::Int(0, static_cast<int>(targets.size())) : 0];
  if (chosen) hunter.MyWouldAttackTarget = chosen;
  return chosen;
}

// `omitUseFlag` lets the recheck run even while the charger is switched off; the timer still
// applies. Only the basic test is repeated, so a target that merely swims out of range or view is
// kept.
void cSearchAttackTargetCharger::OnInvalidExistTargetSet(AIControllerBridge& hunter, double now, bool omitUseFlag) {
  if ((!omitUseFlag && !bUseThisCharger) || now < fNextTimeStampForInvalidLoop) return;
  fNextTimeStampForInvalidLoop = now + UT_Helper::GetRandomValueInVector2Range(kInvalidExistTargetInterval);
  if (!IfTargetValidBasicly(hunter.MyWouldAttackTarget)) hunter.MyWouldAttackTarget = nullptr;
}

// The limit applies to each side of the facing direction, so 60 gives a cone of 120 degrees. Its
// sign is ignored.
bool cSearchAttackTargetCharger::InView(const AIControllerBridge& hunter, Vec3 point) const {
  return !bLimitViewForSearch ||
         Angle(hunter.MyForward(), point - hunter.MyLocationPos()) <= std::abs(fLimitMaxViewEure);
}

}  // namespace fathom

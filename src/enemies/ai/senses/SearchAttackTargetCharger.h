#pragma once

#include "roles/eating/RoleAttackedTargetUnitAgent.h"

namespace fathom {

class AIControllerBridge;

/// An enemy's eye for prey. Every so often, in real time, it looks for fish that are near enough, weak enough and in
/// view. It also notices when the chosen one has died.
class cSearchAttackTargetCharger {
 public:
  using Agent = Ref<RoleAttackedTargetUnitAgent>;
  using List = RoleAttackedTargetUnitAgent::List;

  static void Describe(Schema<cSearchAttackTargetCharger>& schema);

  /// In play, alive, and in nobody's mouth.
  static bool IfTargetValidBasicly(const Agent& target);
  static Agent SelectMainPlayerTargetFromList(const List& targets);

  /// Empty between two searches. The list is good until the next call.
  const List& DoDearchTarget(double now, const AIControllerBridge& hunter);
  bool IfEnemyTargetValid(const AIControllerBridge& hunter, const Agent& target, bool considerDistance) const;
  bool IfTargetInRangedDistance(const RoleAttackedTargetUnitAgent& target, Vec3 point) const;

  /// Rolls whether a find leads to an attack.
  bool OneTriggered2AttackPer() const;
  /// Makes one of them the hunter's target, and gives that one.
  Agent PickOneTargetAndSet2Bridge(const List& targets, AIControllerBridge& hunter) const;
  /// Every so often, drops a target that is no longer basically valid.
  void OnInvalidExistTargetSet(AIControllerBridge& hunter, double now, bool omitUseFlag);

  bool bUseThisCharger = false;
  RoleAttackedTargetUnitAgent::SIDSet MySearchFliter;  // roles that the wide search passes over

 private:
  bool InView(const AIControllerBridge& hunter, Vec3 point) const;

  Vec2 kSearchInterval{0.5f, 1.1f};
  float fSearchRange = 30.0f;
  int iTargetsSwallowAbilityDlt = 5;  // how far above the hunter's own level a target may be
  Vec2 kTargetsCurrentHPPerRange{0, 0};
  bool bCouldSearchGroupUnitsAsTarget = false;
  bool bPreSelectMainPlayerAsTarget = true;
  bool bSelectMainOnly = true;
  bool bLimitViewForSearch = true;
  float fLimitMaxViewEure = 60.0f;  // degrees to either side
  float fSwitch2AttackStatusPerAfterFindTarget = 0.0f;
  Vec2 kInvalidExistTargetInterval{0.3f, 0.5f};

  // When the next search and the next look at the target are due.
  double fLastTimeDoSearch = -1;
  double fNextTimeStampForInvalidLoop = -1;
  List kSearchAttackedTargetCache;
};

}  // namespace fathom

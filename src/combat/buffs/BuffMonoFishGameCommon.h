#pragma once

#include <vector>

#include "combat/buffs/BuffGBMonoHosterBase.h"

namespace fathom {

class HPLogicBase;
class RoleAttackedTargetUnitAgent;
class RoleEatAttackLogic;
class SPLogicBase;

/// The buffs of any fish: it can be stunned, and its bite can be made to reach farther.
/// A fish that is switched on again, as an enemy from the pool is, begins without buffs.
class BuffMonoFishGameCommon : public BuffGBMonoHosterBase {
 public:
  static void Describe(Schema<BuffMonoFishGameCommon>& schema);

  virtual bool IfMainRole() const { return false; }
  bool NeedAnnounceBuffTriggerEvent() const { return IfMainRole() || bNPCAnnounceBuffTriggerEvent; }

 protected:
  /// The share that a `BonusBuff` adds at its start, and takes back at its end.
  static float BonusOf(const BuffUnitBase& unit);

  void OnCreated() override;
  bool OnInvokeMyFunction(const BuffUnitBase& unit, E_CALL_TYPE call) override;
  virtual void RefreshCaculateBuff() {}

  template <class Event, class... Fields>
  void Announce(Fields... fields) {
    if (NeedAnnounceBuffTriggerEvent()) EventManager::Call(Event{this, fields...});
  }

  Ref<HPLogicBase> MyHPLogic;
  Ref<SPLogicBase> MySPLogic;
  Ref<RoleAttackedTargetUnitAgent> MyRoleAttackedTargetUnitAgent;
  Ref<RoleEatAttackLogic> MyRoleEatAttackLogic;

 private:
  void OnEnabled() override { ClearAllBuff(); }
  void OnDisabled() override;
  void OnBuffAddedOrRemoved(bool added, int count) override;

  void ExtendReach(const BuffUnitBase& unit);
  void RestoreReach(const BuffUnitBase& unit);
  void SetDizzy(const BuffUnitBase& unit, bool dizzy);
  bool HasDizzinessLeft() const;

  bool bNPCAnnounceBuffTriggerEvent = false;
  std::vector<int> extendingReach_;  // the units whose share is in the agent's reach
};

/// The buffs of an enemy.
class BuffMonoFishEnemyRole final : public BuffMonoFishGameCommon {
 public:
  /// Neither swallowed nor back in the pool.
  bool InPlay() const;
};

}  // namespace fathom

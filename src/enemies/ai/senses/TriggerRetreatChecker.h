#pragma once

#include "platform/scene/Component.h"

namespace fathom {

class AIControllerBridge;
class RoleAttackedTargetUnitAgent;

/// An enemy's sense of danger. Every so often, in real time, it looks for a stronger fish nearby, and may take fright.
class cTriggerRetreatChecker {
 public:
  static void Describe(Schema<cTriggerRetreatChecker>& schema);

  /// Whether to flee. `threat` receives what was seen, even by an enemy that keeps its nerve. The very first call only
  /// starts the clock.
  bool OnLoopCharge2Retreat(const AIControllerBridge& enemy, Ref<RoleAttackedTargetUnitAgent>& threat,
                            float radiusFactor = 1.0f);
  void RefreshNextRetreatCheckTimeStamp();

  bool bUseThis = false;

 private:
  float fLoopRetreatTimeMax = 3.0f;
  float fLoopRetreatTimeMin = 0.5f;
  float fPerExcuteRetreatEveryTriggerChance = 0.75f;
  float fRange2CheckForGo2Retreat = 10.0f;
  int iSwallowAbilityHigherThanMe = 1;
  bool bEscapeFromMainOnly = true;

  double fNextTriggerRetreatCheck = -1;
};

}  // namespace fathom

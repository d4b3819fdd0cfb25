#pragma once

// Markers for the logic components of roles, by which those of all roles, or of the enemies alone, can be found.

#include "foundation/events/EventOwners.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

class LogicSystemBase : public EventRegeisterWrapMono<LogicSystemBase> {
 public:
  int MyGBSID() const { return GetObject().Id(); }
};

class LogicSystemDetailedGame : public LogicSystemBase {};

/// Any role's marker. It is registered under its own identity from its creation until it is destroyed.
class LogicSystemDetailedGameRoleCommon : public LogicSystemDetailedGame {
 public:
  using Agent = Ref<LogicSystemDetailedGameRoleCommon>;

  static const OrderedMap<int, Agent>& SGetAllAgents_LogicSystemDetailedGameRoleCommon();
  static Agent SFindAgent_LogicSystemDetailedGameRoleCommon(int key);

  int MyLogicSystemDetailedGameRoleCommonHSID() const { return Id(); }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

/// An enemy's marker, which is also in a registry of the enemies' own.
class LogicSystemDetailedGameRoleEnemy : public LogicSystemDetailedGameRoleCommon {
 public:
  using Agent = Ref<LogicSystemDetailedGameRoleEnemy>;

  static const OrderedMap<int, Agent>& SGetAllAgents_LogicSystemDetailedGameRoleEnemy();
  static Agent SFindAgent_LogicSystemDetailedGameRoleEnemy(int key);

  int MyLogicSystemDetailedGameRoleEnemyHSID() const { return Id(); }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

class LogicSystemDetailedGameRoleMain : public LogicSystemDetailedGameRoleCommon {};

}  // namespace fathom

#pragma once

#include "combat/triggers/GameLogicHitTriggerSystemBaseAgent.h"

namespace fathom {

class RoleEatAttackLogic;
class RoleRunningInfoCommon;

/// A trigger agent of this game, through which a trigger's conditions read a fish's rank and health.
class FishGameLogicHitTriggerSystemAgentCommon : public GameLogicHitTriggerSystemBaseAgent {
 public:
  Ref<RoleEatAttackLogic> MyRoleEatAttackLogic;
  Ref<RoleRunningInfoCommon> MyRoleRunningInfoCommon;

 private:
  void OnCreated() override;
};

class FishGameLogicHitTriggerSystemAgentFishRole : public FishGameLogicHitTriggerSystemAgentCommon {};

/// On the player's fish.
class FishGameLogicHitTriggerSystemAgentFishRoleMain final : public FishGameLogicHitTriggerSystemAgentFishRole {
 public:
  static constexpr int kType = 100;
  int MyAgentType() const override { return kType; }
};

/// On an enemy.
class FishGameLogicHitTriggerSystemAgentFishRoleEnemy final : public FishGameLogicHitTriggerSystemAgentFishRole {
 public:
  static constexpr int kType = 101;
  int MyAgentType() const override { return kType; }
};

}  // namespace fathom

#pragma once

#include "combat/triggers/GameLogicHitTriggerSystemBaseTrigger.h"

namespace fathom {

/// A hit trigger of this game, which can ask for a fish of some rank, health or age. No other agent meets a condition.
class FishGameLogicHitTriggerSystemTriggerCommon : public GameLogicHitTriggerSystemBaseTrigger {
 public:
  struct cGameLogicTriggerConditionFG_RankLevel final : IGameLogicTriggerConditionBase {
    static void Describe(Schema<cGameLogicTriggerConditionFG_RankLevel>& schema);
    bool IfConditionSatisfied(const Agent& agent) const override;

    Vec2Int kRankRange{1, 9};  // ends included
  };

  struct cGameLogicTriggerConditionFG_HPPer final : IGameLogicTriggerConditionBase {
    static void Describe(Schema<cGameLogicTriggerConditionFG_HPPer>& schema);
    bool IfConditionSatisfied(const Agent& agent) const override;

    Vec2 kHPPerRange{0.0f, 1.0f};  // a dead fish lies outside this, and one in full health inside
  };

  /// Only the player's fish can meet this one.
  struct cGameLogicTriggerConditionFG_MainSurriveTimeLen final : IGameLogicTriggerConditionBase {
    static void Describe(Schema<cGameLogicTriggerConditionFG_MainSurriveTimeLen>& schema);
    bool IfConditionSatisfied(const Agent& agent) const override;

    float kSurriveTimeMoreThan = 300.0f;  // seconds
  };

  static void Describe(Schema<FishGameLogicHitTriggerSystemTriggerCommon>& schema);

 protected:
  /// The filter of a trigger that notices only the player's fish.
  static std::span<const int> OnlyThePlayer();

  int CollectAllCOnditions2Container() override;

 private:
  bool bUseRankLevelCondition = false;
  cGameLogicTriggerConditionFG_RankLevel kLevelConditionNeed;
  bool bUseHPPerCondition = false;
  cGameLogicTriggerConditionFG_HPPer kHPPerConditionNeed;
  bool bUseMainSurriveTimeLenCondition = false;
  cGameLogicTriggerConditionFG_MainSurriveTimeLen kMainSurriveTimeLen;
};

}  // namespace fathom

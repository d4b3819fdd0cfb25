#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/triggers/GameLogicHitTriggerSystemBaseAgent.h"

namespace fathom {

class BoxCollider;

/// Something in the level that reacts when a fish swims into it. A few times a second it looks for an agent in its
/// boxes; each firing costs it life, and without life it vanishes. All its times are real time, so no pause stops it.
class GameLogicHitTriggerSystemBaseTrigger : public EventRegeisterWrapMono<GameLogicHitTriggerSystemBaseTrigger> {
 public:
  using Agent = GameLogicHitTriggerSystemBaseAgent;

  /// As a time, this stands for the present.
  static constexpr double kNow = -1.0;

  /// What an agent must be like to fire a trigger.
  struct IGameLogicTriggerConditionBase {
    virtual ~IGameLogicTriggerConditionBase() = default;
    virtual bool IfConditionSatisfied(const Agent& agent) const = 0;
  };

  static void Describe(Schema<GameLogicHitTriggerSystemBaseTrigger>& schema);

  int MyGBSID() const { return GetObject().Id(); }
  bool DeadAlready() const { return LifeValue <= 0; }

  void Force2ResetMyLifeValue(bool bSetActiveAndClearKillFlag);

  /// Switches it off at once. A negative delay before its destruction stands for a random one.
  void KillSelf(float delay = -1.0f);

  /// Fires if the agent qualifies, but neither spends life nor minds the gap between firings.
  bool TryTriggeredByAgent(Agent& agent);

  bool IfFliterContainTypeIn(int agentType) const;
  virtual bool IfConditionOKForCheck(const Agent& agent) const;
  /// A turned box counts by its upright bounds.
  bool IfMyTriggerCheckBoxContainsAgentTarget(const Agent& agent) const;

  bool CheckIntervalForAgent(int agentID, double time = kNow) const;
  void AddjustIntervalForAgent(int agentID, double time = kNow);
  bool CheckIntervalBetweenTwice(double time = kNow) const;

  int LifeValue = 1;
  bool KilledSelf = false;

 protected:
  void OnStarted() override;

  /// An override calls this one first.
  virtual void OnTriggeredByThisTrigger(Agent& agent);

  /// The types of agent that it notices: here, none.
  virtual std::span<const int> MyFliterValidTypeForAgent() const { return {}; }

  /// Fills `MyAllConditionsChecker`, and gives how many it added.
  virtual int CollectAllCOnditions2Container() { return 0; }
  virtual void BoardcastMyTriggeredEvent(Agent& agent);

  std::vector<const IGameLogicTriggerConditionBase*> MyAllConditionsChecker;

 private:
  void OnFrameUpdate() override { OnLoopCheckAllAgents(); }

  void OnLoopCheckAllAgents();
  bool Working() const { return !DeadAlready() && !KilledSelf; }
  void Show(const std::string& sound, const std::string& effect) const;

  std::string kTriggerHosterComent = "说明填写在这里";  // a note for the author
  std::vector<Ref<BoxCollider>> kMyTriggerCheckBoxCollider;
  int iLifeSubEveryTriggered = 99999;
  int iIniMaxLifeValueWhenRepeatSupport = 1;
  float fTriggerIntervalWithSameAgent = 1.0f;
  float fTriggerIntervalAtLeastBetween2Next = 0.335f;
  float fCheckForLoopInterval = 0.12333f;
  bool bRealKillSelfWhenFinished = true;
  bool bNeedBoardcastBaseTriggeredEvent = false;
  std::string kSoundEffectWhenBorn;
  std::string kSoundEffectWhenTriggered;
  std::string kEffectWhenBorn;
  std::string kEffectWhenTriggered;

  double LastCheckForLoop = -1.0;
  double LastTimeTriggered = -1.0;
  std::unordered_map<int, double> kMyAgentIntervalCache;  // when each agent last fired it
};

}  // namespace fathom

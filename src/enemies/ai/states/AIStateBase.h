#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "enemies/ai/AIStateType.h"
#include "enemies/ai/senses/SearchAttackTargetCharger.h"
#include "enemies/groups/GroupObjBaseWithPatrollingFunction.h"
#include "platform/animation/StateBehaviour.h"

namespace fathom {

class cTriggerRetreatChecker;

/// What an enemy does in any frame of mind: it turns back from rock and from the edge of its range, looks out for prey
/// and danger, and listens for warnings. A state never switches to another itself: it sets one of four triggers on the
/// AI's animator, and the last one set in a frame wins.
class AIStateBase : public StateBehaviour {
 public:
  using Agent = Ref<RoleAttackedTargetUnitAgent>;

  // By AI_STATE_TYPE.
  static constexpr std::array<std::string_view, 4> sAllTriggerOfAIState{"2GUARD", "2ATTACK", "2RETREAT", "2PATROLLING"};
  static constexpr std::array<std::string_view, 4> skTempAllState{"GUARD", "ATTACK", "RETREAT", "PATROLLING"};

  static void Describe(Schema<AIStateBase>& schema);

  /// Sets the trigger in place of any other. A state can't ask for itself.
  static bool SSetTrigger(AIStateBase& from, std::string_view trigger, AI_STATE_TYPE destination);
  static void SResetAllTrigger(AIStateBase& from);
  static bool SEnter2Guard(AIStateBase& from) { return from.AskFor(AI_STATE_TYPE::AI_STATE_GUARD); }
  static bool SEnter2Attack(AIStateBase& from) { return from.AskFor(AI_STATE_TYPE::AI_STATE_ATTACK); }
  static bool SEnter2Retreat(AIStateBase& from) { return from.AskFor(AI_STATE_TYPE::AI_STATE_RETREAT); }
  static bool SEnter2Protrolling(AIStateBase& from) { return from.AskFor(AI_STATE_TYPE::AI_STATE_PATROLLING); }

  /// Empty for a value that is no state.
  static std::string_view FindStateTriggerNameByState(AI_STATE_TYPE type);
  static std::optional<std::string_view> FindStateInfoStateName(const AnimatorState& state);
  static bool IfExistObstacleColliderInDir(Vec3 from, Vec3 direction, float distance);

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;

  AI_STATE_TYPE MyAIState() const { return kAIStateType; }
  // None before the first entry.
  const Ref<AIControllerBridge>& MyAIControllerBridge() const { return bridge_; }
  const Ref<Animator>& MyAnimator() const { return animator_; }
  /// The group that the enemy is in now, or null.
  SpawnGroup* MyBaseGroup() const;

  float TotalInStateTimeLen() const { return timeInState_; }
  virtual bool IfStayEnoughInThisState() const { return timeInState_ > fThisTimeStayTimeLen; }

  bool ActivateTriggerSetAlready() const;
  void ResetTriggerSetAlready(bool resetLastTrigger2AIState);

  // A functional retreat is one from rock or from the edge of the range, and not from a fish.
  bool InFunctionalRetreat() const;
  /// Starts one, of a drawn length unless `seconds` is above 0, or else ends it.
  void ResetFunctionalRetreat(bool start, float seconds = -1.0f);
  bool IfPositionBeyondMyMaxRangeFromBornPosition() const;

  void ClearThreatMsgTimeCold();

  // An enemy's AI doesn't track these: the eat logic and the HP do.
  static constexpr bool Returned2Dark() { return false; }
  static constexpr bool AlreadyDead() { return false; }
  static constexpr bool CouldInChargeAI() { return false; }

  // Real time.
  double EnteredTime = -1;
  double LastExitTime = -1;

 protected:
  /// The state's own steps, after those that all share.
  virtual void Act(float /*delta*/) {}

  virtual void OnLoopTriggerFunctionalRetreat(float delta);
  virtual bool OnLoopChargeSearchAttackTarget(double now, float delta);
  virtual bool DoEnterAttack2Do(const cSearchAttackTargetCharger::List& targets);
  virtual void OnLoopChargeTriggerRetreat(cTriggerRetreatChecker& checker, bool setThreater2AIBridge = true);
  virtual void DoEnter2Retreat2Do(Agent threat);
  virtual void OnEnter2ChargeSwitchOfAttack();

  virtual void RegeistEventEntrance();
  /// Every state that has been entered in this life hears a warning, whether or not it is the running one.
  virtual void On_E_MsgFromRunningUnitsWhileRetreatting(Agent threat, Agent sender);
  virtual void OnLoopSubThreatRadiusTime(float delta);

  void SetAnimatorSpeedAddjustment();
  void ClearAnimatorSpeedAddjustment() { RemoveAnimatorSpeedUnit(iSrcSpeedByAnimatorSpeeSID); }
  void RemoveAnimatorSpeedUnit(int& sid);

  AIControllerBridge& Enemy() const { return *bridge_; }
  bool HasBeenEnteredInThisLife() const;

  cSearchAttackTargetCharger kForAttackSearchSet;
  bool bIfControlSwitchOfAttack = false;     // whether entering sets the mouth's attack switch
  bool bOpenSwitchOfAttackIfCharge = false;  // and to what

  // The retreat state's budget for warnings, and how much of it is used.
  float fMaxThreatBoardcastLevel = 3.0f;
  float CurrentThreatBoardcastLevel = 0.0f;

 private:
  bool AskFor(AI_STATE_TYPE type) { return SSetTrigger(*this, FindStateTriggerNameByState(type), type); }
  void RepairRepeatedTrigger();
  void OnLoopUsingSingleAttackAnimationSet(double now);
  bool Believes(const RoleAttackedTargetUnitAgent& sender) const;

  AI_STATE_TYPE kAIStateType = AI_STATE_TYPE::AI_STATE_INVALID;
  std::string kMyStateName;
  Vec2 kAtleastStayInStatusTimeLen{0, 0};  // seconds; a group's members all take the least, and so keep together
  std::string OnStateEnterSoundEffect;
  bool bUseAnimationAnimatorSpeedAddjustment = false;
  float fAnimationAnimatorSpeedBy = 1.0f;
  bool bSupportFunctionalRetreat = true;

  // For an enemy whose attack is a clip: near its target the model plays that, and the timed bite is off.
  bool bUseSingleAttackAnimationSet = false;
  float fDistanceSwitch2ATTACKAnimationState = 10.0f;
  double fLastTimeOnLoopUsingSingleAttackAnimationSet = -1;

  // Hearing warnings.
  bool bIfChargeRetreatBoardcastedThreatMsg = false;
  int iThreatMsgHearedCounterMax = 5;
  float fThreatMsgHearedInterval = 2.0f;                          // seconds of deafness after each
  Vec2 kBelieveRetreatBoardcastedThreatMsgPer{0.5f, 0.85f};       // the chance to believe a stranger
  Vec2 kGo2RetreatConditionAfterReceivedRetreatMsg{2.1f, 3.01f};  // how much farther than the sender a threat may be
  float fThreatRadiusBy = 1.0f;
  float LastTimeHearedThreatMsgTimeCold = -1.0f;
  int iHearedValidThreatTimes = 0;
  std::optional<int> enteredInLife_;

  Ref<AIControllerBridge> bridge_;
  Ref<Animator> animator_;
  mutable Ref<SpawnGroup> kMyBaseGroup;
  float timeInState_ = 0.0f;
  float fThisTimeStayTimeLen = -1.0f;
  float fLastTimeCheckTriggerFunctionalRetreatCold = -1.0f;
  int iSrcSpeedByAnimatorSpeeSID = 0;
  bool bTriggerSetAlready = false;  // would keep the state from acting; setting a trigger doesn't raise it
};

}  // namespace fathom

#pragma once

#include "enemies/ai/senses/TriggerRetreatChecker.h"
#include "enemies/ai/states/AIStateBase.h"

namespace fathom {

/// Fleeing, and going home. With a threat the enemy darts away from it, jinking at first and warning the others; with
/// none it swims back to where it was born, and stands guard again.
class AIStateRETREAT : public AIStateBase {
 public:
  static void Describe(Schema<AIStateRETREAT>& schema);

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;

  // `deviation` is a range of degrees. A threat that is missing or parked gives zero.
  virtual Vec2 GetRunEscapeFromThreatJoyInput(const Agent& threat, Vec2 deviation) const;
  virtual Vec2 GetRunEscapeFromDirectDirForJoyInput(Vec3 direction, Vec2 deviation) const;
  Vec2 IntervalOfRetreatSpreadMsg() const;

 protected:
  void Act(float delta) override;
  /// Any warning, its own too, only uses up its budget, so that a panic dies down.
  void On_E_MsgFromRunningUnitsWhileRetreatting(Agent threat, Agent sender) override;

  virtual void ClearThinkInterval() { fNextTimeRunAwayThinkInterval = -1.0f; }

 private:
  /// One think. False once the enemy is home.
  bool LoopLogic(float delta);
  void ReconsiderThreat();
  void SteerHome(float stickLength);
  bool IsHome() const;
  void Warn(float delta);

  float fStopRetreatDistance = 30.0f;
  Vec2 kRunAwayThinkIntervaal{0.2f, 0.6f};
  Vec2 kEscapeFromExistEureAngle{-20, 20};
  int iMaxCounterChangeThreatRunDir = 5;  // from this think on, it flees straight
  float fLevelForJoyInputLength = 1.0f;
  float fLevelForJoyInputLengthBack = 0.5f;
  float fDistanceArraviedHome = 4.0f;
  cTriggerRetreatChecker kRetreatChecker;
  bool bUseRetreatSpreadMsg = false;
  Vec2 kIntervalOfRetreatSpreadMsg{0.965f, 1.5f};

  float fNextTimeRunAwayThinkInterval = -1.0f;
  float fSendThreatMsgTimeColder = -1.0f;  // it runs down by one frame's time in each think
  int iCounterChangeThreatRunDir = 0;
  bool bArrivedHome = false;
};

}  // namespace fathom

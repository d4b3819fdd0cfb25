#pragma once

#include "enemies/ai/senses/TriggerRetreatChecker.h"
#include "enemies/ai/states/AIStateBase.h"

namespace fathom {

/// Idling near home. The enemy drifts in short, slow moves with pauses between them, keeps watch, and goes on patrol
/// when its group decides to or when it has stayed long enough. Every other state leads back here.
class AIStateGUARD : public AIStateBase {
 public:
  static void Describe(Schema<AIStateGUARD>& schema);

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;

  bool IfStayEnoughInThisState() const override;
  bool GroupDeside2Pratrolling() const;

  float LastTimeEnterProtralling = -1.0f;

 protected:
  void Act(float delta) override;

  virtual void ClearInGuardingMoving();
  virtual void ClearEnterProtralling() { LastTimeEnterProtralling = -1.0f; }
  virtual void OnLoopChargeTriggerPatrolling(float delta);

 private:
  void OnLoopChargeGuardingMoving(double now);
  Vec2 DriftDirection() const;

  // Drifting. Its times are real seconds.
  bool bChargeInGuardingMove = true;
  Vec2 kInGuardingMoveTriggerColdTime{0, 2};
  Vec2 kInGuardingMoveDurationPerOnce{0, 1};
  Vec2 kInGuardingMoveJoyDirRangeH{-100, 100};
  Vec2 kInGuardingMoveJoyDirRangeV{-100, 100};
  float fScallInJoyR = 0.145f;  // the stick length
  float fBornPointR = 5.0f;     // farther from home than this, a move heads back
  bool bCurrentInGuardingMoving = false;
  std::optional<double> fNextCheckChargeGuardingMovingTimeStamp;  // when the running move or pause ends

  cTriggerRetreatChecker kRetreatChecker;
  bool bCouldTriggerRetreat = true;

  bool bIfCouldEnter2Patrolling = false;
  bool bEnterProtrallingByUsingGroupAIDesision = true;
  Vec2 kRandomEnterPratrollingDelayWhenGroupDeside{0.01f, 0.011f};
  float fRandomEnterPratrollingDelayWhenGroupDeside = -1.0f;  // what is left of that; below 0 until it is drawn
};

}  // namespace fathom

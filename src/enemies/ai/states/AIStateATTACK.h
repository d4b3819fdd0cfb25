#pragma once

#include "enemies/ai/senses/TriggerRetreatChecker.h"
#include "enemies/ai/states/AIStateBase.h"
#include "enemies/ai/tactics/AttackTactics.h"

namespace fathom {

/// Hunting. The enemy goes for its target in bursts, choosing for each whether to attack, dodge or wander, and takes a
/// breather now and then. It only steers and sets the attack switch: the mouth does the biting. It retreats when the
/// target is lost, when something stronger comes, or when it has had enough. A burst outlasts the state.
class AIStateATTACK : public AIStateBase {
 public:
  static constexpr Vec4 ckBoardcastMyWouldAttackTargetIntervalLimit{1, 999, 1, 999};

  static void Describe(Schema<AIStateATTACK>& schema);

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;

  /// Beyond this the target is dropped. It is drawn anew each time.
  float MaxAttackDistance() const;
  virtual E_ATTACK_STRATEGY GetAttackStrategy() const;

  /// A burst is running.
  bool Doing() const { return fStartDoingTimeLeft > 0; }
  bool InFightCold() const { return !Doing() && fTimerColdOfFight > 0; }

  void InitForDetails();
  void ClearDoingTimeInfo() { fStartDoingTimeLeft = -1.0f; }
  void ClearFightCold() { fTimerColdOfFight = fCurrentStrategyLastTimeLen = -1.0f; }
  void ClearCurrentAttackExcuteTimesAbout();
  void Reset2EnterCountFightTime();
  void SetColdAnimatorSpeedSID();
  void ClearColdAnimatorSpeedSID() { RemoveAnimatorSpeedUnit(iAnimatorSpeedInCold); }

 protected:
  void Act(float delta) override;

  virtual void OnLoopChargeLoseTargetThenEnterRetreat();
  virtual void OnLoopSetTarget2InvalidByDistance(float delta);
  virtual void OnLoopChargeAttackDetails(float delta, double now);
  virtual void OnLoopChargeBoardcastMyWouldAttackTarget(float delta);

 private:
  void EndFight();
  /// Counts a finished burst. True when it was the last, and the enemy retreats.
  bool OnAddCurrentAttackStatusExcuteTimes();
  void StartCoolDown(double now);
  void StartBurst(double now);
  cDetailJoyOPParemeter& MovesOf(E_ATTACK_STRATEGY strategy);

  cTriggerRetreatChecker kRetreatChecker;

  bool bUseCheckTargetInvalidByDistance = true;
  Vec2 kMaxDistanceByForInvalidTarget{1.2f, 1.5f};  // factors on the attack strategy's greatest distance
  float fInterval2CheckTargetInvalid = 0.45f;

  bool bBoardcastMyWouldAttackTarget = false;
  Vec2 kBoardcastMyWouldAttackTargetInterval{1, 3};

  cStrategyChargerConditionUnit kAttackChargeParemeters;
  cStrategyChargerConditionUnit kDodgeChargeParemeters;
  cStrategyChargerConditionUnit kWanderingChargeParemeters;
  bool bSelectStrategyByWeight = false;  // always the heaviest, instead of a weighted draw
  cDetailJoyOPParemeter kDetailAttackIni;
  cDetailJoyOPParemeter kDetailDodgeIni;
  cDetailJoyOPParemeter kDetailWanderingIni;
  cAttackColdDownActionIni kColdDownIni;

  int iEnter2RetreatAfterExcuteTimes = 0;  // bursts; 0 is never
  float fProtectionDelaySearchTimeLenAfterExcuteTimes = 4.0f;

  int CurrentAttackStausExcuteTimes = 0;
  bool bJustStartDoing = false;  // the last burst has yet to be counted
  int iAnimatorSpeedInCold = 0;
  // Seconds that are left.
  float fLastTimeCheckInvalidByDistanceTimeCold = -1.0f;
  float fLastTimeBoardcastMyWouldAttackTarget = -1.0f;
  float fStartDoingTimeLeft = -1.0f;
  float fTimerColdOfFight = -1.0f;
  float fCurrentStrategyLastTimeLen = -1.0f;  // seconds fought since the last breather; below 0 until the next burst
};

}  // namespace fathom
